#include "counter/Packers.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

void WriteText(QByteArray& json, const QString& text) {
    json += '"';
    for (const char byte : text.toUtf8()) {
        if (byte == '\0') break;
        if (byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ') {
            json += "\\u00" + QByteArray(1, byte).toHex();
        } else {
            json += byte;
        }
    }
    json += '"';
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

std::optional<int> WholeNumber(const QJsonValue& value) {
    return TryStrToInt(VarToStr(value.toVariant()));
}

bool IsBody(const QJsonValue& body) {
    const auto isTable = [](const QJsonValue& table) {
        const QJsonArray rows = table.toArray();
        return (table.isArray() || table.isUndefined()) &&
               std::all_of(rows.begin(), rows.end(), [](const QJsonValue& row) { return row.isArray(); });
    };
    return body.isUndefined() || body.isNull() || (body.isObject() && isTable(body["fields"]) && isTable(body["rows"]));
}

}  // namespace

void TJsonBodyReader::Open(const QByteArray& body) {
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    fields_ = object["fields"].toArray();
    rows_.clear();
    for (const QJsonValue row : object["rows"].toArray()) {
        rows_.push_back(QJsonDocument(row.toArray()).toJson(QJsonDocument::Compact));
    }
    columns_.clear();
    for (int i = FieldCount() - 1; i >= 0; --i) columns_.insert(FieldName(i), i);
    First();
}

void TJsonBodyReader::MoveTo(qsizetype index) {
    index_ = index;
    row_ = Eof() ? QJsonArray() : QJsonDocument::fromJson(rows_.at(index)).array();
}

QVariant TJsonBodyReader::FieldByName(const QString& name) const {
    const qsizetype column = columns_.value(name, -1);
    if (column < 0 || column >= row_.size()) throw EFailure("应答中没有字段" + name);
    return row_.at(column).toVariant();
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
    if (Type != 'I') json.append(',').append(QByteArray::number(Size));
    json += ']';
}

void TJsonBodyPacker::TField::WriteValue(QByteArray& json, const QVariant& value) const {
    if (Type == 'I') {
        json += QByteArray::number(VarToInt(value));
    } else if (Type == 'F') {
        json += FloatToStr(RoundTo(VarToFloat(value), Size)).toLatin1();
    } else {
        WriteText(json, Type == 'R' ? QString::fromLatin1(value.toByteArray().toBase64()) : VarToStr(value));
    }
}

// Written by hand: Qt's own writer would give a million as 1e+06.
void TJsonBodyPacker::EndPack() {
    buffer_ = "{\"fields\":";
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
    for (const QJsonValue field : reader.fields_) {
        fields_.push_back({field[0].toString(), field[1].toString("S").at(0).toLatin1(), field[2].toInt()});
    }
    rows_.clear();
    for (const QByteArray& row : reader.rows_) {
        QVariantList& values = rows_.emplace_back(QJsonDocument::fromJson(row).array().toVariantList());
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (fields_.at(i).Type == 'R') values[i] = QByteArray::fromBase64(values[i].toByteArray());
        }
    }
    if (rows_.empty()) NextRow();
}

QByteArray TJsonEnvelopePacker::Buffer() const {
    return "{\"branch\":" + QByteArray::number(branch_) + ",\"function\":" + QByteArray::number(function_) +
           ",\"node\":" + QByteArray::number(node_) + ",\"timeout\":" + QByteArray::number(timeout_) +
           ",\"body\":" + body_ + '}';
}

std::optional<TWireAnswer> TWireAnswer::Parse(const QByteArray& line) {
    const QJsonObject answer = QJsonDocument::fromJson(line).object();
    const auto id = WholeNumber(answer["id"]);
    const auto code = WholeNumber(answer["code"]);
    if (!id || !code || !IsBody(answer["body"])) return std::nullopt;
    return TWireAnswer{*id, *code, QJsonDocument(answer["body"].toObject()).toJson(QJsonDocument::Compact)};
}

QByteArray TWireAnswer::Reply() const {
    return QByteArray::number(Code) + '\n' + Body;
}

bool TReplyReader::Open(const QByteArray& reply) {
    const qsizetype end = reply.indexOf('\n');
    bool ok = false;
    code_ = reply.left(end).toInt(&ok);
    body_ = reply.mid(end + 1);
    return ok && end > 0;
}

}  // namespace vexa
