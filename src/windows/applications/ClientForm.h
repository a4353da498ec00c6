#pragma once

#include "catalogue/VexaApply.h"
#include "controls/ComboBox.h"
#include "controls/IDEdit.h"
#include "frame/SysArg.h"
#include "reference/ClientInfo.h"
#include "reference/RefStkHolder.h"

namespace vexa {

/// A window that serves one client, who is entered in its account-ID edit and checked there.
///
/// The window has a client from the moment the entry is accepted until the edit changes. `Fund` and `ClientInfo` can
/// hold a client who was refused or has gone, so whatever is filed or listed takes its client from `Client()`.
class TClientForm : public TBusiForm {
    Q_OBJECT

public:
    using TBusiForm::TBusiForm;

protected:
    struct TClient {
        QString fund_account;
        QString client_id;
        QString client_name;
        int branch_no = 0;
    };

    void InitBusiForm() override;
    void FormShow() override;
    std::unique_ptr<TModalForm> CreateClientProperty(QChar showMode) override;

    void BindClientEntry(TZr08IDEdit& edit, TZr08SwitchLabel& label);
    bool HasClient() const { return client_.has_value(); }
    /// All empty while there is none.
    TClient Client() const { return client_.value_or(TClient()); }
    bool HasAccountText() const { return !hedZrID->text().isEmpty(); }
    void ResetClientEntry();
    /// Fills a combo with these codes of a dictionary, in numeric order.
    void FillCodes(TZr08ComboBox& combo, const QString& dictName, const QString& codes) const;

    /// Clears the entry area. Every client entry begins with it.
    virtual void ResetInput() = 0;
    /// Loads what the window shows of a client who has just been accepted.
    virtual void ShowClient() {}
    /// Takes away what the window shows of a client.
    virtual void ClearClient() = 0;

    // Created at start-up, since some of them send requests.
    std::optional<TFund> Fund;
    std::optional<TClientInfo> ClientInfo;
    std::optional<TRefStkHolder> StkHolder;
    TSysArg SysArg{*this};
    TSysConfigList SysConfig{*this};
    TVexaApply VexaApply{*this};
    int InitDate = 0;

private:
    bool hedZrIDValidate();
    bool hedZrIDSubAccountValidate();
    bool ResolveAccount(QChar way, const QString& input);
    bool CheckStatus(QChar status, const QString& subject);
    void DropClient();

    TZr08IDEdit* hedZrID = nullptr;
    std::optional<TClient> client_;
};

}  // namespace vexa
