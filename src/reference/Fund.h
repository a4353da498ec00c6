#pragma once

#include "controls/IDEdit.h"
#include "frame/SysConfig.h"

namespace vexa {

struct TFundAccountInfo {
    int branch_no = 0;
    QString client_id;
    QString fund_account;
    QString fund_card;
    QChar main_flag;
    int risk_level = 0;
    int risk_enddate = 0;
    int client_group = 0;
    int room_code = 0;
    QChar asset_prop;  ///< '7' for a credit account
    QString fare_kind_str;
    int discount_model = 0;
    QString en_entrust_way;
    QString client_rights;
    QString restriction;  ///< holds 'Z' for a client who is barred from cross-branch service
    QChar profit_flag;
    int open_date = 0;
    int cancel_date = 0;
    QChar fundacct_status;  ///< '0' normal
    QChar product_flag;
    QString remark;
};

/// A client's fund account. Its fields keep the last answer when a request fails, so callers test the result.
class TFund {
public:
    /// Sends one request, for the system node.
    explicit TFund(TBusiForm& form);

    TBusiForm& Form;
    QString fund_account;
    int sysnode_id = 0;
    QString sysnode_version;
    QChar content_type;
    QString account_content;
    TFundAccountInfo AccountInfo;
    int SubsysNodeId = 0;
    QString SubsysNodeVersion;
    TSysConfigList ConfigList;

    /// Resolves what the operator typed, makes that client the window's current client and shows the client's
    /// notices. A failure leaves the window without a current client.
    bool QueryFundAccount(QChar way, const QString& exchange, const QString& bankNo, const QString& input,
                          QChar refacctType, bool showError);
    bool LoadAccountInfo(const QString& fundAccount, QChar refacctType, bool showError);
    /// Hands the client's fund accounts to the edit as its sub-accounts.
    bool LoadClientAccounts(TZr08IDEdit& edit, const QString& clientId, QChar refacctType);
    void LoadSysNode();

private:
    void MakeCurrentClient(int infoLevel);
    void ShowNotices(QChar refacctType);
};

}  // namespace vexa
