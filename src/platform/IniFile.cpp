/*
 * Loads a whole settings file in the constructor, turns it from GBK into UTF-8 and answers later
 * reads from the parsed copy. ReadBool goes through ReadInteger, and that through ReadString.
 */
#include "platform/IniFile.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QFile>

#include "platform/Gbk.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

namespace vexa {

struct TIniFile::TContent {
    CSimpleIniA Ini;
};

TIniFile::TIniFile(const QString& path) : content_(std::make_unique<TContent>()) {
    QFile file(NativePath(path));
    // Noted apart from opening: a file that exists but cannot be read counts as existing and holds
    // no values.
    exists_ = file.exists();
    // Parsed as UTF-8, because the second byte of a GBK character can look like "]" or a letter.
    if (file.open(QIODevice::ReadOnly)) content_->Ini.LoadData(FromGbk(file.readAll()).toStdString());
}

// Defined here because unique_ptr needs the complete TContent to delete it.
TIniFile::~TIniFile() = default;

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    const char* value = content_->Ini.GetValue(qUtf8Printable(section), qUtf8Printable(key));
    return value ? QString::fromUtf8(value) : fallback;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    // A missing key reads as empty, which is no number, so it gets the fallback just as a
    // malformed value does.
    return TryStrToInt(ReadString(section, key, {})).value_or(fallback);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

}  // namespace vexa
