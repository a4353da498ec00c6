/*
 * Builds small .xlsx workbooks for the import tests. Rows of variants become row XML,
 * WorkbookParts sets that XML among the fixed package parts, and WriteWorkbookParts has libzip
 * store each part under its archive name. The last two steps are separate, so a caller can change
 * a part before it is written.
 */
#include "support/Workbooks.h"

#include <zip.h>

#include <QDir>

#include "support/Testing.h"

namespace vexa::test {
namespace {

// A null value still gives an empty cell. Cells carry no coordinates here, so leaving one out
// would move the later values of the row one column to the left. Text is stored inline, which
// spares a shared strings part.
QString CellXml(const QVariant& value) {
    if (value.isNull()) return "<c/>";
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QChar) {
        return R"(<c t="inlineStr"><is><t xml:space="preserve">)" + value.toString().toHtmlEscaped() + "</t></is></c>";
    }
    return "<c><v>" + value.toString() + "</v></c>";
}

// The id is rId1 in both relationship parts; the sheet element in xl/workbook.xml finds its
// worksheet through r:id="rId1", so the two must change together.
QString RelationshipsXml(const QString& kind, const QString& target) {
    return QString(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
        <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/%1"
                      Target="%2"/></Relationships>)")
        .arg(kind, target);
}

}  // namespace

void WriteWorkbook(const QString& path, const std::vector<QVariantList>& rows) {
    QString xml;
    for (const QVariantList& row : rows) {
        xml += "<row>";
        for (const QVariant& value : row) xml += CellXml(value);
        xml += "</row>";
    }
    WriteWorkbookParts(path, WorkbookParts(xml));
}

TWorkbookParts WorkbookParts(const QString& rowsXml) {
    return {
        {"[Content_Types].xml", R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
            <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
            <Override PartName="/xl/workbook.xml"
                ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
            <Override PartName="/xl/sheet.xml"
                ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>)"},
        {"_rels/.rels", RelationshipsXml("officeDocument", "xl/workbook.xml")},
        {"xl/_rels/workbook.xml.rels", RelationshipsXml("worksheet", "sheet.xml")},
        {"xl/workbook.xml", R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
            xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
            <sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/sheet.xml", R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
                             rowsXml + "</sheetData></worksheet>"},
    };
}

void WriteWorkbookParts(const QString& path, const TWorkbookParts& parts) {
    QDir().mkpath(QFileInfo(path).path());
    // Truncating lets a test write the same path again without keeping parts of the earlier
    // workbook.
    zip_t* archive = zip_open(path.toUtf8(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_TRUE(archive) << path;
    QByteArrayList contents;  // the archive reads them as it closes
    for (const auto& [name, xml] : parts.asKeyValueRange()) {
        // When the list grows, the QByteArray objects move but the characters they own do not, so
        // pointers given to earlier sources stay valid. The final 0 of zip_source_buffer leaves
        // ownership with this list.
        const QByteArray& bytes = contents.emplace_back(xml.toUtf8());
        EXPECT_GE(zip_file_add(archive, name.toUtf8(), zip_source_buffer(archive, bytes, bytes.size(), 0), 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0) << path;
}

}  // namespace vexa::test
