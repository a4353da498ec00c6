#include "identity/IdentityCheck.h"

#include <algorithm>
#include <optional>

#include "frame/Dictionaries.h"
#include "frame/Tools.h"
#include "identity/IdentityDialog.h"
#include "identity/RightsQueries.h"
#include "reference/ClientInfo.h"

namespace vexa {
namespace {

// Configuration numbers.
constexpr int kServiceName = 1400;
constexpr int kCrossBranchByRight = 1402;
constexpr int kCardAndTradePassword = 1403;
constexpr int kAgreementRequired = 1405;

constexpr const char* kDefaultServiceName = "Pelmora";
constexpr std::array kPasswordClassMenus{140216, 140217, 140901, 140902};

bool Refuse(const QString& text) {
    ShowMessageBox(text, "警告", kIconWarning);
    return false;
}

/// One check, from the client's account to the verdict.
class TIdentityCheck {
public:
    TIdentityCheck(TBusiForm& form, int functionId)
        : form_(form),
          info_(form.GetCommonInfo()),
          functionId_(functionId),
          dialog_(form, state_),
          client_(form),
          config_(form) {}

    bool TakeClientFromEdit(const TZr08IDEdit& edit, TFund& fund);
    bool TakeClient(const QString& account, int branch);
    bool Decide(const TZr08IDEdit* edit, QChar refAcctType, int branch);

private:
    /// Nothing when the operator's branches do not settle it.
    std::optional<bool> DecideByBranchList();
    bool HoldsMenuRight();

    void LoadServiceName();
    std::optional<QChar> ReadSwitch(int configNo);
    QChar KeptSwitch(int configNo, QChar& kept, QChar failed);
    void ChoosePassword(int branch);
    bool LoadClient(QChar refAcctType);
    bool CheckPasswordClassMenu();
    bool CheckCrossBranchRight();
    bool CheckCrossBranchService();
    bool VerifyInDialog();

    QString NotAllowed(const QString& reason) const { return reason + "不允许" + serviceName_ + "！"; }

    TBusiForm& form_;
    const TRCommonInfo& info_;
    int functionId_;
    TIdentityState state_;
    TframeQPASS dialog_;
    TClientInfo client_;
    TSysConfigList config_;
    QString account_;
    int clientBranch_ = 0;
    QString serviceName_;
};

bool TIdentityCheck::TakeClientFromEdit(const TZr08IDEdit& edit, TFund& fund) {
    if (edit.HasSubAccounts() && !fund.QueryFundAccount('1', edit.GetExchange(), {}, edit.SubAccount(), '0', true)) {
        return false;
    }
    account_ = fund.fund_account;
    clientBranch_ = fund.AccountInfo.branch_no;
    return true;
}

bool TIdentityCheck::TakeClient(const QString& account, int branch) {
    account_ = account.trimmed();
    clientBranch_ = branch;
    if (branch != 0 || IsBlank(account_)) return true;

    TFund fund(form_);
    if (!fund.QueryFundAccount('1', "1", {}, account_, '0', true)) return false;
    clientBranch_ = fund.AccountInfo.branch_no;
    return true;
}

bool TIdentityCheck::Decide(const TZr08IDEdit* edit, QChar refAcctType, int branch) {
    if (IsBlank(account_)) return Refuse("未取到客户资产账号，不允许操作！");
    if (const std::optional<bool> verdict = DecideByBranchList()) return *verdict;

    LoadServiceName();
    if (KeptSwitch(kCrossBranchByRight, IdentityCache.CrossBranchByRight, '0') == '1') return CheckCrossBranchRight();

    ChoosePassword(branch);
    if (edit && IsCardNumber(edit->IdCard().IdNo)) dialog_.TakeCard(ToCardData(edit->IdCard()));
    return LoadClient(refAcctType) &&
           CheckTransBranchAgreement(form_, state_.CheckClientId,
                                     ReadSwitch(kAgreementRequired).value_or('1') == '1') &&
           CheckPasswordClassMenu() && CheckCrossBranchService() && VerifyInDialog();
}

std::optional<bool> TIdentityCheck::DecideByBranchList() {
    const QString branch = QString::number(clientBranch_);
    if (!GetBranchListText(info_.BranchList).split(',').contains(branch)) return std::nullopt;
    if (clientBranch_ == info_.BranchNo) return true;

    if (!IsCrossBranchFunction(form_, functionId_)) {
        if (GetFuncBusiType(form_, functionId_).value_or('0') != '0') return true;
        return HoldsMenuRight() || Refuse("该操作员没有[" + branch + "]营业部此菜单操作权限！");
    }
    const std::optional<bool> sameZone = IsSameZone(form_, clientBranch_);
    if (sameZone && (!*sameZone || HoldsMenuRight())) return true;
    return std::nullopt;
}

bool TIdentityCheck::HoldsMenuRight() {
    return HasMenuRight(form_, info_.MenuID, functionId_) || HasBranchMenuRight(form_, info_.MenuID, functionId_);
}

void TIdentityCheck::LoadServiceName() {
    QString& kept = IdentityCache.ServiceName;
    if (IsBlank(kept) && !config_.GetStrConfig(kServiceName, kept)) kept = kDefaultServiceName;
    serviceName_ = IsBlank(kept) ? kDefaultServiceName : kept;
}

/// Nothing when the switch could not be read. The caller then takes the stricter rule: a passing fault of the back
/// office must not let through a client whom the rule refuses.
std::optional<QChar> TIdentityCheck::ReadSwitch(int configNo) {
    QChar value;
    if (!config_.GetCharConfig(configNo, value)) return std::nullopt;
    return value;
}

/// A failed read is kept by no one, so that it does not set the rule for the module's life.
QChar TIdentityCheck::KeptSwitch(int configNo, QChar& kept, QChar failed) {
    if (!IsBlank(kept)) return kept;
    const std::optional<QChar> read = ReadSwitch(configNo);
    if (read) kept = *read;
    return read.value_or(failed);
}

void TIdentityCheck::ChoosePassword(int branch) {
    state_.CardAndTradePassword = KeptSwitch(kCardAndTradePassword, IdentityCache.CardAndTradePassword, '1');
    const bool alwaysTradePassword = state_.CardAndTradePassword == '1';
    if (info_.ClientBranchNo != 0) branch = info_.ClientBranchNo;
    const QChar type(FunctionsQuery(info_.Functions, functionId_, info_.OperCode, branch));
    state_.PasswordNeeded = alwaysTradePassword || type != '0';
    state_.PasswordType = alwaysTradePassword || type == '0' ? '2' : type;
}

bool TIdentityCheck::LoadClient(QChar refAcctType) {
    if (!client_.GetClientInfo(account_, {}, refAcctType, false)) return Refuse("客户信息获取失败！");
    state_.IsOrganClient = client_.organ_flag == '1' || client_.organ_flag == '3';
    if (state_.IsOrganClient && client_.GetOrganDetail(account_, {}, '0', true)) {
        state_.OrganCode = client_.OrganInfo.organ_code;
        state_.BusinessLicence = client_.OrganInfo.business_licence;
    }
    state_.PhotoReady = dialog_.IsPhotoExempt(client_.organ_flag);
    state_.CheckClientId = client_.client_id;
    return true;
}

bool TIdentityCheck::CheckPasswordClassMenu() {
    state_.PasswordClassMenu = std::ranges::count(kPasswordClassMenus, info_.MenuID) > 0;
    if (!state_.PasswordClassMenu || state_.IsOrganClient || client_.id_kind == kResidentIdCard) return true;
    ShowMessageBox(NotAllowed("个人户非身份证开户，密码类菜单"), "提示", kIconInformation);
    return false;
}

bool TIdentityCheck::CheckCrossBranchRight() {
    return HasCrossBranchRight(form_, info_.BranchNo) || Refuse("该操作员没有" + serviceName_ + "权限！");
}

bool TIdentityCheck::CheckCrossBranchService() {
    if (!IsCrossBranchFunction(form_, functionId_)) {
        return Refuse(NotAllowed("该业务[function_id:" + QString::number(functionId_) + ']'));
    }
    if (!CheckMenuFunctions(form_, serviceName_)) return false;
    if (!IsSameZone(form_, clientBranch_).value_or(false)) {
        return Refuse(NotAllowed("客户与操作员所属营业部不在一个区域，"));
    }
    if (!CheckCrossBranchRight() || !dialog_.Fund.LoadAccountInfo(account_, '0', true)) return false;
    return !IsClientForbidden(dialog_.Fund.AccountInfo.restriction) || Refuse("该客户禁止" + serviceName_ + "！");
}

bool TIdentityCheck::VerifyInDialog() {
    TOpenScanList& images = dialog_.ScanList.emplace(form_);
    QString cacheId;
    if (!images.GetImageCacheId(client_.client_id, cacheId)) return false;
    images.SetScanParams(cacheId, client_.client_id, info_.BranchNo);

    state_.HeadPhotoImageNo = client_.organ_flag == '0' ? "80" : "81";
    state_.CheckFundAccount = account_;
    dialog_.Client = {
        .client_id = client_.client_id,
        .branch_no = client_.branch_no,
        .id_no = client_.id_kind == kResidentIdCard ? IdNo15To18(client_.id_no) : client_.id_no,
        .full_name = client_.full_name,
        .id_kind = client_.id_kind,
        .id_enddate = client_.id_enddate,
    };
    dialog_.ShowModal();
    return state_.VerifyState == vsVerified && state_.PhotoReady;
}

bool UploadEditIdCardInfo(TBusiForm& form, const TZr08IDEdit& edit, const QString& clientId) {
    return !IsCardNumber(edit.IdCard().IdNo) || UploadCard(form, ToCardData(edit.IdCard()), clientId, 40);
}

}  // namespace

bool CheckClientIdentity(TBusiForm& form, TZr08IDEdit* edit, int functionId, TFund* fund, QChar refAcctType,
                         const QString& account, int branch) {
    TIdentityCheck check(form, functionId);
    const bool known = edit && fund ? check.TakeClientFromEdit(*edit, *fund) : check.TakeClient(account, branch);
    return known && check.Decide(edit, refAcctType, branch);
}

bool CheckIdCardEditInfo(TBusiForm& form, TZr08IDEdit& edit, TFund& fund) {
    if (edit.InputWay() != iwIdNo) return true;
    return UploadEditIdCardInfo(form, edit, fund.AccountInfo.client_id) &&
           fund.LoadAccountInfo(fund.fund_account, '0', true) &&
           fund.LoadClientAccounts(edit, fund.AccountInfo.client_id, '0');
}

}  // namespace vexa
