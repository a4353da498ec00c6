#include "identity/RightsQueries.h"

#include "identity/IdentityState.h"
#include "platform/IniFile.h"

namespace vexa {
namespace {

constexpr int kQueryBranch = 110103;
constexpr int kQueryBusiType = 120031;
constexpr int kQueryOperator = 120038;
constexpr int kQueryMenuRights = 120054;
constexpr int kQueryDisabledFunctions = 120150;
constexpr int kQueryAgreements = 143322;

constexpr int kBranchTimeout = 10000;
constexpr int kAgreementTimeout = 5000;
constexpr int kYesOrDefaultNo = kButtonsYesNo | kDefaultSecondButton;

/// The cross-branch service, among an operator's rights and among an account's restrictions.
constexpr char kCrossBranchCode = 'Z';

/// A question about a branch. These name no function id.
bool CallForBranch(TBusiForm& form, int functionId, int branchNo, const TFields& more) {
    const TOperatorHeader op(form.GetCommonInfo(), 0);
    const TFields header{op.OperatorNo(),
                         op.OpBranchNo(),
                         op.UserType(),
                         op.OpPassword(15),
                         op.OpStation(255),
                         op.OpEntrustWay(),
                         Int("branch_no", branchNo),
                         op.MenuId(),
                         op.FunctionId()};
    return form.Call(functionId, header + more, true, kBranchTimeout);
}

/// A question about the client's branch, from an operator who counts as of `opBranchNo`.
TFields RightsHeader(const TOperatorHeader& op, int opBranchNo) {
    return {op.OperatorNo(),   Int("op_branch_no", opBranchNo), op.UserType(), op.OpStation(64), op.OpEntrustWay(),
            op.OpPassword(15), Str("audit_action", 1, " ")};
}

bool QueryMenuRight(TBusiForm& form, int opBranchNo, const QString& rightsType, int menuId, int functionId) {
    const TRCommonInfo& info = form.GetCommonInfo();
    const TOperatorHeader op(info, kQueryMenuRights);
    const TFields fields{Int("op_menu_id", menuId),
                         Str("rights_type", 1, rightsType),
                         Str("rights_kind", 1, "0"),
                         Str("order_type", 1, "0"),
                         Str("user_id", 18, info.OperCode),
                         Int("branch_no", info.ClientBranchNo),
                         op.MenuId(),
                         op.FunctionId()};
    if (!form.Call(kQueryMenuRights, RightsHeader(op, opBranchNo) + fields)) return false;

    const TAnswer answer = form.Answer();
    bool held = false;
    answer.ForEachRow([&] { held = held || answer.Integer("function_id") == functionId; });
    return held;
}

/// 0 for a branch without a zone; nothing for a branch that the back office could not tell about.
std::optional<int> QueryZone(TBusiForm& form, int branchNo) {
    if (!CallForBranch(form, kQueryBranch, branchNo, {Int("action_in")}) || !form.Answer().HasRow()) {
        return std::nullopt;
    }
    return form.Answer().Integer("branch_zone");
}

bool QueryAgreementSigned(TBusiForm& form, const QString& clientId) {
    const TRCommonInfo& info = form.GetCommonInfo();
    form.ResetFieldList({{"client_id", clientId}});
    Pack(form.GetBiz2Packer(), TOperatorHeader(info, kQueryAgreements).Standard() + TFields{Str("client_id", 18)});
    if (form.CallService(kQueryAgreements, info.SysID, true, true, kAgreementTimeout) != 0) return false;

    const TAnswer answer = form.Answer();
    bool found = false;
    answer.ForEachRow([&] { found = found || answer.Char("agree_type") == 't'; });
    return found;
}

}  // namespace

bool IsCrossBranchFunction(const TBusiForm& form, int functionId) {
    IFunctionTable* functions = form.GetCommonInfo().Functions;
    const int index = functions ? functions->IndexOf(functionId) : -1;
    return index >= 0 && functions->GetFlags(index).mid(1, 1) == "1";
}

std::optional<QChar> GetFuncBusiType(TBusiForm& form, int functionId) {
    const TRCommonInfo& info = form.GetCommonInfo();
    const TOperatorHeader op(info, kQueryBusiType);
    const TFields fields{Int("branch_no", info.ClientBranchNo), op.MenuId(), op.FunctionId(),
                         Int("function_id_b", functionId)};
    if (!form.Call(kQueryBusiType, RightsHeader(op, info.BranchNo) + fields) || !form.Answer().HasRow()) {
        return std::nullopt;
    }
    return form.Answer().Char("func_busi_type");
}

bool HasMenuRight(TBusiForm& form, int menuId, int functionId) {
    return QueryMenuRight(form, form.GetCommonInfo().ClientBranchNo, " ", menuId, functionId);
}

bool HasBranchMenuRight(TBusiForm& form, int menuId, int functionId) {
    return QueryMenuRight(form, form.GetCommonInfo().BranchNo, "1", menuId, functionId);
}

std::optional<bool> IsSameZone(TBusiForm& form, int clientBranch) {
    const std::optional<int> operatorZone = QueryZone(form, form.GetCommonInfo().BranchNo);
    const std::optional<int> clientZone = QueryZone(form, clientBranch);
    if (!operatorZone || !clientZone) return std::nullopt;
    return *operatorZone == *clientZone && *clientZone != 0;
}

bool HasCrossBranchRight(TBusiForm& form, int branchNo) {
    std::optional<QString>& rights = IdentityCache.CachedOperatorRights;
    if (!rights) {
        const TFields fields{Str("audit_action", 1, "0"), Str("user_id", 18, form.GetCommonInfo().OperCode)};
        if (!CallForBranch(form, kQueryOperator, branchNo, fields)) return false;
        rights = form.Answer().HasRow() ? form.Answer().Text("operator_rights") : QString();
    }
    return rights->contains(kCrossBranchCode);
}

bool CheckMenuFunctions(TBusiForm& form, const QString& serviceName) {
    QString disabledFunctions;
    if (CallForBranch(form, kQueryDisabledFunctions, form.GetCommonInfo().BranchNo, {Int("action_in")})) {
        const TAnswer answer = form.Answer();
        if (!answer.HasRow()) return true;
        answer.ForEachRow([&] {
            disabledFunctions +=
                QString::number(answer.Integer("function_id")) + ':' + answer.Text("function_name") + "\n\r";
        });
    }
    const QString question = "该菜单下存在未启用" + serviceName + "的功能,是否继续操作？\n\r" + disabledFunctions;
    return TBusiForm::MsgBox(question, "警告", kYesOrDefaultNo | kIconWarning) == mrYes;
}

bool CheckTransBranchAgreement(TBusiForm& form, const QString& clientId, bool required) {
    const TIniFile settings(form.GetCommonInfo().AppDir + "Data\\vuduvir20.ini");
    if (!settings.Exists()) return false;
    if (settings.ReadString("SUB_PUBLIC", "CLIENT_TRANSBRANCH_AGREEMENT_SIGNED", "1") != "1") return true;
    if (QueryAgreementSigned(form, clientId)) return true;

    const QString unsignedText = "该客户未签署《Pelmora业务约定书》，";
    if (!required) return ShowMessageBox(unsignedText + "是否继续操作？", "提示!", kYesOrDefaultNo) == mrYes;
    ShowMessageBox(unsignedText + "不允许通办！", "警告", kIconWarning);
    return false;
}

bool IsClientForbidden(const QString& restriction) {
    return restriction.contains(kCrossBranchCode);
}

}  // namespace vexa
