#include "platform/workbook/Xlsx.h"

#include <QDate>
#include <QDir>
#include <QMap>
#include <QRegularExpression>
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

struct TBook {
    std::optional<QString> FirstWorksheet;
    bool Date1904 = false;  ///< whether its dates count from 1904 rather than from 1900
};

/// Tabs that hold a chart or macros are passed over.
TBook ReadBook(const QByteArray& workbook, const TRelationships& relationships) {
    TBook book;
    TXmlReader xml(workbook, u"workbook");
    xml.ForEachChild([&] {
        if (xml.Is(u"workbookPr")) {
            const QString date1904 = xml.Attribute(u"date1904");
            book.Date1904 = date1904 == u"1" || date1904 == u"true";
        } else if (xml.Is(u"sheets")) {
            xml.ForEachChild(u"sheet", [&] {
                if (book.FirstWorksheet) return;
                const auto tab = relationships.find(xml.Attribute(u"id"));
                Require(tab != relationships.end());
                if (tab->Kind == u"worksheet") book.FirstWorksheet = tab->Part;
            });
        }
    });
    return book;
}

/// An ISO 8601 date, date and time, or time as the number that the workbook would have stored: the days since its
/// date system began, and a time alone as the fraction of a day. As in Excel, the 1900 system has a 29 February 1900.
/// A workbook holds no time zone, so Z or an offset from UTC is left aside: the date and time are taken as written.
double DateSerial(const QString& text, bool date1904) {
    static const QRegularExpression kIso(R"(^(?:(\d{4})-(\d{2})-(\d{2}))?(?:T?(\d{2}):(\d{2})(?::(\d{2}(?:\.\d+)?))?)?)"
                                         R"((?:Z|[+-](?:[01]\d|2[0-3])(?::?[0-5]\d)?)?$)");
    const QRegularExpressionMatch match = kIso.match(text);
    Require(match.hasMatch() && (match.hasCaptured(1) || match.hasCaptured(4)));
    const auto part = [&](int index) { return match.captured(index).toInt(); };

    double serial = 0;
    if (match.hasCaptured(1)) {
        const QDate date(part(1), part(2), part(3));
        Require(date.isValid());
        qint64 days = (date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30)).daysTo(date);
        if (!date1904 && days > 0 && days <= 60) --days;  // before the day that was not
        serial = static_cast<double>(days);
    }
    if (match.hasCaptured(4)) {
        const double seconds = match.hasCaptured(6) ? match.captured(6).toDouble() : 0;
        Require(part(4) < 24 && part(5) < 60 && seconds < 60);
        serial += (part(4) * 3600 + part(5) * 60 + seconds) / 86400;
    }
    return serial;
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

/// What a worksheet's cells refer to.
struct TCellContext {
    QStringList SharedStrings;
    bool Date1904 = false;
};

TCell ReadCell(TXmlReader& xml, const TCellContext& context) {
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
    if (type == u"d") return DateSerial(*value, context.Date1904);
    if (type == u"s") return SharedString(context.SharedStrings, Required(TryStrToInt(*value)));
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
void ReadRows(TXmlReader& xml, const TCellContext& context, TWorksheet& sheet) {
    TPosition at;
    xml.ForEachChild(u"row", [&] {
        const QString number = xml.Attribute(u"r");
        at = {number.isEmpty() ? at.Row + 1 : Required(TryStrToInt(number)), 0};
        Require(at.Row <= kMaxRows);
        xml.ForEachChild(u"c", [&] {
            const QString reference = xml.Attribute(u"r");
            at = reference.isEmpty() ? TPosition{at.Row, at.Column + 1} : ParseReference(reference);
            sheet.Add(at.Row, at.Column, ReadCell(xml, context));
        });
    });
}

}  // namespace

TWorksheet ReadXlsx(QByteArrayView file) {
    const TZipFile zip(file);
    const QString workbook = Required(FindPart(ReadRelationships(zip, ""), "officeDocument"));
    const TRelationships relationships = ReadRelationships(zip, workbook);
    const TBook book = ReadBook(zip.Read(workbook), relationships);
    const TCellContext context{ReadSharedStrings(zip, relationships), book.Date1904};

    TWorksheet sheet;
    TXmlReader xml(zip.Read(Required(book.FirstWorksheet)), u"worksheet");
    xml.ForEachChild(u"sheetData", [&] { ReadRows(xml, context, sheet); });
    return sheet;
}

}  // namespace vexa::workbook
