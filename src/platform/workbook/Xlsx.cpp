#include "platform/workbook/Xlsx.h"

#include <QDir>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <optional>

#include "platform/Numbers.h"
#include "platform/workbook/Reading.h"
#include "platform/workbook/XmlReader.h"
#include "platform/workbook/ZipFile.h"

namespace vexa::workbook {
namespace {

struct TRelationship {
    QString Kind;  ///< such as "worksheet"
    QString Part;
};

using TRelationships = QMap<QString, TRelationship>;  ///< by id

/// What a part refers to. The part "" is the archive itself.
TRelationships ReadRelationships(const TZipFile& zip, const QString& part) {
    const QString folder = part.left(part.lastIndexOf('/') + 1);
    TRelationships relationships;
    TXmlReader xml(zip.Read(folder + "_rels/" + part.mid(folder.size()) + ".rels"), u"Relationships");
    xml.ForEachChild(u"Relationship", [&] {
        const QString target = xml.Attribute(u"Target");
        relationships[xml.Attribute(u"Id")] = {
            xml.Attribute(u"Type").section('/', -1),
            QDir::cleanPath(target.startsWith('/') ? target.mid(1) : folder + target)};
    });
    return relationships;
}

std::optional<QString> FindPart(const TRelationships& relationships, const QString& kind) {
    const auto found = std::ranges::find(relationships, kind, &TRelationship::Kind);
    return found == relationships.end() ? std::nullopt : std::optional(found->Part);
}

/// Tabs that hold a chart or macros are passed over.
std::optional<QString> FindFirstWorksheet(const QByteArray& workbook, const TRelationships& relationships) {
    std::optional<QString> part;
    TXmlReader xml(workbook, u"workbook");
    xml.ForEachChild(u"sheets", [&] {
        xml.ForEachChild(u"sheet", [&] {
            if (part) return;
            const auto tab = relationships.find(xml.Attribute(u"id"));
            Require(tab != relationships.end());
            if (tab->Kind == u"worksheet") part = tab->Part;
        });
    });
    return part;
}

/// "_x000D_" stands for the character with that code.
QString Unescaped(const QString& text) {
    static constexpr int kLength = 7;
    if (!text.contains(u"_x")) return text;
    const auto isHex = [](QChar c) { return QStringView(u"0123456789ABCDEFabcdef").contains(c); };
    QString result;
    for (qsizetype at = 0; at < text.size();) {
        const QStringView next = QStringView(text).mid(at, kLength);
        const bool escape = next.size() == kLength && next.startsWith(u"_x") && next.endsWith('_') &&
                            std::ranges::all_of(next.mid(2, 4), isHex);
        result += escape ? QChar(next.mid(2, 4).toUShort(nullptr, 16)) : next.front();
        at += escape ? kLength : 1;
    }
    return result;
}

/// A plain text, or its runs joined. Phonetic runs are no part of it.
QString ReadString(TXmlReader& xml) {
    QString text;
    const auto append = [&] { text += Unescaped(xml.Text()); };
    xml.ForEachChild([&] {
        if (xml.Is(u"t")) {
            append();
        } else if (xml.Is(u"r")) {
            xml.ForEachChild(u"t", append);
        }
    });
    return text;
}

QStringList ReadSharedStrings(const TZipFile& zip, const TRelationships& relationships) {
    const std::optional<QString> part = FindPart(relationships, "sharedStrings");
    if (!part) return {};
    QStringList strings;
    TXmlReader xml(zip.Read(*part), u"sst");
    xml.ForEachChild(u"si", [&] {
        Require(strings.size() < kMaxValues);
        strings.append(ReadString(xml));
    });
    return strings;
}

TCell ReadCell(TXmlReader& xml, const QStringList& sharedStrings) {
    const QString type = xml.Attribute(u"t");
    std::optional<QString> inlineString;
    std::optional<QString> value;
    bool formula = false;
    xml.ForEachChild([&] {
        if (xml.Is(u"v")) {
            value = xml.Text();
        } else if (xml.Is(u"is")) {
            inlineString = ReadString(xml);
        } else if (xml.Is(u"f")) {
            formula = true;
        }
    });

    if (inlineString) return *inlineString;
    if (value && (type == u"str" || type == u"inlineStr")) return Unescaped(*value);
    if (!value || value->isEmpty()) return formula ? TCell(TErrorCell()) : QString();
    if (type == u"e") return TErrorCell();
    if (type == u"b") return TruthText(*value == u"1" || *value == u"true");
    if (type == u"d") return *value;
    if (type == u"s") return SharedString(sharedStrings, Required(TryStrToInt(*value)));
    Require(type.isEmpty() || type == u"n");
    return Required(TryStrToFloat(*value));
}

struct TPosition {
    int Row = 0;
    int Column = 0;
};

/// "AB12" is row 12, column 28.
TPosition ParseReference(const QString& reference) {
    int column = 0;
    int letters = 0;
    for (const QChar c : reference.left(3).toUpper()) {
        if (c < 'A' || c > 'Z') break;
        column = column * 26 + (c.unicode() - 'A' + 1);
        ++letters;
    }
    return {Required(TryStrToInt(reference.mid(letters))), column};
}

/// A row or a cell that does not say where it is follows the one before it.
void ReadRows(TXmlReader& xml, const QStringList& sharedStrings, TWorksheet& sheet) {
    TPosition at;
    xml.ForEachChild(u"row", [&] {
        const QString number = xml.Attribute(u"r");
        at = {number.isEmpty() ? at.Row + 1 : Required(TryStrToInt(number)), 0};
        Require(at.Row <= kMaxRows);
        xml.ForEachChild(u"c", [&] {
            const QString reference = xml.Attribute(u"r");
            at = reference.isEmpty() ? TPosition{at.Row, at.Column + 1} : ParseReference(reference);
            sheet.Add(at.Row, at.Column, ReadCell(xml, sharedStrings));
        });
    });
}

}  // namespace

TWorksheet ReadXlsx(QByteArrayView file) {
    const TZipFile zip(file);
    const QString workbook = Required(FindPart(ReadRelationships(zip, ""), "officeDocument"));
    const TRelationships relationships = ReadRelationships(zip, workbook);
    const QString worksheet = Required(FindFirstWorksheet(zip.Read(workbook), relationships));
    const QStringList sharedStrings = ReadSharedStrings(zip, relationships);

    TWorksheet sheet;
    TXmlReader xml(zip.Read(worksheet), u"worksheet");
    xml.ForEachChild(u"sheetData", [&] { ReadRows(xml, sharedStrings, sheet); });
    return sheet;
}

}  // namespace vexa::workbook
