#include "identity/DbfTable.h"

#include <fcntl.h>
#include <sys/file.h>

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QtEndian>

#include <algorithm>
#include <utility>

#include "frame/Tools.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

// The header and each field descriptor are one block.
constexpr int kBlockSize = 32;
constexpr int kRecordCountAt = 4;
constexpr int kHeaderLengthAt = 8;
constexpr int kRecordLengthAt = 10;
constexpr int kTypeAt = 11;
constexpr int kPositionAt = 12;
constexpr int kLengthAt = 16;
constexpr int kDecimalsAt = 17;

constexpr char kVersion = 3;
constexpr char kEndOfHeader = 0x0D;
constexpr char kEndOfFile = 0x1A;
constexpr int kMaxNameLength = 10;
constexpr int kMaxFields = 254;

// By convention the locks lie beyond the data, so that they hinder no plain reader.
constexpr qint64 kLockBase = 0x40000000;

constexpr const char* kNotATable = "不是有效的DBF文件";

template <class Number>
Number Get(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<Number>(bytes.constData() + offset);
}

template <class Number>
void Put(QByteArray& bytes, int offset, qint64 value) {
    qToLittleEndian(static_cast<Number>(value), bytes.data() + offset);
}

QByteArray Descriptor(const QString& definition, int position) {
    const auto item = [&](int number) { return GetDelimitedField(definition, '|', number); };
    QByteArray descriptor = ToGbk(CutToGbkLength(item(1), kMaxNameLength)).leftJustified(kBlockSize, '\0');
    descriptor[kTypeAt] = StrToChar(item(2)).toLatin1();
    Put<quint32>(descriptor, kPositionAt, position);
    Put<quint8>(descriptor, kLengthAt, TryStrToInt(item(3)).value_or(0));
    Put<quint8>(descriptor, kDecimalsAt, TryStrToInt(item(4)).value_or(0));
    return descriptor;
}

QByteArray EmptyTable(const QStringList& fields) {
    QByteArray table(kBlockSize, '\0');
    int position = 1;  // after the deletion mark
    for (const QString& definition : fields) {
        const QByteArray descriptor = Descriptor(definition, position);
        position += Get<quint8>(descriptor, kLengthAt);
        table += descriptor;
    }
    table += kEndOfHeader;

    const QDate today = QDate::currentDate();
    table[0] = kVersion;
    Put<quint8>(table, 1, today.year() % 100);
    Put<quint8>(table, 2, today.month());
    Put<quint8>(table, 3, today.day());
    Put<quint16>(table, kHeaderLengthAt, table.size());
    Put<quint16>(table, kRecordLengthAt, position);
    return table;
}

}  // namespace

bool CreateDbfFile(const QString& fileName, const QStringList& fields) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file.exists();
    const QByteArray table = EmptyTable(fields);
    if (file.write(table) == table.size() && file.flush()) return true;
    file.remove();  // or the next call would take it for a table
    return false;
}

void TField::SetAsString(const QString& value) const {
    const QByteArray text = ToGbk(CutToGbkLength(value, Length));
    const bool number = Type == 'N' || Type == 'F';
    Buffer->replace(Position, Length, number ? text.rightJustified(Length) : text.leftJustified(Length));
}

/// Holds the region of a record, or of the table, for its life.
class TZrDBF::TLock {
public:
    TLock(const TZrDBF& table, int recordNumber)
        : handle_(table.file_.handle()), region_(table.RegionOf(recordNumber)) {
        const QDeadlineTimer deadline(table.LockTimeout);
        while (!Set(table.ReadOnly ? F_RDLCK : F_WRLCK)) {
            if (deadline.hasExpired()) table.Fail("加锁失败");
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    ~TLock() { Set(F_UNLCK); }
    Q_DISABLE_COPY_MOVE(TLock)

private:
    bool Set(short type) const {
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_start = region_.Offset;
        lock.l_len = region_.Length;
        return region_.Length == 0 || fcntl(handle_, F_OFD_SETLK, &lock) == 0;
    }

    int handle_;
    TRegion region_;
};

TZrDBF::TRegion TZrDBF::RegionOf(int recordNumber) const {
    if (LockMode == lmRecord && recordNumber > 0) return {kLockBase + RecordOffset(recordNumber), record_.size()};
    if (LockMode == lmTable || LockMode == lmRecord) return {kLockBase, 0xC0000000};
    return {0, LockMode == lmFile ? 0xFFFFFFFF : 0};
}

qint64 TZrDBF::RecordOffset(qint64 recordNumber) const {
    return headerLength_ + (recordNumber - 1) * record_.size();
}

void TZrDBF::Fail(const QString& reason) const {
    throw EFailure(file_.fileName() + reason);
}

void TZrDBF::CheckActive(bool mustBeOpen) const {
    if (Active() != mustBeOpen) throw EFailure(mustBeOpen ? "文件尚未打开" : "文件已经打开");
}

void TZrDBF::SetFileName(const QString& name) {
    CheckActive(false);
    file_.setFileName(name);
}

void TZrDBF::Open() {
    if (Active()) return;
    auto closeOnFailure = qScopeGuard([this] { Close(); });
    OpenFile();
    ReadLayout();
    if (recordCount_ > 0) Go(1);
    closeOnFailure.dismiss();
}

void TZrDBF::OpenFile() {
    const QIODevice::OpenMode access = ReadOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (!file_.open(access | QIODevice::ExistingOnly | QIODevice::Unbuffered)) Fail("无法打开：" + file_.errorString());
    if (flock(file_.handle(), (Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) Fail("无法打开：文件正被使用");
}

void TZrDBF::ReadLayout() {
    const QByteArray header = ReadHeader();
    recordCount_ = Get<quint32>(header, kRecordCountAt);
    headerLength_ = Get<quint16>(header, kHeaderLengthAt);
    record_.fill(' ', Get<quint16>(header, kRecordLengthAt));

    const int count = (headerLength_ - kBlockSize) / kBlockSize;
    if (count < 1 || count > kMaxFields) Fail("的字段个数无效");
    const int size = count * kBlockSize;
    const QByteArray descriptors = ReadAt(kBlockSize, size);
    if (descriptors.size() < size) Fail("的字段个数错误");

    int position = 1;  // the positions in the file are not relied on
    for (int at = 0; at < size; at += kBlockSize) {
        fields_.push_back({&record_, descriptors[at + kTypeAt], position, Get<quint8>(descriptors, at + kLengthAt)});
        position += fields_.back().Length;
    }
    if (record_.size() < position) Fail(kNotATable);
}

void TZrDBF::Close() {
    file_.close();
    fields_.clear();
    record_.clear();
    recNo_ = 0;
    bof_ = eof_ = true;
    appending_ = false;
}

const TField& TZrDBF::GetField(int index) const {
    CheckActive(true);
    return fields_.at(index);
}

QByteArray TZrDBF::ReadAt(qint64 offset, qint64 size) {
    return file_.seek(offset) ? file_.read(size) : QByteArray();
}

void TZrDBF::WriteAt(qint64 offset, const QByteArray& bytes) {
    if (ReadOnly || !file_.seek(offset) || file_.write(bytes) != bytes.size()) Fail("写入失败");
}

QByteArray TZrDBF::ReadHeader() {
    const TLock lock(*this, 0);
    QByteArray header = ReadAt(0, kBlockSize);
    if (header.size() < kBlockSize) Fail(kNotATable);
    return header;
}

void TZrDBF::RefreshRecordCount() {
    try {
        recordCount_ = Get<quint32>(ReadHeader(), kRecordCountAt);
    } catch (const EFailure&) {
        return;  // the count that was last read will do
    }
}

void TZrDBF::ReadRecord(int recordNumber) {
    const TLock lock(*this, recordNumber);
    const QByteArray record = ReadAt(RecordOffset(recordNumber), record_.size());
    if (record.size() < record_.size()) Fail("记录号超出范围(" + QString::number(recordNumber) + ')');
    record_ = record;
    recNo_ = recordNumber;
}

void TZrDBF::Go(int recordNumber) {
    const QScopedValueRollback mode(LockMode, NoReadLock ? lmNone : LockMode);
    CheckActive(true);
    if (recordCount_ == 0 || eof_ || recordNumber > recordCount_) RefreshRecordCount();

    const int wanted = std::max(recordNumber, 1);
    bof_ = recordNumber <= 0 || recordCount_ == 0;
    eof_ = wanted > recordCount_;
    if (!eof_) {
        ReadRecord(wanted);
    } else if (recordNumber > 0) {
        record_.fill(' ');
        recNo_ = recordNumber;
    }
}

void TZrDBF::Append() {
    CheckActive(true);
    appending_ = true;
    record_.fill(' ');
}

void TZrDBF::Post() {
    CheckActive(true);
    if (!std::exchange(appending_, false)) return;

    const TLock lock(*this, 0);
    QByteArray header = ReadAt(0, kBlockSize);  // another process may have appended meanwhile
    if (header.size() < kBlockSize) Fail(kNotATable);
    const qint64 count = qint64{Get<quint32>(header, kRecordCountAt)} + 1;
    WriteAt(RecordOffset(count), record_ + kEndOfFile);
    Put<quint32>(header, kRecordCountAt, count);
    WriteAt(0, header);
    recordCount_ = count;
    recNo_ = static_cast<int>(count);
}

}  // namespace vexa
