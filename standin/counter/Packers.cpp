#include "counter/Packers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "counter/Json.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

using namespace Qt::StringLiterals;

constexpr size_t kKeptCapacity = 64 * 1024;  ///< of the packer's text, from one body to the next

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

std::optional<int> WholeNumber(QByteArrayView value) {
    if (const auto whole = json::ShortWhole(value)) {
        return std::in_range<int>(*whole) ? std::optional(static_cast<int>(*whole)) : std::nullopt;
    }
    return TryStrToInt(VarToStr(value.isNull() ? QVariant() : json::ToVariant(value)));
}

/// The "fields" or "rows" of a body, gathered as the body is checked.
class TTable : public json::TVisitor {
public:
    /// Keeps each item in `items`, and the texts of its first three values in `parts`, where they are given.
    explicit TTable(std::vector<QByteArrayView>* items = nullptr, std::vector<TValueParts>* parts = nullptr)
        : items_(items), parts_(parts) {}

    QByteArrayView Text;  ///< null while the body has none

    void Begin() {
        if (items_) items_->clear();
        if (parts_) parts_->clear();
        itemsAreArrays_ = true;
    }
    TVisitor* Enter(QByteArrayView /*key*/) override {
        if (!parts_) return nullptr;
        first_.Begin();
        return &first_;
    }
    void Leave(QByteArrayView /*key*/, QByteArrayView item) override {
        const bool isArray = json::IsArray(item);
        if (items_) items_->push_back(item);
        if (parts_) parts_->push_back(isArray ? first_.First : TValueParts());
        itemsAreArrays_ = itemsAreArrays_ && isArray;
    }
    /// Absent, or an array of arrays.
    bool IsTable() const { return Text.isNull() || (json::IsArray(Text) && itemsAreArrays_); }

private:
    class TFirstThree : public json::TVisitor {
    public:
        TValueParts First;

        void Begin() {
            First = {};
            count_ = 0;
        }
        void Leave(QByteArrayView /*key*/, QByteArrayView value) override {
            if (count_ < std::ssize(First)) First[count_++] = value;
        }

    private:
        qsizetype count_ = 0;
    };

    std::vector<QByteArrayView>* items_;
    std::vector<TValueParts>* parts_;
    TFirstThree first_;
    bool itemsAreArrays_ = true;
};

/// The last "fields" and "rows" of a body, as a parser that keeps one value a name gives them.
class TBodyParts : public json::TVisitor {
public:
    /// Keeps the first three values of each declared field in `declarations`, and each row in `rows`, where they
    /// are given.
    explicit TBodyParts(std::vector<TValueParts>* declarations = nullptr, std::vector<QByteArrayView>* rows = nullptr)
        : Fields(nullptr, declarations), Rows(rows) {}

    TTable Fields;
    TTable Rows;

    void Reset() {
        Fields.Text = Rows.Text = {};
        Fields.Begin();
        Rows.Begin();
    }
    TVisitor* Enter(QByteArrayView key) override {
        TTable* table = TableOf(key);
        if (table) table->Begin();
        return table;
    }
    void Leave(QByteArrayView key, QByteArrayView value) override {
        if (TTable* table = TableOf(key)) table->Text = value;
    }

private:
    TTable* TableOf(QByteArrayView key) {
        if (key.isNull()) return nullptr;  // an item: the body is no object
        if (json::KeyIs(key, "fields"_L1)) return &Fields;
        return json::KeyIs(key, "rows"_L1) ? &Rows : nullptr;
    }
};

/// The members of an answer line that the connection reads.
class TAnswerParts : public json::TVisitor {
public:
    QByteArrayView Id;
    QByteArrayView Code;
    QByteArrayView Body;
    TBodyParts& BodyParts;

    explicit TAnswerParts(TBodyParts& bodyParts) : BodyParts(bodyParts) {}

    TVisitor* Enter(QByteArrayView key) override {
        if (key.isNull() || !json::KeyIs(key, "body"_L1)) return nullptr;
        BodyParts.Reset();
        return &BodyParts;
    }
    void Leave(QByteArrayView key, QByteArrayView value) override {
        if (key.isNull()) return;
        if (json::KeyIs(key, "id"_L1)) Id = value;
        if (json::KeyIs(key, "code"_L1)) Code = value;
        if (json::KeyIs(key, "body"_L1)) Body = value;
    }

    bool HasBody() const {
        if (Body.isNull() || Body == "null") return true;
        return json::IsObject(Body) && BodyParts.Fields.IsTable() && BodyParts.Rows.IsTable();
    }
};

/// As Qt gives the first character of the declared type, "S" when it is no text.
char TypeOf(QByteArrayView type) {
    if (!json::IsString(type)) return 'S';
    if (type.size() == 3 && type[1] != '\\') return type[1];
    const QString text = json::ToString(type);
    return text.isEmpty() ? '\0' : text.at(0).toLatin1();
}

/// The layout of the last body that was checked whole, alone or in its answer line. A window opens each answer's body
/// as soon as it has come, which then need not be read a second time; any other body is read as it is opened.
TBodyLayout& LastLayout() {
    thread_local TBodyLayout layout;
    return layout;
}

/// What a check of a body gathers, kept from one check to the next so that it seldom allocates.
struct TGathered {
    std::vector<TValueParts> Declarations;
    std::vector<QByteArrayView> Rows;
    TBodyParts Parts{&Declarations, &Rows};

    static TGathered& Reused() {
        thread_local TGathered gathered;
        gathered.Parts.Reset();
        return gathered;
    }
};

/// Lays out `text`, a copy of the checked body `from` that `gathered` was gathered from.
void LayOut(TBodyLayout& layout, const QByteArray& text, QByteArrayView from, bool isObject,
            const TGathered& gathered) {
    const auto moved = [&](QByteArrayView view) {
        return view.isNull() ? view : QByteArrayView(text.data() + (view.data() - from.data()), view.size());
    };
    layout.Text = text;
    layout.Fields.clear();
    layout.Rows.clear();
    if (!isObject) return;
    if (json::IsArray(gathered.Parts.Fields.Text)) {
        for (const auto& [name, type, size] : gathered.Declarations) {
            layout.Fields.push_back(
                {moved(name), json::IsPlainString(name), TypeOf(type), size.isNull() ? 0 : json::ToInt(size)});
        }
    }
    if (json::IsArray(gathered.Parts.Rows.Text)) {
        for (const QByteArrayView row : gathered.Rows) layout.Rows.push_back(moved(row));
    }
}

/// The items of an array, none of any other value.
void SplitArray(QByteArrayView value, std::vector<QByteArrayView>& items) {
    items.clear();
    if (json::IsArray(value)) json::ForEachItem(value, [&](QByteArrayView item) { items.push_back(item); });
}

}  // namespace

void TJsonBodyReader::Open(const QByteArray& body) {
    TBodyLayout& checked = LastLayout();
    if (body != checked.Text) {
        TGathered& gathered = TGathered::Reused();
        const auto document = json::Document(body, &gathered.Parts);
        LayOut(checked, body, body, document && json::IsObject(*document), gathered);
    }
    body_ = checked;
    names_.assign(body_.Fields.size(), std::nullopt);
    First();
}

QString TJsonBodyReader::FieldName(int index) const {
    if (index < 0 || index >= FieldCount() || body_.Fields[index].Name.isNull()) return {};
    std::optional<QString>& name = names_[index];
    if (!name) name = json::ToString(body_.Fields[index].Name);
    return *name;
}

void TJsonBodyReader::MoveTo(qsizetype index) {
    index_ = index;
    if (Eof()) {
        row_.clear();
    } else {
        SplitArray(body_.Rows[index], row_);
    }
}

// A name that is no text reads as the empty one.
bool TJsonBodyReader::IsNamed(const TDeclaredField& field, const QString& name) {
    if (field.PlainName) {
        return field.Name.size() - 2 == name.size() &&
               std::ranges::equal(name, field.Name.sliced(1, name.size()),
                                  [](QChar c, char byte) { return c.unicode() == static_cast<unsigned char>(byte); });
    }
    return json::IsString(field.Name) ? json::TextIs(field.Name, name) : name.isEmpty();
}

QVariant TJsonBodyReader::FieldByName(const QString& name) const {
    const auto field =
        std::ranges::find_if(body_.Fields, [&](const TDeclaredField& declared) { return IsNamed(declared, name); });
    const auto column = field - body_.Fields.begin();
    if (field == body_.Fields.end() || column >= std::ssize(row_)) throw EFailure("应答中没有字段" + name);
    return json::ToVariant(row_[column]);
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
        Declare(reader.FieldName(i), reader.body_.Fields[i].Type, reader.body_.Fields[i].Size);
    }
    rows_.clear();
    std::vector<QByteArrayView> items;
    for (const QByteArrayView row : reader.body_.Rows) {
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
    AppendNumber(json.append("{\"branch\":"), branch_);
    AppendNumber(json.append(",\"function\":"), function_);
    AppendNumber(json.append(",\"node\":"), node_);
    AppendNumber(json.append(",\"timeout\":"), timeout_);
    return json.append(",\"body\":").append(body_).append('}');
}

std::optional<TWireAnswer> TWireAnswer::Parse(QByteArrayView line) {
    TGathered& body = TGathered::Reused();
    TAnswerParts answer(body.Parts);
    const auto document = json::Document(line, &answer);
    if (!document || !json::IsObject(*document)) return std::nullopt;
    const auto id = WholeNumber(answer.Id);
    const auto code = WholeNumber(answer.Code);
    if (!id || !code || !answer.HasBody()) return std::nullopt;
    const bool isObject = json::IsObject(answer.Body);
    TWireAnswer parsed{*id, *code, isObject ? answer.Body.toByteArray() : QByteArray("{}")};
    LayOut(LastLayout(), parsed.Body, answer.Body, isObject, body);
    return parsed;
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
