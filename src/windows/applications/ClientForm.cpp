/*
 * Turns an account entry into the client that a window serves. Entry passes two stages:
 * hedZrIDValidate resolves what was typed, then hedZrIDSubAccountValidate checks identity, details
 * and status. Only the end of the second stage sets client_, and any change or refusal drops it
 * again. Both stages pass the resolved account on in Fund->fund_account.
 */
#include "windows/applications/ClientForm.h"

#include "frame/ChnDialog.h"
#include "frame/Dictionaries.h"
#include "frame/Tools.h"
#include "identity/ClientProperty.h"
#include "identity/IdCardReader.h"
#include "identity/IdentityCheck.h"

namespace vexa {
namespace {

/// The business whose rights the identity check looks up.
constexpr int kBusinessFunction = 216704;

}  // namespace

// Must run before any other use of the entry, since hedZrID is null until then. The window keeps
// ownership of the edit.
void TClientForm::BindClientEntry(TZr08IDEdit& edit, TZr08SwitchLabel& label) {
    hedZrID = &edit;
    edit.SetLeadLabel(label);
    edit.OnValidate = [this] { return hedZrIDValidate(); };
    edit.OnSubAccountValidate = [this] { return hedZrIDSubAccountValidate(); };
    edit.OnReadCard = [this] { return ReadIdCard(*this); };
    edit.OnChange = edit.OnRefuse = [this] { DropClient(); };
}

void TClientForm::InitBusiForm() {
    TBusiForm::InitBusiForm();
    Fund.emplace(*this);
    ClientInfo.emplace(*this);
    StkHolder.emplace(*this);
}

void TClientForm::FormShow() {
    HostPage()->setPalette(palette());
}

std::unique_ptr<TModalForm> TClientForm::CreateClientProperty(QChar showMode) {
    return std::make_unique<TfrmClientProperty>(*this, showMode);
}

void TClientForm::FillCodes(TZr08ComboBox& combo, const QString& dictName, const QString& codes) const {
    combo.SetItems(SortItemsByNumericKey(FillDictItems(CommonInfo.Dictionary, dictName, codes)));
}

void TClientForm::DropClient() {
    // Reset first, so that the clearing below already finds no client.
    client_.reset();
    ClearClientContext();
    ClearClient();
}

void TClientForm::ResetClientEntry() {
    hedZrID->Reset();
    hedZrID->Focus();
}

bool TClientForm::ResolveAccount(QChar way, const QString& input) {
    return Fund->QueryFundAccount(way, hedZrID->GetExchange(), {}, input, '0', true);
}

bool TClientForm::hedZrIDValidate() {
    DropClient();
    ResetInput();
    // The window has been cleared by now, so an empty or unresolved entry also leaves nothing of
    // the previous client.
    if (hedZrID->IsEmpty() || !ResolveAccount(hedZrID->GetWay(), hedZrID->text())) return false;

    // A client ID may cover several accounts: the edit is given the client's ID and accounts here,
    // and the second stage resolves the chosen one.
    if (hedZrID->InputWay() == iwClientId) {
        if (!Fund->LoadAccountInfo(Fund->fund_account, '0', true)) return false;
        hedZrID->setText(Fund->AccountInfo.client_id);
        if (!Fund->LoadClientAccounts(*hedZrID, hedZrID->text(), '0')) return false;
    }
    return CheckIdCardEditInfo(*this, *hedZrID, *Fund);
}

bool TClientForm::hedZrIDSubAccountValidate() {
    if (hedZrID->IsEmpty() || !CheckClientIdentity(*this, hedZrID, kBusinessFunction, &*Fund, '0', " ", 0))
        return false;

    if (hedZrID->InputWay() == iwFundAccount) hedZrID->setText(Fund->fund_account);
    // The first stage resolved the client ID, so the chosen sub-account is resolved here to make
    // Fund->fund_account the right one.
    if (hedZrID->InputWay() == iwClientId && !ResolveAccount('1', hedZrID->SubAccount())) return false;

    // The order matters, because each step reads what the one before it loaded, and the first
    // failure ends the chain.
    const bool accepted = Fund->LoadAccountInfo(Fund->fund_account, '0', true) &&
                          ClientInfo->GetClientInfo(Fund->fund_account, Fund->AccountInfo.client_id, '0', true) &&
                          ClientInfo->GetClientDetail(Fund->fund_account, ClientInfo->client_id, '0', true) &&
                          CheckStatus(ClientInfo->client_status, "客户") &&
                          CheckStatus(Fund->AccountInfo.fundacct_status, "资产账号");
    if (!accepted) return false;

    // Set after all the checks and after setText, whose OnChange could drop the client.
    client_ = {Fund->fund_account, ClientInfo->client_id, ClientInfo->client_name, Fund->AccountInfo.branch_no};
    RunHandler(this, [this] { ShowClient(); });  // a list that cannot be loaded is no reason to refuse the client
    return true;
}

bool TClientForm::CheckStatus(QChar status, const QString& subject) {
    return status == '0' || RefuseWith("该客户的" + subject + "状态为:" +
                                       GetDictCaption(CommonInfo.Dictionary, "fundacct_status", status) + "!");
}

}  // namespace vexa
