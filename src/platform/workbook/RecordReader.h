#pragma once

#include "platform/workbook/Bytes.h"

namespace vexa::workbook {

enum class TRecord : quint16 {
    Formula = 0x0006,
    End = 0x000A,
    Password = 0x002F,
    Continue = 0x003C,
    CodePage = 0x0042,
    Sheet = 0x0085,
    PackedNumbers = 0x00BD,
    RichLabel = 0x00D6,
    SharedStrings = 0x00FC,
    SharedLabel = 0x00FD,
    Number = 0x0203,
    Label = 0x0204,
    TruthOrError = 0x0205,
    FormulaText = 0x0207,
    Array = 0x0221,
    Table = 0x0236,
    PackedNumber = 0x027E,
    SharedFormula = 0x04BC,
    Begin = 0x0809,
};

/// Reads BIFF5 and BIFF8 records. What is too long for one record is read on from the Continue records after it.
/// Throws EWorkbookError.
class TRecordReader {
public:
    explicit TRecordReader(QByteArrayView stream) : stream_(stream) {}

    TRecord Next();

    /// Whether the record, with its continuations, has been read to its end.
    bool AtEnd() const;
    qsizetype BytesLeft() const { return body_.size(); }

    template <class T>
    T Read() {
        if (body_.empty()) Continue();
        return NumberAt<T>(TakeBytes(body_, sizeof(T)), 0);
    }

    /// A BIFF8 text with its length before it. Its formatting and phonetic runs are skipped.
    QString ReadString();
    QByteArray ReadBytes(qsizetype size);
    void Skip(qint64 size);

private:
    void Continue();

    QByteArrayView stream_;  ///< what follows this record
    QByteArrayView body_;    ///< what is left of it
};

}  // namespace vexa::workbook
