#pragma once

#include <QTextEdit>

#include <vector>

namespace vexa {

struct TLogLine {
    QString Text;
    QColor Colour = Qt::black;
};

/// Read-only lines of plain text, each in its own colour.
class TLogView : public QTextEdit {
    Q_OBJECT

public:
    explicit TLogView(QWidget* parent = nullptr);

    void ShowLines(const std::vector<TLogLine>& lines);
    /// The lines as they are displayed: a wrapped line counts as several.
    QStringList DisplayedLines() const;
};

}  // namespace vexa
