/*
 * Declares the record of a borrowed compact, the columns that list it, and the queries that lead
 * from a cash compact to its borrowed compacts and back. Both queries use the form they are given
 * for the call and its answer.
 */
#pragma once

#include "catalogue/CashInfo.h"
#include "controls/TableModel.h"

namespace vexa {

/// A borrowed refinancing compact, on which cash compacts stand.
struct TRefBcompact {
    // The numbers start at 0, so a new record has defined values before an answer is read into it.
    int init_date = 0;
    QChar refcompact_type;
    QString compact_id;
    QString orig_compact_id;
    QString csfc_compact_id;
    QString orig_csfccompact_id;
    int company_no = 0;
    int branch_no = 0;
    QString fund_account;
    QString client_id;
    QString stock_account;
    QString exchange_type;
    QString stock_code;
    QString stock_type;
    QChar ref_type;
    int ref_term = 0;
    double compact_amount = 0;
    double compact_balance = 0;
    double return_amount = 0;
    double return_balance = 0;
    double refconfirm_amount = 0;
    double refconfirm_balance = 0;
    int refconfirm_term = 0;
    double refconfirm_rate = 0;
    QChar refcompact_status;
    QString cbpconfer_id;
    double refbase_rate = 0;
    int valid_date = 0;
    int postpone_times = 0;
    int sum_postpone_days = 0;
    QChar postpone_status;
    QChar preend_status;
    int date_clear = 0;  ///< 0 while it is not cleared
};

using TRefBcompactList = TRecordList<TRefBcompact>;

TColumns<TRefBcompact> RefBcompactColumns(IDictionary* dict);

// A query that fails has shown why, and gives nothing.
std::optional<TRefBcompactList> QueryRefBcompacts(TBusiForm& form, const QString& cashCompactId);
// Takes a TRefBcompact's compact_id, not a cashcompact_id. Both are plain strings, so the compiler
// does not notice a mix-up.
std::optional<TVexaCashCompactList> QueryLinkedCashCompacts(TBusiForm& form, const QString& compactId);

}  // namespace vexa
