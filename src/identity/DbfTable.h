#pragma once

#include <QFile>
#include <QStringList>

#include <vector>

// Tables in the dBase III file layout, with texts in GBK.

namespace vexa {

/// Creates an empty table from lines "name|type|length|decimals". An existing file is left as it is, and gives true.
bool CreateDbfFile(const QString& fileName, const QStringList& fields);

/// One field of a table's record buffer.
struct TField {
    QByteArray* Buffer;
    char Type;
    int Position;
    int Length;

    /// Cut to the field's length; numbers are aligned right, all else left.
    void SetAsString(const QString& value) const;
    void SetAsInteger(int value) const { SetAsString(QString::number(value)); }
};

/// A table that several processes may share: every read and write holds a lock on its region. Failures throw EFailure.
class TZrDBF {
public:
    enum TLockMode { lmTable, lmRecord, lmFile, lmNone };

    bool Exclusive = false;
    bool ReadOnly = false;
    bool NoReadLock = false;
    TLockMode LockMode = lmTable;
    int LockTimeout = 4000;  ///< milliseconds

    void SetFileName(const QString& name);
    void Open();
    void Close();

    bool Active() const { return file_.isOpen(); }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    const TField& GetField(int index) const;

    /// Counted from 1; 0 while the table is closed.
    int RecNo() const { return recNo_; }
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    void Go(int recordNumber);

    /// Begins a blank record, which Post writes.
    void Append();
    void Post();

private:
    struct TRegion {
        qint64 Offset;
        qint64 Length;
    };
    class TLock;

    [[noreturn]] void Fail(const QString& reason) const;
    void CheckActive(bool mustBeOpen) const;
    void OpenFile();
    void ReadLayout();
    QByteArray ReadAt(qint64 offset, qint64 size);
    void WriteAt(qint64 offset, const QByteArray& bytes);
    QByteArray ReadHeader();
    void RefreshRecordCount();
    void ReadRecord(int recordNumber);
    qint64 RecordOffset(qint64 recordNumber) const;
    /// Record number 0 stands for the whole table.
    TRegion RegionOf(int recordNumber) const;

    QFile file_;
    std::vector<TField> fields_;
    QByteArray record_;
    qint64 recordCount_ = 0;
    int headerLength_ = 0;
    int recNo_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    bool appending_ = false;
};

}  // namespace vexa
