#include <algorithm>

#include "frame/Tools.h"
#include "identity/IdentityDialog.h"
#include "ui_frameQPASS.h"

namespace vexa {
namespace {

constexpr int kCheckPassword = 120000;
constexpr int kQueryOperator = 120038;
constexpr char kNoPasswordRight = 'b';

/// These send the enciphered password whatever the account's system version is.
constexpr std::array kEncipheringMenus{142702, 142705, 142706, 612306, 612307, 200912, 143925};

/// Unlike other requests, these name the operator's kind and not the login type.
TFields PasswordHeader(const TRCommonInfo& info, int functionId, const TFields& operatorPassword) {
    const TOperatorHeader op(info, functionId);
    return TFields{op.OpBranchNo(), op.OperatorNo(), Str("user_type", 1, info.OperatorKind)} + operatorPassword +
           TFields{op.OpStation(64), op.OpEntrustWay(), op.FunctionId(), op.MenuId(),
                   Int("branch_no", info.ClientBranchNo)};
}

}  // namespace

bool TframeQPASS::hedPasswordValidate() {
    TZr08PasswordEdit& password = *ui_->hedPassword;
    if (password.IsEmpty() && IsVerified()) return true;  // passing through must not count as a wrong password

    bool valid = false;
    if (GoesByCard() && !state_.CardMatched) {
        Warn(ui_->lblCheck_Message->text());
    } else if (std::ranges::count(kEncipheringMenus, form_.GetCommonInfo().MenuID) > 0) {
        valid = VerifyPassword(password.GetAsPassword());
    } else {
        valid = VerifyAccountPassword();
    }
    if (!valid) {
        password.Reset();
        return false;
    }
    ShowClient();
    LoadHeadPhoto();
    return true;
}

bool TframeQPASS::VerifyAccountPassword() {
    return Fund.QueryFundAccount('1', "1", {}, state_.CheckFundAccount, '0', true) &&
           VerifyPassword(GetPasswordText(Fund.sysnode_version, *ui_->hedPassword, form_.GetCommonInfo().AppDir));
}

/// Also true, with the client still unverified, when the operator declines the right to do without the password.
bool TframeQPASS::VerifyPassword(const QString& password) {
    if (!CheckClientPassword(password)) {
        if (!OperRightCheck()) return false;
        if (StdMessageDlg("您有无密码操作权限，要使用吗?", mtConfirmation) != mrYes) return true;
    }
    state_.VerifyState = vsVerified;
    return true;
}

bool TframeQPASS::CheckClientPassword(const QString& password) {
    const TFields fields{Str("user_id", 18, state_.CheckClientId), Str("op_station_name", 20),
                         Str("fund_account", 18, state_.CheckFundAccount), Str("password", 15, password),
                         Str("password_type", 1, state_.PasswordType)};
    if (form_.Call(kCheckPassword, PasswordHeader(form_.GetCommonInfo(), kCheckPassword, {}) + fields)) return true;
    ui_->hedPassword->Refocus();
    return false;
}

bool TframeQPASS::OperRightCheck() {
    const TRCommonInfo& info = form_.GetCommonInfo();
    const TFields request = PasswordHeader(info, kQueryOperator, {Str("op_password", 10, info.Password)}) +
                            TFields{Str("user_id", 18, info.OperCode)};
    return form_.Call(kQueryOperator, request) && form_.Answer().HasRow() &&
           form_.Answer().Text("operator_rights").contains(kNoPasswordRight);
}

}  // namespace vexa
