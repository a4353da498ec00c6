/*
 * Finds the folder of the host and the name of this code's own binary, and fits paths to a file
 * system that tells letter case apart. NativePath rewrites the path, then looks up each part in
 * the folder resolved so far.
 */
#include "platform/Paths.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vexa {
namespace {

QString NameAsStored(const QString& folder, const QString& name) {
    // An exact match wins over one in another case. The empty name before a leading "/" must stay
    // empty.
    if (name.isEmpty() || QFileInfo::exists(folder + name)) return name;
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    // A name not found keeps its spelling, as for a file yet to be created.
    return name;
}

}  // namespace

QString HostDir() {
    return QCoreApplication::applicationDirPath() + '/';
}

QString NativePath(const QString& path) {
    QString wanted = QString(path).replace('\\', '/');
    if (wanted.endsWith(".dll", Qt::CaseInsensitive)) wanted = wanted.chopped(4) + ".so";

    QString found;
    for (const QString& name : wanted.split('/')) found += NameAsStored(found, name) + '/';
    return found.chopped(1);
}

bool IsPlainName(const QString& text, const QString& alsoAllowed) {
    // The ASCII test is needed because isLetterOrNumber also accepts Chinese characters.
    const auto isPlain = [&](QChar c) {
        return (c.unicode() < 0x80 && c.isLetterOrNumber()) || alsoAllowed.contains(c);
    };
    return !text.isEmpty() && std::ranges::all_of(text, isPlain);
}

QString GetDllFileName() {
    static const char anchor = 0;
    Dl_info info{};
    return dladdr(&anchor, &info) != 0 ? QFileInfo(QFile::decodeName(info.dli_fname)).fileName() : QString();
}

}  // namespace vexa
