/*
 * Unpacks single entries of an in-memory ZIP archive into byte arrays with libzip; an archive that
 * won't open, a missing entry, a read error or an oversized result throws.
 */
#include "platform/workbook/ZipFile.h"

#include <array>

#include "platform/workbook/Reading.h"

namespace vexa::workbook {

TZipFile::TZipFile(QByteArrayView bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Require(source);
    archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!archive_) {
        zip_source_free(source);  // only an archive that opened takes it over
        throw EWorkbookError();
    }
}

QByteArray TZipFile::Read(const QString& name) const {
    const auto open = [&](const QString& entry) { return zip_fopen(archive_.get(), entry.toUtf8(), ZIP_FL_NOCASE); };
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(open(name), zip_fclose);
    if (!file) file.reset(open(QString(name).replace('/', '\\')));  // as some programs write their folders
    Require(file != nullptr);

    QByteArray bytes;
    std::array<char, 65536> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        // A read error arrives as a count of -1 and fails here. libzip compares the checksum on
        // reaching the end of the entry, so the loop has to run until the count is 0.
        Require(count > 0 && bytes.size() + count <= kMaxBytes);
        bytes.append(block.data(), count);
    }
    return bytes;
}

}  // namespace vexa::workbook
