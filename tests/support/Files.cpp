/*
 * Reads, writes, copies and clears the files that tests rely on, mostly below the host's folder.
 */
#include "support/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <filesystem>

#include "platform/Gbk.h"
#include "platform/Paths.h"
#include "support/Testing.h"

namespace vexa::test {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A failed open is recorded and the test goes on with empty bytes; ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ASSERT leaves only this function, so the caller carries on after the failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(bytes);
}

void EmptyHostFolder() {
    QDir::setCurrent(HostDir());  // a card read leaves the process in a folder that is about to go
    for (const QFileInfo& entry : QDir(HostDir()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.filePath() != QCoreApplication::applicationFilePath()) {
            std::filesystem::remove_all(entry.filesystemFilePath());
        }
    }
}

void WriteHostFile(const QString& path, const QString& text) {
    WriteFile(HostDir() + path, ToGbk(text));
}

void CopyFromRunFolder(const QString& path) {
    using std::filesystem::copy_options;
    // The filesystem copy does not create missing parent folders.
    QDir().mkpath(QFileInfo(HostDir() + path).path());
    std::filesystem::copy((RUN_FOLDER + path).toStdString(), (HostDir() + path).toStdString(),
                          copy_options::recursive | copy_options::overwrite_existing);
}

}  // namespace vexa::test
