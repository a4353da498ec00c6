#pragma once

#include "frame/BusiForm.h"

namespace vexa {

struct TStockQuote {
    double exchange_index = 0;
    double last_price = 0;
    double open_price = 0;
    double close_price = 0;
    double high_price = 0;
    double low_price = 0;
    double business_balance = 0;
    qint64 business_amount = 0;
    double stock_interest = 0;
    double buy_price1 = 0, buy_price2 = 0, buy_price3 = 0, buy_price4 = 0, buy_price5 = 0;
    double sale_price1 = 0, sale_price2 = 0, sale_price3 = 0, sale_price4 = 0, sale_price5 = 0;
    qint64 buy_amount1 = 0, buy_amount2 = 0, buy_amount3 = 0, buy_amount4 = 0, buy_amount5 = 0;
    qint64 sale_amount1 = 0, sale_amount2 = 0, sale_amount3 = 0, sale_amount4 = 0, sale_amount5 = 0;
};

/// The trading status of a security, and its quotation.
class TRefMargin {
public:
    /// Sends one request, for the system node.
    TRefMargin(TBusiForm& form, QChar kind);

    TBusiForm& Form;
    QChar Kind;

    // Sent with the check.
    QString client_id;
    QChar entrust_type;
    QString entrust_prop;
    QChar entrust_bs;
    int branch_no = 0;
    QString other_code;
    QChar exchange_type;  ///< and replaced by its answer

    // As the last successful check answered.
    QString stock_account;
    QString stock_code;
    QString stock_name;
    QChar stock_type;
    QChar stkcode_status;  ///< '0' normal, '1' suspended
    QChar fund_direction;
    QChar stock_direction;
    double up_price = 0;
    double down_price = 0;
    int price_step = 0;
    double default_price = 0;
    double par_value = 0;
    QChar money_type;
    int store_unit = 0;
    int report_unit = 0;
    int notice_no = 0;

    int SysNodeId = 3;
    TStockQuote Quote;

    /// The first character of `options` is '1' to fetch the quotation too; the second is '1' to keep `exchange_type`.
    bool CheckStockCode(const QString& stockCode, const QString& options);
    bool QueryQuote();
    void ClearQuote() { Quote = {.stock_interest = Quote.stock_interest}; }
    void LoadSysNode();
};

}  // namespace vexa
