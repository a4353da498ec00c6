/*
 * Sends cash compacts to the back office in batches, to be returned or postponed, and sorts the
 * outcomes into the caller's result lists. Submit does the work common to both, while a
 * TCompactBatch supplies the function number, the packing of a row, its description and the
 * reading of its outcome. Packing a row adds its description to AllList, a refusal goes to
 * FailList, and a return that moved less or more than was asked goes to PartList. The lists are
 * added to as they come, without being emptied at the start.
 */
#include "windows/compacts/CompactBatch.h"

#include <cmath>

#include "platform/Numbers.h"
#include "windows/Batch.h"

namespace vexa {
namespace {

constexpr int kReturn = 215663;
constexpr int kPostpone = 215662;

/// One row of an answer. An extension's has only the first three fields.
struct TOutcome {
    QString cashcompact_id;
    int error_no = 0;
    QString error_info;
    double occur_balance = 0;  ///< as asked; the "_t" fields say what was transferred, with either sign
    double occur_balance_t = 0;
    double occur_amount = 0;
    double occur_amount_t = 0;
};

/// What sets the two batches apart.
struct TCompactBatch {
    int FunctionId;
    const char* IdCaption;  ///< in a failure line
    // This and RequestLine are std::function because those of a postponement capture its terms;
    // the plain pointers below take functions without captures.
    std::function<TFields(const TVexaCashCompact&)> PackRow;
    std::function<QString(const TVexaCashCompact&)> RequestLine;
    TAnswerFields (*OutcomeFields)(TOutcome&);
    // Null when an accepted row needs no note, as with postponements.
    void (*NoteAccepted)(const TOutcome&, TResultLists&) = nullptr;
};

/// "name= value， name= value"
QString Describe(const std::vector<std::pair<const char*, QString>>& values) {
    QStringList parts;
    // The brackets make the first addition one with a QString; two plain C strings cannot be
    // added.
    for (const auto& [name, value] : values) parts << name + ("= " + value);
    return parts.join("， ");
}

// The callbacks below refer to the arguments and locals of this call, so they must not be used
// after it returns. The result is that of SubmitBatch, handed on unchanged.
bool Submit(TBusiForm& form, const TVexaCashCompactList& compacts, const TCompactBatch& batch, TResultLists& results) {
    const auto noteFailure = [&](const QString& id, const QString& errorNo, const QString& errorInfo) {
        results.FailList << Describe({{batch.IdCaption, id}, {"错误号", errorNo}, {"错误信息", errorInfo}});
    };
    const auto packRow = [&](size_t row) {
        // Written while the row is being packed, before its outcome is known, so AllList tells
        // what was requested and not what succeeded.
        results.AllList << batch.RequestLine(*compacts[row]);
        return batch.PackRow(*compacts[row]);
    };
    const auto readAnswer = [&](const TAnswer& answer) {
        // An answer can refuse some rows and accept others, so each outcome is judged by its own
        // error number. The compact is named by the id in the answer, not by its position in the
        // request.
        for (const auto& outcome : answer.ReadRecords<TOutcome>(batch.OutcomeFields)) {
            if (outcome->error_no != 0) {
                noteFailure(outcome->cashcompact_id, QString::number(outcome->error_no), outcome->error_info);
            } else if (batch.NoteAccepted) {
                batch.NoteAccepted(*outcome, results);
            }
        }
    };
    const auto rowFailed = [&](size_t row, const std::optional<TServiceError>& error) {
        // Without a service error nobody knows what became of the row. It is listed as a failure
        // with the number -1 and a text saying that the outcome is unknown, which is not the same
        // as a refusal.
        const TServiceError reason = error.value_or(TServiceError{"-1", kOutcomeUnknown});
        noteFailure(compacts[row]->cashcompact_id, reason.error_no, reason.error_info);
    };
    return SubmitBatch(form, {.FunctionId = batch.FunctionId,
                              .Timeout = 50000,
                              .GroupSizes = {5, 10, 50},
                              .RowCount = compacts.size(),
                              .PackRow = packRow,
                              .ReadAnswer = readAnswer,
                              .RowFailed = rowFailed});
}

TAnswerFields PostponeOutcomeFields(TOutcome& r) {
    return {FIELD(r, cashcompact_id), FIELD(r, error_no), FIELD(r, error_info)};
}

TAnswerFields ReturnOutcomeFields(TOutcome& r) {
    // Adds the asked and the transferred figures, which NoteReturned compares, to the three fields
    // that both answers share.
    return PostponeOutcomeFields(r) + TAnswerFields{FIELD(r, occur_balance), FIELD(r, occur_balance_t),
                                                    FIELD(r, occur_amount), FIELD(r, occur_amount_t)};
}

TFields PackReturnRow(const TVexaCashCompact& c) {
    return {
        Str("finance_type", 1, c.finance_type),
        Str("exchange_type", 4, c.exchange_type),
        Str("stock_code", 6, c.stock_code),
        Float("occur_balance", 2, c.occur_balance),
        Float("occur_amount", 2, c.occur_amount),
        Str("fund_account", 18, c.fund_account),
        Int("vexa_term", c.vexa_term),
        Str("vexasrcgroup_id", 32, c.vexasrcgroup_id),
        Str("cashcompact_id", 32, c.cashcompact_id),
        Float("real_buy_amount", 2, c.real_buy_amount),
    };
}

QString ReturnLine(const TVexaCashCompact& c) {
    const QString compact = Describe({{"头寸合约编号", c.cashcompact_id}, {"来源组编号", c.vexasrcgroup_id}});
    // Funds are described by money, anything else by stock code and quantity. Returning 100 in
    // funds ends in "归还金额= 100.00]".
    const QString returned =
        c.finance_type == kFunds
            ? Describe({{"归还金额", FormatFloat("0.00", c.occur_balance)}})
            : Describe({{"证券代码", c.stock_code}, {"归还数量", FormatFloat("0", c.occur_amount)}});
    return "归还申请[" + compact + "， " + returned + "]";
}

void NoteReturned(const TOutcome& r, TResultLists& results) {
    // So that a batch which goes through in full has nothing to report.
    results.AllList.clear();

    const auto compare = [&](const char* askedName, double asked, const char* doneName, double done,
                             const char* format) {
        // Asking 1000 and getting -1000 is a full return and adds nothing. Getting -600 adds a
        // line with 1000.00 asked and 600.00 done.
        if (asked == std::abs(done)) return;
        results.PartList << Describe({{"头寸合约编号", r.cashcompact_id},
                                      {askedName, FormatFloat(format, asked)},
                                      {doneName, FormatFloat(format, std::abs(done))}});
    };
    // Money and quantity are compared separately, so one compact can add two lines. Fields that
    // stay at 0 on both sides add none.
    compare("预归还金额", r.occur_balance, "实际归还金额", r.occur_balance_t, "0.00");
    compare("划拨数量", r.occur_amount, "实际划拨数量", r.occur_amount_t, "0");
}

int DelayDays(const TVexaCashCompact& compact, const TPostponeTerms& terms) {
    // Imported compacts each bring their own number of days; otherwise one number from the terms
    // holds for the whole batch.
    return terms.Imported ? compact.delay_days : terms.Days;
}

// Despite its name, "delay_date" carries a number of days, the same one that PostponeLine shows.
// "action_in" tells the back office whether the days came from an import.
TFields PackPostponeRow(const TVexaCashCompact& c, const TPostponeTerms& terms) {
    return {
        Int("valid_date", c.valid_date),
        Float("vexaoccuped_rate", 8, c.vexaoccuped_rate),
        Float("vexapreend_rate", 8, c.vexapreend_rate),
        Str("cashcompact_id", 32, c.cashcompact_id),
        Str("fund_account", 18, c.fund_account),
        Str("client_id", 18, c.client_id),
        Float("occuped_integral", 2, c.occuped_integral),
        Str("finance_type", 1, c.finance_type),
        Str("exchange_type", 4, c.exchange_type),
        Str("stock_type", 4, c.stock_type),
        Str("stock_code", 6, c.stock_code),
        Str("stock_account", 20, c.stock_account),
        Str("vexasrcgroup_id", 32, c.vexasrcgroup_id),
        Int("delay_date", DelayDays(c, terms)),
        Int("vexa_term", c.vexa_term),
        Float("compact_balance", 2, c.compact_balance),
        Float("compact_amount", 2, c.compact_amount),
        Float("return_balance", 2, c.return_balance),
        Float("return_amount", 2, c.return_amount),
        Int("interest_end_date", c.interest_end_date),
        Int("create_date", c.create_date),
        Int("action_in", terms.Imported ? 1 : 0),
        Float("vexaapply_rate", 8, terms.Rate),
        Float("entrust_amount", 2, terms.Amount),
    };
}

QString PostponeLine(const TVexaCashCompact& c, const TPostponeTerms& terms) {
    QString text = Describe({{"头寸合约编号", c.cashcompact_id}, {"展期天数", QString::number(DelayDays(c, terms))}});
    // The rate is named only when the terms were not imported; 0.05 then reads 0.0500.
    if (!terms.Imported) text += "， 展期利率= " + FormatFloat("0.0000", terms.Rate);
    return "组合合约展期[" + text + "]";
}

}  // namespace

bool SubmitReturnRows(TBusiForm& form, const TVexaCashCompactList& compacts, TResultLists& results) {
    // NoteReturned is what makes a return report partial transfers and drop its request lines.
    const TCompactBatch batch{kReturn, "头寸合约编号", PackReturnRow, ReturnLine, ReturnOutcomeFields, NoteReturned};
    return Submit(form, compacts, batch, results);
}

bool SubmitPostponeRows(TBusiForm& form, const TVexaCashCompactList& compacts, const TPostponeTerms& terms,
                        TResultLists& results) {
    // Binds the terms by reference, which is sound because they outlive the call to Submit.
    const auto packRow = [&](const TVexaCashCompact& compact) { return PackPostponeRow(compact, terms); };
    const auto line = [&](const TVexaCashCompact& compact) { return PostponeLine(compact, terms); };
    // With no NoteAccepted given, the request lines stay in AllList even when the rows are
    // accepted.
    return Submit(form, compacts, {kPostpone, "合约编号", packRow, line, PostponeOutcomeFields}, results);
}

}  // namespace vexa
