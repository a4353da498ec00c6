#pragma once

#include <QByteArray>
#include <QVariant>

#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Comm.h"

// The counter's packers and readers. Bodies and envelopes are JSON, as on the wire.

namespace vexa {

/// Appends the digits of a number, as the wire writes them, to a std::string or a QByteArray.
template <class TText>
TText& AppendNumber(TText& text, qint64 number) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    text.append(digits.data(), end - digits.begin());
    return text;
}

class TJsonBodyReader : public TBiz2Unpacker {
public:
    TJsonBodyReader();
    ~TJsonBodyReader() override;
    Q_DISABLE_COPY_MOVE(TJsonBodyReader)

    /// A body that cannot be read has no fields and no rows.
    void Open(const QByteArray& body) override;
    int RecordCount() const override;
    void First() override { MoveTo(0); }
    void Next() override { MoveTo(index_ + 1); }
    bool Eof() const override { return index_ >= RecordCount(); }
    int FieldCount() const override;
    QString FieldName(int index) const override;
    QVariant FieldByName(const QString& name) const override;

private:
    friend class TJsonBodyPacker;
    struct TBody;

    void MoveTo(int index);

    std::unique_ptr<TBody> body_;  ///< parsed, with its fields and rows
    int index_ = 0;
};

class TJsonBodyPacker : public TBiz2Packer {
public:
    void BeginPack() override;
    void AddInteger(const QString& name) override { Declare(name, 'I', 0); }
    void AddFloat(const QString& name, int scale) override { Declare(name, 'F', scale); }
    void AddString(const QString& name, int width) override { Declare(name, 'S', width); }
    void AddRaw(const QString& name, int size) override { Declare(name, 'R', size); }
    void SetValue(const QString& name, const QVariant& value) override;
    void NextRow() override { rows_.emplace_back(); }
    void EndPack() override;
    QByteArray Buffer() const override { return buffer_; }
    void CopyFrom(const TBiz2Unpacker& body) override;

private:
    struct TField {
        QString Name;
        quint64 NameKey;  ///< tells most names apart without a look at their texts
        char Type;
        int Size;

        void WriteDeclaration(std::string& json) const;
        void WriteValue(std::string& json, const QVariant& value) const;
    };

    /// The length of a name and its last two characters.
    static quint64 KeyOf(const QString& name) {
        const auto unit = [&](qsizetype fromEnd) {
            return quint64{name.size() >= fromEnd ? name.at(name.size() - fromEnd).unicode() : 0u};
        };
        return quint64(name.size()) << 32 | unit(2) << 16 | unit(1);
    }
    void Declare(const QString& name, char type, int size) { fields_.push_back({name, KeyOf(name), type, size}); }

    std::vector<TField> fields_;
    std::vector<QVariantList> rows_{1};
    std::string json_;  ///< kept from one body to the next, so that writing seldom allocates
    QByteArray buffer_;
};

/// Gives a request as it goes on the wire, but for the id that the connection adds.
class TJsonEnvelopePacker : public TK4CommDataPacker {
public:
    void SetBranch(int branchNo) override { branch_ = branchNo; }
    void SetFunction(int functionId) override { function_ = functionId; }
    void SetSysNode(int sysNode) override { node_ = sysNode; }
    void SetTimeout(int milliseconds) override { timeout_ = milliseconds; }
    void SetBody(const QByteArray& body) override { body_ = body; }
    QByteArray Buffer() const override;

private:
    int branch_ = 0;
    int function_ = 0;
    int node_ = 0;
    int timeout_ = 0;
    QByteArray body_;
};

/// An answer line of the wire.
struct TWireAnswer {
    int Id = 0;
    int Code = 0;
    QByteArray Body;

    /// Empty for a line that is no answer.
    static std::optional<TWireAnswer> Parse(QByteArrayView line);

    /// What a connection hands to TReplyReader: the return code, a line feed and the body.
    QByteArray Reply() const;
};

class TReplyReader : public TK4CommDataUnpacker {
public:
    bool Open(const QByteArray& reply) override;
    int ReturnCode() const override { return code_; }
    QByteArray Body() const override { return body_; }
    int ErrorNo() const override { return -5; }
    QString ErrorText() const override { return "应答包无法解析"; }

private:
    int code_ = 0;
    QByteArray body_;
};

}  // namespace vexa
