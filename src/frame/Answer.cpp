/*
 * Turns named fields of the reader's current row into Qt values, singly or through a list of typed
 * targets. The pointer type held in a target's variant picks the TAssign overload, and so the
 * conversion. Rows are walked by moving the shared reader itself, so after ForEachRow the single
 * reads no longer see the first row.
 */
#include "frame/Answer.h"

#include "frame/Tools.h"
#include "platform/Gbk.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

// Value is only referenced, so the visitor must not outlive the expression that creates it.
struct TAssign {
    const QVariant& Value;
    int Width;

    void operator()(QString* text) const {
        *text = Width > 0 ? CutToGbkLength(VarToCStr(Value), Width) : VarToCStr(Value);
    }
    void operator()(QChar* code) const { *code = StrToChar(VarToStr(Value)); }
    void operator()(int* number) const { *number = VarToInt(Value); }
    void operator()(qint64* number) const { *number = VarToInt64(Value); }
    void operator()(double* number) const { *number = VarToFloat(Value); }
};

}  // namespace

QString TAnswer::Text(const QString& name) const {
    return VarToCStr(reader_.FieldByName(name));
}

QChar TAnswer::Char(const QString& name) const {
    return StrToChar(Text(name));
}

int TAnswer::Integer(const QString& name) const {
    return VarToInt(reader_.FieldByName(name));
}

void TAnswer::Read(const TAnswerFields& fields) const {
    for (const TAnswerField& field : fields) {
        std::visit(TAssign{reader_.FieldByName(field.Name), field.Width}, field.Target);
    }
}

bool TAnswer::ReadGuarded(const TAnswerFields& fields, const QString& blank) const {
    try {
        Read(fields);
        return true;
    } catch (const std::runtime_error&) {
        // Read may have filled some targets before it threw, so the whole list is overwritten.
        for (const TAnswerField& field : fields) std::visit(TAssign{blank, field.Width}, field.Target);
        return false;
    }
}

void TAnswer::ForEachRow(const std::function<void()>& readRow) const {
    for (reader_.First(); !reader_.Eof(); reader_.Next()) readRow();
}

}  // namespace vexa
