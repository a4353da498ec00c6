#include "identity/CardExport.h"

#include <QDir>

#include "identity/DbfTable.h"
#include "identity/FileMd5.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

namespace vexa {
namespace {

/// Field definitions, each with its value.
using TRecord = std::vector<std::pair<QString, QString>>;

/// Gives the copy's path. A copy from an earlier read is kept.
QString CopyImage(const QString& name, const QString& copy) {
    QFile::copy(NativePath(HostDir() + "Trade\\" + name), copy);
    return copy;
}

QString DigestOf(const QString& fileName) {
    QByteArray digest;
    return MD5File(fileName, digest) ? MD5Print(digest) : " ";
}

bool WriteTable(const QString& fileName, const TRecord& record) {
    QStringList definitions;
    for (const auto& [definition, value] : record) definitions << definition;
    if (QFile::exists(fileName) && !QFile::remove(fileName)) return false;
    if (!CreateDbfFile(fileName, definitions)) return false;

    try {
        TZrDBF table;
        table.SetFileName(fileName);
        table.Open();
        table.Append();
        for (int i = 0; i < std::ssize(record); ++i) table.GetField(i).SetAsString(record[i].second);
        table.Post();
        return true;
    } catch (const EFailure&) {
        return false;
    }
}

}  // namespace

bool SaveIdInfoFiles(const TCardData& card, const QString& exportPath) {
    if (!IsPlainName(card.IdNo)) return false;
    const QDir folder(QDir(NativePath(exportPath + card.IdNo)).absolutePath());
    if (!folder.mkpath(".")) return false;

    const QString stem = folder.filePath(card.IdNo);
    const QString photo = CopyImage("photo.bmp", stem + "_photo.bmp");
    const QString front = CopyImage("1.jpg", stem + "_1.jpg");
    const QString back = CopyImage("2.jpg", stem + "_2.jpg");
    const TRecord record{
        {"name|C|32", card.Name},
        {"id_no|C|32", card.IdNo},
        {"gender|C|2", GenderText(card.Gender)},
        {"birthday|N|8", QString::number(card.Birthday)},
        {"id_addr|C|64", card.Address},
        {"national|C|10", card.Nation},
        {"id_begin|N|8", QString::number(card.BeginDate)},
        {"id_end|N|8", QString::number(card.EndDate)},
        {"police|C|32", card.Authority},
        {"photo|C|128", photo},
        {"front|C|128", front},
        {"back|C|128", back},
        {"photomd5|C|32", DigestOf(photo)},
        {"frontmd5|C|32", DigestOf(front)},
        {"backmd5|C|32", DigestOf(back)},
    };
    return WriteTable(stem + ".dbf", record);
}

}  // namespace vexa
