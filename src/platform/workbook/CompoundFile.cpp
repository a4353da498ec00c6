#include "platform/workbook/CompoundFile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/workbook/Bytes.h"

namespace vexa::workbook {
namespace {

namespace header {
constexpr int kSectorShift = 30;
constexpr int kTableSectorCount = 44;
constexpr int kDirectory = 48;
constexpr int kMiniTable = 60;
constexpr int kMoreTableSectors = 68;
constexpr int kTableSectors = 76;
constexpr int kSize = 512;
}  // namespace header

constexpr qint64 kEntrySize = 128;
constexpr qint64 kMiniSectorSize = 64;
constexpr quint32 kMiniStreamLimit = 4096;  ///< a shorter stream lies in the mini stream
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kNoEntry = 0xFFFFFFFF;

quint32 WordAt(QByteArrayView bytes, qint64 offset) {
    return NumberAt<quint32>(bytes, offset);
}

/// The sectors of the file, or the small ones of its mini stream.
struct TSectors {
    QByteArrayView Bytes;
    qint64 SectorSize = 0;
    QByteArray Table;  ///< for each sector, the next of its chain

    /// The file's last sector may be short.
    QByteArrayView Sector(quint32 index) const {
        const QByteArrayView rest = BytesFrom(Bytes, index * SectorSize);
        return rest.first(std::min<qint64>(rest.size(), SectorSize));
    }

    /// The first `size` bytes of a chain, or all of it.
    QByteArray Read(quint32 first, std::optional<quint32> size = std::nullopt) const {
        Require(size.value_or(0) <= Bytes.size());
        QByteArray bytes;
        bytes.reserve(size.value_or(0) + SectorSize);
        std::vector<bool> seen(Table.size() / 4);
        for (quint32 at = first; size ? bytes.size() < *size : at != kEndOfChain; at = WordAt(Table, at * 4LL)) {
            const QByteArrayView sector = Sector(at);
            Require(at < seen.size() && !seen[at] && !sector.empty() && bytes.size() % SectorSize == 0);
            seen[at] = true;
            bytes.append(sector);
        }
        if (size) bytes.truncate(*size);
        return bytes;
    }
};

TSectors ReadSectors(QByteArrayView file) {
    const int shift = NumberAt<quint16>(file, header::kSectorShift);
    Require(shift == 9 || shift == 12);
    TSectors sectors{BytesFrom(file, 1 << shift), 1 << shift};

    // The header lists the table's first sectors. Further lists each fill a sector, and end with the next one's place.
    const quint32 count = WordAt(file, header::kTableSectorCount);
    Require(count * sectors.SectorSize <= file.size());
    QByteArrayView list = file.first(header::kSize).sliced(header::kTableSectors);
    quint32 nextList = WordAt(file, header::kMoreTableSectors);
    for (quint32 i = 0; i < count; ++i) {
        if (list.empty()) {
            QByteArrayView sector = sectors.Sector(nextList);
            list = TakeBytes(sector, sectors.SectorSize - 4);
            nextList = WordAt(sector, 0);
        }
        sectors.Table.append(sectors.Sector(WordAt(TakeBytes(list, 4), 0)));
    }
    return sectors;
}

struct TEntry {
    QString Name;
    quint32 Left, Right, Child;  ///< a folder's entries form a tree below its child
    quint32 FirstSector, Size;
};

TEntry ReadEntry(QByteArrayView directory, quint32 index) {
    QByteArrayView rest = BytesFrom(directory, index * kEntrySize);
    const QByteArrayView entry = TakeBytes(rest, kEntrySize);
    return {.Name = FromUtf16(entry.first(64)).section(QChar(0), 0, 0),
            .Left = WordAt(entry, 68),
            .Right = WordAt(entry, 72),
            .Child = WordAt(entry, 76),
            .FirstSector = WordAt(entry, 116),
            .Size = WordAt(entry, 120)};
}

/// Deeper folders are not searched: an embedded workbook has a stream of the same name there.
TEntry FindEntry(QByteArrayView directory, const TEntry& folder, const QStringList& names) {
    std::vector<TEntry> entries;
    const auto add = [&](quint32 index) {
        if (index != kNoEntry) entries.push_back(ReadEntry(directory, index));
        Require(std::ssize(entries) * kEntrySize <= directory.size());  // or the tree has a loop
    };
    add(folder.Child);
    for (size_t i = 0; i < entries.size(); ++i) {
        add(entries[i].Left);
        add(entries[i].Right);
    }
    for (const QString& name : names) {
        for (const TEntry& entry : entries) {
            if (entry.Name.compare(name, Qt::CaseInsensitive) == 0) return entry;
        }
    }
    throw EWorkbookError();
}

}  // namespace

bool IsCompoundFile(QByteArrayView file) {
    return file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

QByteArray ReadCompoundStream(QByteArrayView file, const QStringList& names) {
    const TSectors sectors = ReadSectors(file);
    const QByteArray directory = sectors.Read(WordAt(file, header::kDirectory));
    const TEntry root = ReadEntry(directory, 0);
    const TEntry stream = FindEntry(directory, root, names);
    if (stream.Size >= kMiniStreamLimit) return sectors.Read(stream.FirstSector, stream.Size);

    const QByteArray miniStream = sectors.Read(root.FirstSector, root.Size);
    const TSectors miniSectors{miniStream, kMiniSectorSize, sectors.Read(WordAt(file, header::kMiniTable))};
    return miniSectors.Read(stream.FirstSector, stream.Size);
}

}  // namespace vexa::workbook
