#include "counter/Packers.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "counter/Json.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

using namespace Qt::StringLiterals;

bool NeedsEscape(char16_t c) {
    return c == '"' || c == '\\' || c < ' ';
}

void WriteByte(QByteArray& json, char byte) {
    if (NeedsEscape(static_cast<unsigned char>(byte))) {
        json.append("\\u00").append(QByteArray(1, byte).toHex());
    } else {
        json += byte;
    }
}

// A text ends before its first character 0. Most are plain ASCII, and are copied as they stand.
void WriteText(QByteArray& json, const QString& text) {
    json += '"';
    const bool plain =
        std::ranges::none_of(text, [](QChar c) { return c.unicode() >= 0x80 || NeedsEscape(c.unicode()); });
    if (plain) {
        const qsizetype at = json.size();
        json.resize(at + text.size());
        std::ranges::transform(text, json.begin() + at, [](QChar c) { return static_cast<char>(c.unicode()); });
    } else {
        for (const char byte : text.toUtf8()) {
            if (byte == '\0') break;
            WriteByte(json, byte);
        }
    }
    json += '"';
}

void WriteNumber(QByteArray& json, qint64 number) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    json.append(QByteArrayView(digits.begin(), end));
}

template <class Write>
void WriteArray(QByteArray& json, size_t count, Write writeItem) {
    json += '[';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) json += ',';
        writeItem(i);
    }
    json += ']';
}

std::optional<int> WholeNumber(QByteArrayView value) {
    return TryStrToInt(VarToStr(value.isNull() ? QVariant() : json::ToVariant(value)));
}

/// Absent, or an array of arrays.
bool IsTable(QByteArrayView table) {
    if (table.isNull()) return true;
    if (!json::IsArray(table)) return false;
    bool rows = true;
    json::ForEachItem(table, [&](QByteArrayView row) { rows = rows && json::IsArray(row); });
    return rows;
}

/// The last "fields" and "rows" of a body, as a parser that keeps one value a name gives them.
struct TTable {
    QByteArrayView Fields;
    QByteArrayView Rows;
};

TTable TableOf(QByteArrayView body) {
    TTable table;
    json::ForEachMember(body, [&](QByteArrayView key, QByteArrayView value) {
        if (json::KeyIs(key, "fields"_L1)) table.Fields = value;
        if (json::KeyIs(key, "rows"_L1)) table.Rows = value;
    });
    return table;
}

bool IsBody(QByteArrayView body) {
    if (body.isNull() || body == "null") return true;
    if (!json::IsObject(body)) return false;
    const TTable table = TableOf(body);
    return IsTable(table.Fields) && IsTable(table.Rows);
}

/// As Qt gives the first character of the declared type, "S" when it is no text.
char TypeOf(QByteArrayView type) {
    if (!json::IsString(type)) return 'S';
    if (type.size() == 3 && type[1] != '\\') return type[1];
    const QString text = json::ToString(type);
    return text.isEmpty() ? '\0' : text.at(0).toLatin1();
}

/// The items of an array, none of any other value.
void SplitArray(QByteArrayView value, std::vector<QByteArrayView>& items) {
    items.clear();
    if (json::IsArray(value)) json::ForEachItem(value, [&](QByteArrayView item) { items.push_back(item); });
}

}  // namespace

void TJsonBodyReader::Open(const QByteArray& body) {
    body_ = body;
    fields_.clear();
    rows_.clear();
    const auto document = json::Document(body_);
    if (document && json::IsObject(*document)) {
        std::vector<QByteArrayView> declaration;
        const TTable table = TableOf(*document);
        if (json::IsArray(table.Fields)) {
            json::ForEachItem(table.Fields, [&](QByteArrayView field) {
                SplitArray(field, declaration);
                const auto part = [&](size_t i) { return i < declaration.size() ? declaration[i] : QByteArrayView(); };
                fields_.push_back({part(0), json::IsPlainString(part(0)), TypeOf(part(1)),
                                   part(2).isNull() ? 0 : json::ToInt(part(2))});
            });
        }
        SplitArray(table.Rows, rows_);
    }
    First();
}

QString TJsonBodyReader::FieldName(int index) const {
    if (index < 0 || index >= FieldCount() || fields_[index].Name.isNull()) return {};
    return json::ToString(fields_[index].Name);
}

void TJsonBodyReader::MoveTo(qsizetype index) {
    index_ = index;
    if (Eof()) {
        row_.clear();
    } else {
        SplitArray(rows_[index], row_);
    }
}

// A name that is no text reads as the empty one.
bool TJsonBodyReader::IsNamed(const TDeclared& field, const QString& name) {
    if (field.PlainName) {
        return field.Name.size() - 2 == name.size() && QLatin1StringView(field.Name.sliced(1, name.size())) == name;
    }
    return json::IsString(field.Name) ? json::TextIs(field.Name, name) : name.isEmpty();
}

QVariant TJsonBodyReader::FieldByName(const QString& name) const {
    const auto field =
        std::ranges::find_if(fields_, [&](const TDeclared& declared) { return IsNamed(declared, name); });
    const auto column = field - fields_.begin();
    if (field == fields_.end() || column >= std::ssize(row_)) throw EFailure("应答中没有字段" + name);
    return json::ToVariant(row_[column]);
}

void TJsonBodyPacker::BeginPack() {
    fields_.clear();
    rows_.assign(1, {});
    buffer_.clear();
}

void TJsonBodyPacker::SetValue(const QString& name, const QVariant& value) {
    QVariantList& row = rows_.back();
    row.resize(std::ssize(fields_));
    bool declared = false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (fields_[i].Name != name) continue;
        row[i] = value;
        declared = true;
    }
    if (!declared) throw std::logic_error("the request has no field " + name.toStdString());
}

void TJsonBodyPacker::TField::WriteDeclaration(QByteArray& json) const {
    json += '[';
    WriteText(json, Name);
    json.append(",\"").append(Type).append('"');
    if (Type != 'I') {
        json += ',';
        WriteNumber(json, Size);
    }
    json += ']';
}

void TJsonBodyPacker::TField::WriteValue(QByteArray& json, const QVariant& value) const {
    if (Type == 'I') {
        WriteNumber(json, VarToInt(value));
    } else if (Type == 'F') {
        json += FloatToStr(RoundTo(VarToFloat(value), Size)).toLatin1();
    } else {
        WriteText(json, Type == 'R' ? QString::fromLatin1(value.toByteArray().toBase64()) : VarToStr(value));
    }
}

// Written by hand: Qt's own writer would give a million as 1e+06.
void TJsonBodyPacker::EndPack() {
    buffer_.clear();
    buffer_.reserve(static_cast<qsizetype>(32 * fields_.size() * (rows_.size() + 1)));  // grows seldom
    buffer_ += "{\"fields\":";
    WriteArray(buffer_, fields_.size(), [&](size_t i) { fields_[i].WriteDeclaration(buffer_); });
    buffer_ += ",\"rows\":";
    WriteArray(buffer_, rows_.size(), [&](size_t row) {
        WriteArray(buffer_, fields_.size(),
                   [&](size_t i) { fields_[i].WriteValue(buffer_, rows_[row].value(static_cast<qsizetype>(i))); });
    });
    buffer_ += '}';
}

void TJsonBodyPacker::CopyFrom(const TBiz2Unpacker& body) {
    const auto& reader = dynamic_cast<const TJsonBodyReader&>(body);
    fields_.clear();
    for (int i = 0; i < reader.FieldCount(); ++i) {
        fields_.push_back({reader.FieldName(i), reader.fields_[i].Type, reader.fields_[i].Size});
    }
    rows_.clear();
    std::vector<QByteArrayView> items;
    for (const QByteArrayView row : reader.rows_) {
        SplitArray(row, items);
        QVariantList& values = rows_.emplace_back();
        values.reserve(std::ssize(items));
        for (const QByteArrayView item : items) {
            QVariant value = json::ToVariant(item);
            if (fields_.at(values.size()).Type == 'R') value = QByteArray::fromBase64(value.toByteArray());
            values.push_back(std::move(value));
        }
    }
    if (rows_.empty()) NextRow();
}

QByteArray TJsonEnvelopePacker::Buffer() const {
    QByteArray json;
    json.reserve(body_.size() + 80);
    json.append("{\"branch\":").append(QByteArray::number(branch_));
    json.append(",\"function\":").append(QByteArray::number(function_));
    json.append(",\"node\":").append(QByteArray::number(node_));
    json.append(",\"timeout\":").append(QByteArray::number(timeout_));
    return json.append(",\"body\":").append(body_).append('}');
}

std::optional<TWireAnswer> TWireAnswer::Parse(QByteArrayView line) {
    const auto answer = json::Document(line);
    if (!answer || !json::IsObject(*answer)) return std::nullopt;
    QByteArrayView idText;
    QByteArrayView codeText;
    QByteArrayView body;
    json::ForEachMember(*answer, [&](QByteArrayView key, QByteArrayView value) {
        if (json::KeyIs(key, "id"_L1)) idText = value;
        if (json::KeyIs(key, "code"_L1)) codeText = value;
        if (json::KeyIs(key, "body"_L1)) body = value;
    });
    const auto id = WholeNumber(idText);
    const auto code = WholeNumber(codeText);
    if (!id || !code || !IsBody(body)) return std::nullopt;
    return TWireAnswer{*id, *code, json::IsObject(body) ? body.toByteArray() : QByteArray("{}")};
}

QByteArray TWireAnswer::Reply() const {
    QByteArray reply;
    reply.reserve(Body.size() + 12);
    return reply.append(QByteArray::number(Code)).append('\n').append(Body);
}

bool TReplyReader::Open(const QByteArray& reply) {
    const qsizetype end = reply.indexOf('\n');
    bool ok = false;
    code_ = reply.left(end).toInt(&ok);
    body_ = reply.mid(end + 1);
    return ok && end > 0;
}

}  // namespace vexa
