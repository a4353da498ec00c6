#pragma once

#include <zip.h>

#include <QByteArray>
#include <QString>

#include <memory>

namespace vexa::workbook {

/// A ZIP archive in memory, which must outlive it. Throws EWorkbookError.
class TZipFile {
public:
    explicit TZipFile(QByteArrayView bytes);

    /// The unpacked entry, with its checksum verified. Letter case does not matter.
    QByteArray Read(const QString& name) const;

private:
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_{nullptr, zip_discard};
};

}  // namespace vexa::workbook
