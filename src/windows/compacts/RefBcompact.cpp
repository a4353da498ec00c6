/*
 * Reads borrowed refinancing compacts and lays out the list that shows them. The two queries
 * follow the link between these and cash compacts, one in each direction. Both put their criteria
 * into the form's field list, call a numbered function and read the form's answer, so the form
 * carries the request as well as the result.
 */
#include "windows/compacts/RefBcompact.h"

#include "catalogue/Catalogue.h"
#include "frame/Columns.h"

namespace vexa {
namespace {

// Names the members that ReadRecords fills from an answer. A member added to TRefBcompact stays at
// its default until it is listed here as well.
TAnswerFields RefBcompactFields(TRefBcompact& r) {
    return {FIELD(r, init_date),          FIELD(r, refcompact_type), FIELD(r, compact_id),
            FIELD(r, orig_compact_id),    FIELD(r, csfc_compact_id), FIELD(r, orig_csfccompact_id),
            FIELD(r, company_no),         FIELD(r, branch_no),       FIELD(r, fund_account),
            FIELD(r, client_id),          FIELD(r, stock_account),   FIELD(r, exchange_type),
            FIELD(r, stock_code),         FIELD(r, stock_type),      FIELD(r, ref_type),
            FIELD(r, ref_term),           FIELD(r, compact_amount),  FIELD(r, compact_balance),
            FIELD(r, return_amount),      FIELD(r, return_balance),  FIELD(r, refconfirm_amount),
            FIELD(r, refconfirm_balance), FIELD(r, refconfirm_term), FIELD(r, refconfirm_rate),
            FIELD(r, refcompact_status),  FIELD(r, cbpconfer_id),    FIELD(r, refbase_rate),
            FIELD(r, valid_date),         FIELD(r, postpone_times),  FIELD(r, sum_postpone_days),
            FIELD(r, postpone_status),    FIELD(r, preend_status),   FIELD(r, date_clear)};
}

}  // namespace

// Shows what RefBcompactFields reads, except stock_account and date_clear, which have no column.
// Coded fields are given the dictionary entry of the same name.
TColumns<TRefBcompact> RefBcompactColumns(IDictionary* dict) {
    using TRow = TRefBcompact;
    return {
        DictColumn("券商编号", &TRow::company_no, dict, "company_no"),
        NumberColumn("分支机构", &TRow::branch_no),
        TextColumn("合约编号", &TRow::compact_id),
        TextColumn("原合约编号", &TRow::orig_compact_id),
        NumberColumn("交易日期", &TRow::init_date),
        TextColumn("资产账户", &TRow::fund_account),
        TextColumn("客户编号", &TRow::client_id),
        DictColumn("转融通合约类型", &TRow::refcompact_type, dict, "refcompact_type"),
        DictColumn("转融通业务类别", &TRow::ref_type, dict, "ref_type"),
        DictColumn("合约状态", &TRow::refcompact_status, dict, "refcompact_status"),
        NumberColumn("期限天数", &TRow::ref_term),
        TextColumn("证金合约编号", &TRow::csfc_compact_id),
        TextColumn("原证金合约编号", &TRow::orig_csfccompact_id),
        DictColumn("交易类别", &TRow::exchange_type, dict, "exchange_type"),
        TextColumn("证券代码", &TRow::stock_code),
        DictColumn("证券类别", &TRow::stock_type, dict, "stock_type"),
        NumberColumn("合约金额", &TRow::compact_balance),
        NumberColumn("合约数量", &TRow::compact_amount),
        NumberColumn("返还金额", &TRow::return_balance),
        NumberColumn("返还数量", &TRow::return_amount),
        NumberColumn("有效日期", &TRow::valid_date),
        NumberColumn("展期次数", &TRow::postpone_times),
        NumberColumn("累计展期天数", &TRow::sum_postpone_days),
        DictColumn("展期状态", &TRow::postpone_status, dict, "postpone_status"),
        TextColumn("约定号", &TRow::cbpconfer_id),
        NumberColumn("基准利率", &TRow::refbase_rate),
        NumberColumn("展期确认数量", &TRow::refconfirm_amount),
        NumberColumn("展期确认金额", &TRow::refconfirm_balance),
        NumberColumn("展期确认期限", &TRow::refconfirm_term),
        NumberColumn("展期确认利率", &TRow::refconfirm_rate),
        DictColumn("提前了结状态", &TRow::preend_status, dict, "preend_status"),
    };
}

// Goes from a cash compact to the borrowed compacts behind it. A failed call gives nullopt, which
// callers must tell apart from a list without records, the sign of a call that succeeded but found
// nothing.
std::optional<TRefBcompactList> QueryRefBcompacts(TBusiForm& form, const QString& cashCompactId) {
    form.ResetFieldList({{"cashcompact_id", cashCompactId}});
    if (CallPubFunc(form, 215853, true) != 0) return std::nullopt;
    return form.Answer().ReadRecords<TRefBcompact>(RefBcompactFields);
}

// The opposite direction: takes the id of a borrowed compact and gives cash compacts. Its records
// are of the other type, so ReadCashCompacts reads them instead of the field list above.
std::optional<TVexaCashCompactList> QueryLinkedCashCompacts(TBusiForm& form, const QString& compactId) {
    form.ResetFieldList({{"compact_id", compactId}, {"action_in", 1}});
    if (CallPubFunc(form, 215850, true) != 0) return std::nullopt;
    return ReadCashCompacts(form.Answer());
}

}  // namespace vexa
