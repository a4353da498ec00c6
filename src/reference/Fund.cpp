#include "reference/Fund.h"

#include "frame/Dictionaries.h"
#include "frame/Tools.h"
#include "reference/DirectCall.h"

namespace vexa {
namespace {

int DigitAt(const QString& flags, qsizetype index) {
    return index < flags.size() && IsDigitChar(flags[index]) ? flags[index].digitValue() : 0;
}

TAnswerFields AccountFields(TFundAccountInfo& r) {
    return {FIELD(r, fund_account),  FIELD(r, client_id),       FIELD(r, branch_no),     FIELD(r, fund_card),
            FIELD(r, main_flag),     FIELD(r, client_group),    FIELD(r, risk_level),    FIELD(r, risk_enddate),
            FIELD(r, room_code),     FIELD(r, asset_prop),      FIELD(r, fare_kind_str), FIELD(r, en_entrust_way),
            FIELD(r, client_rights), FIELD(r, restriction),     FIELD(r, profit_flag),   FIELD(r, open_date),
            FIELD(r, cancel_date),   FIELD(r, fundacct_status), FIELD(r, remark),        FIELD(r, discount_model),
            FIELD(r, product_flag)};
}

}  // namespace

TFund::TFund(TBusiForm& form) : Form(form), ConfigList(form) {
    LoadSysNode();
}

bool TFund::QueryFundAccount(QChar way, const QString& exchange, const QString& bankNo, const QString& input,
                             QChar refacctType, bool showError) {
    const QString account = FormatAccountCode(ConfigList.GetAccountLength(), input, exchange.left(1), way);
    if (way == '5' && QStringList{"F1", "F2", "F3", "F4"}.contains(exchange)) way = 'A';
    const bool byBankCard = way == '4';
    const QString contentType = QString("125A").contains(way) ? exchange : byBankCard ? "" : "0";

    const TOperatorHeader op(Form.GetCommonInfo(), 156500);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.UserType(),
                             op.OpPassword(10),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.MenuId(),
                             op.FunctionId(),
                             Str("input_content", 1, way),
                             Str("check_type", 1, "0"),
                             Str("bank_no", 4, byBankCard ? bankNo : "0"),
                             Str("content_type", 6, contentType),
                             Str("account_content", 255, account),
                             Int("branch_no", Form.GetCommonInfo().BranchNo),
                             Str("refacct_type", 1, refacctType)};
    if (!Form.Call(156500, request, showError) || !Form.Answer().HasRow()) {
        Form.SetCurrentFundAccount({});
        Form.SetCurrentClientId({});
        Form.SetInfoLevel(0);
        Form.SetAssetProp('0');
        return false;
    }

    QString flags;  // two digits: the information level, and whether there are notices
    Form.Answer().Read({FIELD(AccountInfo, asset_prop),
                        FIELD(AccountInfo, branch_no),
                        FIELD(AccountInfo, client_id),
                        FIELD(*this, fund_account),
                        FIELD(*this, content_type),
                        FIELD(*this, account_content, 18),
                        FIELD(*this, sysnode_id),
                        FIELD(*this, sysnode_version),
                        {"info_str", &flags}});
    MakeCurrentClient(DigitAt(flags, 0));
    if (DigitAt(flags, 1) > 0 && Form.PopupMsg) ShowNotices(refacctType);
    return true;
}

void TFund::MakeCurrentClient(int infoLevel) {
    Form.SetAssetProp(AccountInfo.asset_prop);
    Form.SetClientBranch(AccountInfo.branch_no);
    Form.SetClientSysNode(sysnode_id);
    Form.SetCurrentClientId(AccountInfo.client_id);
    Form.SetCurrentFundAccount(fund_account);
    Form.SetInfoLevel(infoLevel);
}

void TFund::ShowNotices(QChar refacctType) {
    const TRCommonInfo& info = Form.GetCommonInfo();
    const TFields request = {Str("client_id", 18, info.ClientId), Int("action_in", 1),
                             Str("refacct_type", 1, refacctType)};
    if (!Form.Call(156506, request, false)) return;

    const TAnswer answer = Form.Answer();
    QString text;
    answer.ForEachRow([&] {
        const QString notice = answer.Text("message_notes");
        const QChar code = StrToChar(answer.Text("criterion_prop") + ' ');
        text += (IsBlank(notice) ? GetDictCaption(info.Dictionary, "criterion_prop", code) : notice) + '\r';
    });
    if (!IsBlank(text)) Form.PopupMsg->Popup("客户公告信息", "客户" + info.ClientId, text);
}

bool TFund::LoadAccountInfo(const QString& fundAccount, QChar refacctType, bool showError) {
    const TOperatorHeader op(Form.GetCommonInfo(), 156501);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.UserType(),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.MenuId(),
                             op.FunctionId(),
                             Str("fund_account", 18, fundAccount),
                             Str("refacct_type", 1, refacctType)};
    if (!Form.Call(156501, request, showError) || !Form.Answer().HasRow()) return false;
    Form.Answer().Read(AccountFields(AccountInfo));
    return true;
}

bool TFund::LoadClientAccounts(TZr08IDEdit& edit, const QString& clientId, QChar refacctType) {
    const TOperatorHeader op(Form.GetCommonInfo(), 156503);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.UserType(),
                             op.OpPassword(15),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.MenuId(),
                             op.FunctionId(),
                             Int("branch_no", 0),
                             Str("audit_action", 1, "0"),
                             Str("client_id", 18, clientId),
                             Str("refacct_type", 1, refacctType)};
    const TDirectResult result = CallDirectly(Form, 156503, request, 5000, 2000);
    const TAnswer answer = Form.Answer();
    if (result == TDirectResult::Refused) {
        const TServiceError error = ReadServiceError(answer, Form.GetCommUnpacker().ReturnCode());
        Form.MsgBox(ServiceErrorText(error, true), "警告", kIconWarning);
    }
    if (result != TDirectResult::Succeeded) return false;

    QStringList accounts;
    answer.ForEachRow([&] { accounts << answer.Text("fund_account"); });
    if (accounts.isEmpty()) {
        Form.MsgBox("该客户号无对应资产账户！", "警告", kIconWarning);
        return false;
    }
    edit.SetSubAccounts(accounts);
    return true;
}

void TFund::LoadSysNode() {
    SubsysNodeId = 0;
    SubsysNodeVersion = "0";
    const TRCommonInfo& info = Form.GetCommonInfo();
    const TOperatorHeader op(info, 110131);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.UserType(),
                             op.OpPassword(10),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.FunctionId(),
                             op.MenuId(),
                             Str("audit_action", 1, "1"),
                             Int("branch_no", info.BranchNo),
                             Int("subsys_id", info.MenuID == 210131 || info.MenuID == 210132 ? 6 : 3)};
    try {
        if (!Form.Call(110131, request)) return;
        const TAnswer answer = Form.Answer();
        answer.ForEachRow([&] {
            answer.Read({{"sysnode_version", &SubsysNodeVersion}, {"sysnode_id", &SubsysNodeId}});
        });
    } catch (const std::runtime_error&) {
        // The node is not needed to serve a client, so it must not keep a window from opening.
    }
}

}  // namespace vexa
