/*
 * Queries the stock holder accounts of a fund account and keeps them in Accounts. LoadStkAccounts
 * packs and sends the request, reads each row through HolderFields and drops the accounts with the
 * status kNotListed. MainStockAccount runs the same query for the main account, so it replaces
 * whatever list was loaded before.
 */
#include "reference/RefStkHolder.h"

namespace vexa {
namespace {

constexpr QChar kNotListed = u'3';

TAnswerFields HolderFields(TStkAccount& r) {
    return {FIELD(r, fund_account, 18),
            FIELD(r, stock_account, 15),
            FIELD(r, report_account, 15),
            FIELD(r, exchange_type),
            FIELD(r, ordinal),
            FIELD(r, id_kind),
            FIELD(r, id_no, 32),
            FIELD(r, full_name, 120),
            FIELD(r, holder_name, 60),
            FIELD(r, holder_kind),
            FIELD(r, holder_level),
            FIELD(r, report_level),
            FIELD(r, asset_prop),
            FIELD(r, holder_status),
            FIELD(r, main_flag),
            FIELD(r, regflag),
            FIELD(r, holder_rights, 16),
            FIELD(r, bondreg),
            FIELD(r, seat_no, 8),
            FIELD(r, holder_restriction, 64),
            FIELD(r, branch_no)};
}

}  // namespace

TRefStkHolder::TRefStkHolder(TBusiForm& form) : Form(form), Fund(form) {
    Fund.LoadSysNode();
}

bool TRefStkHolder::LoadStkAccounts(const QString& fundAccount, QChar exchangeType, const QString& stockAccount,
                                    QChar mainFlag, const QString& stockCode, QChar refacctType) {
    // Emptied before the request, so that a failure cannot leave the accounts of another client.
    Accounts.clear();
    Form.PackRequestHeader();
    TBiz2Packer& packer = Form.GetBiz2Packer();
    packer.SetValue("function_id", 156512);
    AddFields(packer, {Str("fund_account", 18, fundAccount), Str("exchange_type", 4, exchangeType),
                       Str("stock_account", 15, stockAccount), Str("stock_code", 6, stockCode),
                       Str("main_flag", 1, mainFlag), Int("request_num", 0), Str("refacct_type", 1, refacctType)});
    // Closes the request: all fields must be added before this, and the call comes after it.
    packer.EndPack();
    if (Form.CallService(156512, Form.GetCommonInfo().SysID, true, false, 0) != 0) return false;

    for (const auto& account : Form.Answer().ReadRecords<TStkAccount>(HolderFields)) {
        // Filtering happens after the call has succeeded, so a client whose accounts all have this
        // status gives true with an empty list.
        if (account->holder_status != kNotListed) Accounts.push_back(*account);
    }
    return true;
}

QString TRefStkHolder::MainStockAccount(const QString& fundAccount, QChar exchangeType) {
    // The result can be ignored, because a failed call leaves Accounts empty and so gives an empty
    // string below.
    LoadStkAccounts(fundAccount, exchangeType, {}, '1', {}, '0');
    return Accounts.empty() ? QString() : Accounts.front().stock_account;
}

}  // namespace vexa
