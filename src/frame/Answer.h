#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "controls/RecordList.h"
#include "frame/Tables.h"
#include "host/Comm.h"

namespace vexa {

/// A variable that an answer field is read into. A character takes the text's first, or character 0.
struct TAnswerField {
    QString Name;
    std::variant<QString*, QChar*, int*, qint64*, double*> Target;
    int Width = 0;  ///< the GBK bytes that a text is cut to; 0 for no limit
};

using TAnswerFields = std::vector<TAnswerField>;

/// The member of `record` that is named like its answer field; a width may follow.
/// Its name is a QString literal, so that reading by it converts nothing.
#define FIELD(record, name, ...)                                        \
    ::vexa::TAnswerField {                                              \
        QStringLiteral(#name), &(record).name __VA_OPT__(, __VA_ARGS__) \
    }

/// The answer that a window's last request left in its reader. Reading a field that it lacks, or one that does not
/// convert, throws.
class TAnswer {
public:
    explicit TAnswer(TBiz2Unpacker& reader) : reader_(reader) {}

    int RowCount() const { return reader_.RecordCount(); }
    bool HasRow() const { return !reader_.Eof(); }

    // Of the current row, which is the first until the rows have been walked.
    QString Text(const QString& name) const;
    QChar Char(const QString& name) const;
    int Integer(const QString& name) const;
    void Read(const TAnswerFields& fields) const;

    /// For fields that older back offices lack: when any cannot be read, all become 0 or `blank`, and it gives false.
    bool ReadGuarded(const TAnswerFields& fields, const QString& blank = {}) const;

    void ForEachRow(const std::function<void()>& readRow) const;

    /// One new record for each row. `fieldsOf(record)` gives the record's TAnswerFields.
    template <class Record, class FieldsOf>
    TRecordList<Record> ReadRecords(FieldsOf fieldsOf) const {
        TRecordList<Record> records;
        ForEachRow([&] { Read(fieldsOf(*records.emplace_back(std::make_shared<Record>()))); });
        return records;
    }

private:
    TBiz2Unpacker& reader_;
};

}  // namespace vexa
