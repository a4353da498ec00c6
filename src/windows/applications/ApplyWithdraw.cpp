/*
 * Lists a client's pending applications, lets the operator tick and withdraw them, and shows those
 * already withdrawn in a second list. A query fills the pending list through the filters; the
 * ticked rows then go to WithdrawTicked, which sends one request per row and reloads both lists.
 * Both queries leave their result in the same VexaApply.PreApplies, so each list is shown straight
 * after its own query. The lists exist only from InitBusiForm on, and whatever clears or fills
 * them depends on that.
 */
#include "windows/applications/ApplyWithdraw.h"

#include "frame/ChnDialog.h"
#include "frame/Tools.h"
#include "ui_frmVexaApplyWithdraw.h"
#include "windows/applications/ApplyColumns.h"

namespace vexa {
namespace {

constexpr const char* kWithdrawable = "0";
constexpr const char* kWithdrawn = "2";

using R = TVexaPreApply;

// Both lists are built from these columns, so an application looks the same before and after its
// withdrawal.
TColumns<R> Columns(IDictionary* dict) {
    return TColumns<R>{ModeColumn<R>(dict), TextColumn("申请编号", &R::vexaapply_id),
                       TextColumn("来源编号", &R::vexasrcgroup_id), FinanceTypeColumn<R>(dict)} +
           SecurityAndTermColumns<R>() + ApplyRateColumns({}) +
           TColumns<R>{NumberColumn("申请数量", &R::entrust_amount), NumberColumn("申请金额", &R::entrust_balance),
                       StatusColumn(dict), TextColumn("资券组合编号", &R::vexacomgroup_id)};
}

}  // namespace

TfrmVexaApplyWithdraw::TfrmVexaApplyWithdraw(QWidget* owner)
    : TClientForm(owner), ui_(std::make_unique<Ui::frmVexaApplyWithdraw>()) {
    ui_->setupUi(this);
    BindClientEntry(*ui_->hedZrID, *ui_->zrlbID);
    ui_->hcmbapplymode->Nullable = ui_->hcmbfinancetype->Nullable = true;
    ui_->edtstockcode->Nullable = ui_->edtsrc->Nullable = true;

    // The source filter is dropped whenever the mode or the security changes, so that a query does
    // not combine it with a choice it was not made for.
    ui_->hcmbapplymode->OnChange = ui_->edtstockcode->OnChange = [this] { ui_->edtsrc->Reset(); };
    ui_->hcmbfinancetype->OnChange = [this] { hcmbfinancetypeChange(); };
    ui_->btnQuery->OnClick = [this] { btnQueryClick(); };
    ui_->hlvApply->OnDblClick = [this] { hlvApplyDblClick(); };
    ui_->hbtWithdraw->OnClick = [this] {
        if (ValidateEntries(*this)) WithdrawTicked();
    };
    ui_->btnReStock->OnClick = [this] { btnReStockClick(); };
    // Closing takes two steps while an account is entered: the first click empties the window, the
    // next one closes it.
    ui_->btnClose->OnClick = [this] { HasAccountText() ? btnReStockClick() : CloseForm(); };
}

TfrmVexaApplyWithdraw::~TfrmVexaApplyWithdraw() = default;

void TfrmVexaApplyWithdraw::InitBusiForm() {
    TClientForm::InitBusiForm();
    pending_.emplace(*ui_->hlvApply, Columns(CommonInfo.Dictionary), cbWith);
    withdrawn_.emplace(*ui_->hlvApplyWithdraw, Columns(CommonInfo.Dictionary));
}

void TfrmVexaApplyWithdraw::FormShow() {
    TClientForm::FormShow();
    FillCodes(*ui_->hcmbfinancetype, "finance_type", "01");
    FillCodes(*ui_->hcmbapplymode, "vexaapply_mode", "0123");
    InitDate = SysArg.GetInitDate();
    ClearInput(false);
    ui_->hedZrID->Focus();
}

void TfrmVexaApplyWithdraw::ClearClient() {
    pending_->Clear();
    withdrawn_->Clear();
}

// The short form runs at every client entry, through ResetInput, and keeps the security code and
// the withdrawn list. The full form empties these too. Neither touches the account edit.
void TfrmVexaApplyWithdraw::ClearInput(bool full) {
    pending_->Clear();
    ui_->hcmbapplymode->ChooseNone();
    ui_->hcmbfinancetype->ChooseNone();
    // Called outright, so that the source filter and the state of the security edit follow the
    // emptied choice whether or not ChooseNone raises OnChange.
    hcmbfinancetypeChange();
    if (!full) return;
    ui_->edtstockcode->Reset();
    withdrawn_->Clear();
}

void TfrmVexaApplyWithdraw::btnReStockClick() {
    ClearInput(true);
    ResetClientEntry();
}

void TfrmVexaApplyWithdraw::hcmbfinancetypeChange() {
    ui_->edtsrc->Reset();
    ui_->edtstockcode->ZrSetEnabled(ui_->hcmbfinancetype->Checked() != kFunds);
}

void TfrmVexaApplyWithdraw::btnQueryClick() {
    // An account that was typed without Enter is meant all the same.
    TZr08IDEdit& account = *ui_->hedZrID;
    // Only a typed account that fails its check stops the query. With an empty edit and no
    // accepted client it runs on the empty fields of Client().
    if (!account.IsEmpty() && account.IsUnchecked() && !account.Validate()) return;
    QueryApplies();
    // Then Enter withdraws the first application, as a double click does.
    if (!pending_->Rows().empty()) {
        ui_->hlvApply->Select(0);
        ui_->hlvApply->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmVexaApplyWithdraw::QueryApplies() {
    pending_->Clear();
    VexaApply.QueryPreApplies(Client().fund_account, Client().client_id, StrToChar(ui_->hcmbfinancetype->Checked()),
                              " ", ui_->edtstockcode->text(), ui_->edtsrc->text(),
                              StrToChar(ui_->hcmbapplymode->Checked()), kWithdrawable, true);
    pending_->Show(VexaApply.PreApplies);
}

void TfrmVexaApplyWithdraw::QueryWithdrawn() {
    withdrawn_->Clear();
    VexaApply.QueryPreApplies(Client().fund_account, Client().client_id, ' ', " ", " ", " ", " ", kWithdrawn, true);
    withdrawn_->Show(VexaApply.PreApplies);
}

void TfrmVexaApplyWithdraw::hlvApplyDblClick() {
    if (!pending_->Selected()) return;
    // The list can be filled without a client, but a withdrawal needs the client's account and ID.
    if (!HasClient()) {
        MessageDlg("请先输入客户的账号！", mtWarning);
        return;
    }
    // The row joins those already ticked, and WithdrawTicked sends them all.
    pending_->SetTicked(ui_->hlvApply->SelectedIndex(), true);
    WithdrawTicked();
}

void TfrmVexaApplyWithdraw::WithdrawTicked() {
    const TVexaPreApplyList ticked = pending_->Ticked();
    if (ticked.empty()) {
        MessageDlg("请先选择需要撤销的申请!", mtWarning);
        return;
    }
    // Declining reloads the pending list, so the ticks are gone afterwards.
    if (!Confirm("是否确定撤销？")) return QueryApplies();

    bool allWithdrawn = true;
    for (const auto& apply : ticked) {
        // The &= does not short-circuit, so a failed row does not stop the ones after it. If the
        // second of three fails, the third is still sent, and only the success message is left
        // out.
        allWithdrawn &= VexaApply.WithdrawApply(Client().fund_account, Client().client_id, apply->finance_type,
                                                apply->stock_code, apply->vexaapply_id, apply->vexa_term, true);
    }
    if (allWithdrawn) MessageDlg("客户申请撤销成功", mtInformation);

    // Clears the filters but not the client, so the reload below lists what is still pending
    // without them.
    ClearInput(true);
    ui_->hedZrID->Focus();
    QueryApplies();
    QueryWithdrawn();
}

}  // namespace vexa
