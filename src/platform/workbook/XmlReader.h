#pragma once

#include <QBuffer>
#include <QXmlStreamReader>

namespace vexa::workbook {

/// Walks a document from its root element down, by names without their prefixes. Throws EWorkbookError.
class TXmlReader {
public:
    TXmlReader(const QByteArray& document, QStringView root);

    // Of the current element, before anything within it is read.
    bool Is(QStringView name) const { return xml_.name() == name; }
    QString Attribute(QStringView name) const;

    /// Reads the current element to its end.
    QString Text();

    /// Reads the current element to its end, and makes each child in turn current. What `visit` leaves is skipped.
    void ForEachChild(const auto& visit) {
        const int depth = depth_;
        for (Next(); depth_ >= depth; Next()) {
            if (xml_.isStartElement() && depth_ == depth + 1) visit();
        }
    }

    void ForEachChild(QStringView name, const auto& visit) {
        ForEachChild([&] {
            if (Is(name)) visit();
        });
    }

private:
    /// The document, which ends early for a parser that reads too far without finishing a token.
    struct TInput : QBuffer {
        qint64 readData(char* data, qint64 size) override;
        qint64 TokenBytes = 0;
    };

    void Next();

    TInput input_;
    QXmlStreamReader xml_{&input_};
    int depth_ = 0;
};

}  // namespace vexa::workbook
