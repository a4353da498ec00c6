#pragma once

#include <QByteArray>
#include <QString>

namespace vexa::test {

QByteArray ReadFile(const QString& path);

/// Creates the file's folder too.
void WriteFile(const QString& path, const QByteArray& bytes);

/// Removes all but the test's executable from the host's folder.
void EmptyHostFolder();

/// Writes a GBK text file, such as "Trade/Data/vuduvir20.ini", below the host's folder.
void WriteHostFile(const QString& path, const QString& text);

/// Copies a file or folder of the built run folder to the same place below the host's folder.
void CopyFromRunFolder(const QString& path);

}  // namespace vexa::test
