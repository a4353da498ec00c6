#include "counter/Packers.h"

#include <simdjson.h>

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

constexpr size_t kKeptCapacity = 64 * 1024;  ///< of the packer's text and the parsers, from one body to the next

bool NeedsEscape(char16_t c) {
    return c == '"' || c == '\\' || c < ' ';
}

// Text is written into a std::string, whose appends are inlined: a body takes thousands of them.
void WriteByte(std::string& json, char byte) {
    if (NeedsEscape(static_cast<unsigned char>(byte))) {
        constexpr std::string_view kHex = "0123456789abcdef";
        const auto code = static_cast<unsigned char>(byte);
        json.append("\\u00").append(1, kHex[code >> 4]).append(1, kHex[code & 15]);
    } else {
        json += byte;
    }
}

// A text ends before its first character 0. Most are plain ASCII, and are copied as they stand, in one pass.
void WriteText(std::string& json, const QString& text) {
    json += '"';
    const size_t begin = json.size();
    json.resize(begin + static_cast<size_t>(text.size()));
    char* out = json.data() + begin;
    unsigned plain = 1;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        plain &= static_cast<unsigned>(unit - 0x20u < 0x60u && unit != u'"' && unit != u'\\');  // printable ASCII
        *out++ = static_cast<char>(unit);
    }
    if (plain == 0) {
        json.resize(begin);
        for (const char byte : text.toUtf8()) {
            if (byte == '\0') break;
            WriteByte(json, byte);
        }
    }
    json += '"';
}

template <class Write>
void WriteArray(std::string& json, size_t count, Write writeItem) {
    json += '[';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) json += ',';
        writeItem(i);
    }
    json += ']';
}

using simdjson::dom::element;
using simdjson::dom::element_type;

/// The items of a value that is an array, and the members of one that is an object.
simdjson::dom::array Items(element array) {
    return array.get_array().value_unsafe();
}
simdjson::dom::object Members(element object) {
    return object.get_object().value_unsafe();
}

/// A text of the answer. QString::fromUtf8 would drop a byte order mark that begins it, which here is a character.
QString FromUtf8(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (!bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes);
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom).decode(bytes);
}

/// What Qt's parser made of a value, which the module has always been handed: a whole number that fits as a
/// qlonglong, however it is written, any other number as a double, JSON's null as nullptr.
QVariant ToVariant(element value) {
    switch (value.type()) {
    case element_type::STRING:
        return FromUtf8(value.get_string().value_unsafe());
    case element_type::INT64:
        return qlonglong{value.get_int64().value_unsafe()};
    case element_type::UINT64:  // more than a qlonglong holds
        return static_cast<double>(value.get_uint64().value_unsafe());
    case element_type::DOUBLE: {
        const double number = value.get_double().value_unsafe();
        if (number >= -0x1p63 && number < 0x1p63 && number == std::trunc(number)) return static_cast<qlonglong>(number);
        return number;
    }
    case element_type::BOOL:
        return value.get_bool().value_unsafe();
    case element_type::NULL_VALUE:
        return QVariant::fromValue(nullptr);
    case element_type::ARRAY: {
        QVariantList items;
        for (const element item : Items(value)) items.push_back(ToVariant(item));
        return items;
    }
    case element_type::OBJECT: {
        QVariantMap members;
        for (const auto [key, member] : Members(value)) members.insert(FromUtf8(key), ToVariant(member));
        return members;
    }
    }
    return {};
}

/// The last value of that name in an object, as Qt's parser keeps it; simdjson's own lookup finds the first.
std::optional<element> LastMember(element object, std::string_view name) {
    std::optional<element> found;
    for (const auto [key, value] : Members(object)) {
        if (key == name) found = value;
    }
    return found;
}

/// The items of an array, none of any other value.
void SplitArray(element value, std::vector<element>& items) {
    items.clear();
    if (value.is_array()) std::ranges::copy(Items(value), std::back_inserter(items));
}

std::optional<int> WholeNumber(const std::optional<element>& value) {
    if (!value) return std::nullopt;
    if (value->is_int64()) {
        const int64_t whole = value->get_int64().value_unsafe();
        return std::in_range<int>(whole) ? std::optional(static_cast<int>(whole)) : std::nullopt;
    }
    return TryStrToInt(VarToStr(ToVariant(*value)));
}

/// As Qt gave a value as an int: a whole number that fits, else 0.
int ToInt(element value) {
    const QVariant number = ToVariant(value);
    if (number.typeId() != QMetaType::LongLong) return 0;
    const qlonglong whole = number.toLongLong();
    return std::in_range<int>(whole) ? static_cast<int>(whole) : 0;
}

/// As Qt gave the first character of the declared type, "S" when it is no text.
char TypeOf(const std::optional<element>& type) {
    if (!type || !type->is_string()) return 'S';
    const std::string_view text = type->get_string().value_unsafe();
    if (text.empty()) return '\0';
    if (static_cast<unsigned char>(text.front()) < 0x80) return text.front();
    return FromUtf8(text).at(0).toLatin1();
}

/// Absent, or an array of arrays.
bool IsTable(const std::optional<element>& table) {
    if (!table) return true;
    if (!table->is_array()) return false;
    return std::ranges::all_of(Items(*table), [](element row) { return row.is_array(); });
}

/// A line or a body as simdjson checks it, into the parser's own padded copy. Null for text that is no JSON.
std::optional<element> Checked(simdjson::dom::parser& parser, QByteArrayView text) {
    element root;
    if (parser.parse(text.data(), static_cast<size_t>(text.size())).get(root) != simdjson::SUCCESS) return std::nullopt;
    return root;
}

}  // namespace

struct TJsonBodyReader::TBody {
    /// A field that the body declares.
    struct TField {
        std::string_view Name;  ///< in UTF-8; empty when the declaration has no text for it
        bool AsciiName;         ///< whose bytes are its characters
        char Type;
        int Size;

        /// Whether the field has that name. One that is no text has the empty one.
        bool IsNamed(const QString& name) const;
    };

    simdjson::dom::parser Parser;  ///< holds what Fields, Rows and Row point into until the next body
    std::vector<TField> Fields;
    std::vector<element> Rows;
    std::vector<element> Row;  ///< the values of the current row
};

TJsonBodyReader::TJsonBodyReader() : body_(std::make_unique<TBody>()) {}

TJsonBodyReader::~TJsonBodyReader() = default;

void TJsonBodyReader::Open(const QByteArray& body) {
    body_->Fields.clear();
    body_->Rows.clear();
    // A parser keeps what the longest text that it has read took; a short body after a long one gives that back.
    if (body_->Parser.capacity() > kKeptCapacity && std::cmp_less_equal(body.size(), kKeptCapacity)) {
        body_->Parser = simdjson::dom::parser();
    }
    const auto root = Checked(body_->Parser, body);
    if (root && root->is_object()) {
        if (const auto fields = LastMember(*root, "fields"); fields && fields->is_array()) {
            std::vector<element> parts;
            for (const element field : Items(*fields)) {
                SplitArray(field, parts);
                const auto part = [&](size_t i) { return i < parts.size() ? std::optional(parts[i]) : std::nullopt; };
                const auto name = part(0);
                const std::string_view text =
                    name && name->is_string() ? name->get_string().value_unsafe() : std::string_view();
                const bool ascii =
                    std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
                body_->Fields.push_back({text, ascii, TypeOf(part(1)), part(2) ? ToInt(*part(2)) : 0});
            }
        }
        if (const auto rows = LastMember(*root, "rows")) SplitArray(*rows, body_->Rows);
    }
    First();
}

int TJsonBodyReader::RecordCount() const {
    return static_cast<int>(body_->Rows.size());
}

int TJsonBodyReader::FieldCount() const {
    return static_cast<int>(body_->Fields.size());
}

QString TJsonBodyReader::FieldName(int index) const {
    return index < 0 || index >= FieldCount() ? QString() : FromUtf8(body_->Fields[index].Name);
}

void TJsonBodyReader::MoveTo(int index) {
    index_ = index;
    if (Eof()) {
        body_->Row.clear();
    } else {
        SplitArray(body_->Rows[index], body_->Row);
    }
}

// Most names are ASCII, and are compared as they stand.
bool TJsonBodyReader::TBody::TField::IsNamed(const QString& name) const {
    if (AsciiName) {
        return std::cmp_equal(Name.size(), name.size()) &&
               std::ranges::equal(Name, name, [](char byte, QChar c) { return c.unicode() == byte; });
    }
    return QAnyStringView::equal(QUtf8StringView(Name), name);
}

QVariant TJsonBodyReader::FieldByName(const QString& name) const {
    const auto field =
        std::ranges::find_if(body_->Fields, [&](const TBody::TField& declared) { return declared.IsNamed(name); });
    const auto column = field - body_->Fields.begin();
    if (field == body_->Fields.end() || column >= std::ssize(body_->Row)) throw EFailure("应答中没有字段" + name);
    return ToVariant(body_->Row[column]);
}

void TJsonBodyPacker::BeginPack() {
    fields_.clear();
    rows_.assign(1, {});
    buffer_.clear();
}

void TJsonBodyPacker::SetValue(const QString& name, const QVariant& value) {
    QVariantList& row = rows_.back();
    if (row.size() != std::ssize(fields_)) row.resize(std::ssize(fields_));
    const quint64 key = KeyOf(name);
    bool declared = false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (fields_[i].NameKey != key || fields_[i].Name != name) continue;
        row[i] = value;
        declared = true;
    }
    if (!declared) throw std::logic_error("the request has no field " + name.toStdString());
}

void TJsonBodyPacker::TField::WriteDeclaration(std::string& json) const {
    json += '[';
    WriteText(json, Name);
    json.append(",\"").append(1, Type).append(1, '"');
    if (Type != 'I') {
        json += ',';
        AppendNumber(json, Size);
    }
    json += ']';
}

void TJsonBodyPacker::TField::WriteValue(std::string& json, const QVariant& value) const {
    if (Type == 'I') {
        AppendNumber(json, VarToInt(value));
    } else if (Type == 'F') {
        const QByteArray number = FloatToStr(RoundTo(VarToFloat(value), Size)).toLatin1();
        json.append(number.data(), number.size());
    } else {
        WriteText(json, Type == 'R' ? QString::fromLatin1(value.toByteArray().toBase64()) : VarToStr(value));
    }
}

// Written by hand: Qt's own writer would give a million as 1e+06.
void TJsonBodyPacker::EndPack() {
    std::string& json = json_;
    json.clear();
    json.reserve(32 * fields_.size() * (rows_.size() + 1));  // grows seldom
    json += "{\"fields\":";
    WriteArray(json, fields_.size(), [&](size_t i) { fields_[i].WriteDeclaration(json); });
    json += ",\"rows\":";
    const QVariant none;
    WriteArray(json, rows_.size(), [&](size_t row) {
        const QVariantList& values = rows_[row];
        WriteArray(json, fields_.size(), [&](size_t i) {
            fields_[i].WriteValue(json, std::cmp_less(i, values.size()) ? values[static_cast<qsizetype>(i)] : none);
        });
    });
    json += '}';
    buffer_ = QByteArray(json.data(), static_cast<qsizetype>(json.size()));
    if (json.capacity() > kKeptCapacity) std::string().swap(json);  // gives back what a batch took
}

void TJsonBodyPacker::CopyFrom(const TBiz2Unpacker& body) {
    const auto& reader = dynamic_cast<const TJsonBodyReader&>(body);
    fields_.clear();
    for (int i = 0; i < reader.FieldCount(); ++i) {
        Declare(reader.FieldName(i), reader.body_->Fields[i].Type, reader.body_->Fields[i].Size);
    }
    rows_.clear();
    std::vector<element> items;
    for (const element row : reader.body_->Rows) {
        SplitArray(row, items);
        QVariantList& values = rows_.emplace_back();
        values.reserve(std::ssize(items));
        for (const element item : items) {
            QVariant value = ToVariant(item);
            if (fields_.at(values.size()).Type == 'R') value = QByteArray::fromBase64(value.toByteArray());
            values.push_back(std::move(value));
        }
    }
    if (rows_.empty()) NextRow();
}

QByteArray TJsonEnvelopePacker::Buffer() const {
    QByteArray json;
    json.reserve(body_.size() + 80);
    AppendNumber(json.append("{\"branch\":"), branch_);
    AppendNumber(json.append(",\"function\":"), function_);
    AppendNumber(json.append(",\"node\":"), node_);
    AppendNumber(json.append(",\"timeout\":"), timeout_);
    return json.append(",\"body\":").append(body_).append('}');
}

// The body goes on as simdjson writes it again: all that it says, in the order that it says it, without the spaces.
std::optional<TWireAnswer> TWireAnswer::Parse(QByteArrayView line) {
    thread_local simdjson::dom::parser parser;
    const auto answer = Checked(parser, line);
    if (!answer || !answer->is_object()) return std::nullopt;
    const auto id = WholeNumber(LastMember(*answer, "id"));
    const auto code = WholeNumber(LastMember(*answer, "code"));
    const auto body = LastMember(*answer, "body");
    if (!id || !code) return std::nullopt;
    if (!body || body->is_null()) return TWireAnswer{*id, *code, "{}"};
    if (!body->is_object() || !IsTable(LastMember(*body, "fields")) || !IsTable(LastMember(*body, "rows"))) {
        return std::nullopt;
    }
    const std::string text = simdjson::minify(*body);
    if (parser.capacity() > kKeptCapacity) parser = simdjson::dom::parser();  // gives back what a long line took
    return TWireAnswer{*id, *code, QByteArray(text.data(), static_cast<qsizetype>(text.size()))};
}

QByteArray TWireAnswer::Reply() const {
    QByteArray reply;
    reply.reserve(Body.size() + 12);
    return AppendNumber(reply, Code).append('\n').append(Body);
}

bool TReplyReader::Open(const QByteArray& reply) {
    const qsizetype end = reply.indexOf('\n');
    bool ok = false;
    code_ = reply.left(end).toInt(&ok);
    body_ = reply.mid(end + 1);
    return ok && end > 0;
}

}  // namespace vexa
