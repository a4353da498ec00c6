#pragma once

#include "reference/Fund.h"

namespace vexa {

struct TStkAccount {
    int branch_no = 0;
    QString stock_account;
    QString report_account;
    QChar exchange_type;
    QString fund_account;
    QChar main_flag;
    int ordinal = 0;
    QChar id_kind;
    QChar asset_prop;
    QString id_no;
    QString holder_name;
    QChar holder_kind;
    QChar holder_level;
    QChar report_level;
    QChar holder_status;
    QString holder_rights;
    QString holder_restriction;
    QChar regflag;
    QString seat_no;
    QChar bondreg;
    QString full_name;
};

using TStkAccoList = std::vector<TStkAccount>;

/// The stock holder accounts of a fund account.
class TRefStkHolder {
public:
    explicit TRefStkHolder(TBusiForm& form);

    TBusiForm& Form;
    TStkAccoList Accounts;
    TFund Fund;

    /// Refills `Accounts`; true also when there are none.
    bool LoadStkAccounts(const QString& fundAccount, QChar exchangeType, const QString& stockAccount, QChar mainFlag,
                         const QString& stockCode, QChar refacctType);
    /// Loads the main holder account on that exchange; empty when none comes back.
    QString MainStockAccount(const QString& fundAccount, QChar exchangeType);
};

}  // namespace vexa
