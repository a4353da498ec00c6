/*
 * Runs the entry panel on which an operator fills in one application. SettleStockCode leaves the
 * exchange in the code edit's Hint, CheckSecurity takes it from there and keeps the accepted
 * security in RefStock, and AddSecurity copies that into the application begun by
 * BeginApplication. The derived window does the sending in FileApplication. Bind has to run before
 * the other methods, which work through controls_, and InitBusiForm before a security check, which
 * needs Margin.
 */
#include "windows/applications/ApplyForm.h"

#include <QScopedValueRollback>

#include "catalogue/Catalogue.h"
#include "frame/ChnDialog.h"
#include "frame/Dictionaries.h"
#include "frame/Tools.h"
#include "platform/Numbers.h"
#include "reference/ChoseCode.h"
#include "windows/applications/Display.h"

namespace vexa {
namespace {

constexpr int kWithdrawalMenuId = 850303;
constexpr int kTermCodes = 21005;
constexpr int kFreeTermEntry = 21030;

/// So that the panel's other controls stay where the operator expects them.
void KeepPlaceWhenHidden(QWidget& widget) {
    // sizePolicy returns a copy, so the change takes effect only when it is set back on the
    // widget.
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

}  // namespace

bool Passes(const TRefusal& refusal) {
    // RefuseWith runs only when there is a refusal to show.
    return !refusal || RefuseWith(*refusal);
}

void TApplyForm::Bind(const TSharedControls& controls) {
    controls_ = controls;
    BindClientEntry(*controls.hedZrID, *controls.zrlbID);
    for (QWidget* widget : controls.pnlExcute->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The two term controls are left out because one replaces the other: a hidden one that
        // kept its place would leave a gap beside the one on offer.
        if (widget != controls.hcmbApplyTerm && widget != controls.edtApplyTerm) KeepPlaceWhenHidden(*widget);
    }
    controls.edtApplyTerm->SetStyle(esInteger);
    controls.edtApplyRate->SetStyle(esNumeric, 4);
    controls.edtEntrustNum->SetStyle(esInteger);
    controls.edtEntrustNum->MaxValue = 999999999;

    controls.edtEntrustNum->OnChange = [this] { edtEntrustNumChange(); };
    // An exchange belongs to one exact code, so any change of the text drops it, including a
    // change made by setText.
    Connect(controls.StockCode, &QLineEdit::textChanged, this, [this] { settledCode_.reset(); });
    controls.btnEntrustQuery->OnClick = [this] { OpenLayoutFormByID(kWithdrawalMenuId); };
    controls.btnOK->OnClick = [this] { btnOKClick(); };
    // The first press clears the client and the input; once there is no account text, a press
    // closes the window.
    controls.hbtCancel->OnClick = [this] { HasAccountText() ? ResetClientAndInput() : CloseForm(); };
    controls.Import->OnClick = [this] { btnImportClick(); };
    controls.Import->hide();
    Connect(controls.ApplyPages, &QTabWidget::currentChanged, this, [this] { ApplyPageChanged(IsImportPage()); });
}

void TApplyForm::InitBusiForm() {
    TClientForm::InitBusiForm();
    // Building Margin already sends a request through this form, so the base class is initialised
    // first.
    Margin.emplace(*this, '7');
    SysConfig.GetCharConfig(kFreeTermEntry, FreeTermEntry);
}

void TApplyForm::ShowClient() {
    controls_.lbClientName->setText(Client().client_name);
}

void TApplyForm::ClearClient() {
    controls_.lbClientName->clear();
}

void TApplyForm::ResetClientAndInput() {
    ResetInput();
    ResetClientEntry();
}

void TApplyForm::btnOKClick() {
    if (IsImportPage()) {
        SaveImportedRows();
    } else if (ValidateEntries(*this) && Confirm("是否确定申请？")) {
        FileApplication();
    } else {
        return;
    }
    // The client entry is not reset here, unlike in ResetClientAndInput.
    ResetInput();
    ReloadLists();
}

void TApplyForm::edtEntrustNumChange() {
    const TZr08Edit& size = *controls_.edtEntrustNum;
    controls_.lblCurrencyInWords->setText(size.IsEmpty() ? QString() : AmountToCapitals(size.GetAsFloat()));
    // Comes after setText, since the fit depends on the new text.
    FitLabelFont(*controls_.lblCurrencyInWords);
}

void TApplyForm::LoadTermCodes() {
    SysConfig.GetStrConfig(kTermCodes, TermCodes);
}

// LoadTermCodes must have run before the combo is offered, because its items are built from
// TermCodes.
void TApplyForm::OfferTermControl(bool typed) {
    TZr08ComboBox& combo = *controls_.hcmbApplyTerm;
    TZr08Edit& edit = *controls_.edtApplyTerm;
    controls_.lblApplyTerm->setBuddy(nullptr);  // the label stays, whichever control goes
    combo.SetOffered(!typed);
    edit.SetOffered(typed);
    controls_.lblApplyTerm->setBuddy(typed ? static_cast<QWidget*>(&edit) : &combo);
    combo.SetItems(typed ? QStringList()
                         : SortItemsByNumericKey(FillDictItems2(CommonInfo.Dictionary, "ref_term", TermCodes, true)));
}

QString TApplyForm::TermText() const {
    // isHidden tells whether the edit itself was hidden, so the choice is also right while the
    // whole page or window is not visible.
    return controls_.edtApplyTerm->isHidden() ? controls_.hcmbApplyTerm->Checked()
                                              : controls_.edtApplyTerm->text().trimmed();
}

int TApplyForm::Term() const {
    if (const auto term = TryStrToInt(TermText())) return *term;
    throw EConvertError("期限天数'" + TermText() + "'不是有效的整数");
}

void TApplyForm::SetTerm(const QString& term) {
    controls_.hcmbApplyTerm->SetChecked(term);
    // A hidden edit is emptied, so no old term turns up when it is offered later.
    controls_.edtApplyTerm->setText(controls_.edtApplyTerm->isHidden() ? QString() : term);
}

void TApplyForm::UncheckSecurity() {
    // settledCode_ is left alone, so RecheckStockCode can still use the known exchange for the
    // same text.
    RefStock.reset();
    controls_.StockCode->Invalidate();
}

void TApplyForm::ForgetSecurity() {
    UncheckSecurity();
    controls_.edtstockname->clear();
}

void TApplyForm::CopyStockCode(const QString& code, const QString& exchangeType) {
    controls_.StockCode->setText(code);
    // Must follow setText, whose change signal resets settledCode_. The text is read back from the
    // edit because SettleStockCode compares with what the edit holds. An exchange of "12" is kept
    // as "1".
    if (!IsBlank(exchangeType)) settledCode_ = {controls_.StockCode->text(), exchangeType.left(1), true};
}

void TApplyForm::SettleStockCode() {
    TZr08Edit& code = *controls_.StockCode;
    // A copied code skips the chooser each time, but one settled by the chooser skips it only
    // during a recheck, so pressing Enter on a typed code lets the operator choose again.
    if (settledCode_ && settledCode_->Code == code.text() && (settledCode_->Copied || rechecking_)) {
        code.Hint = settledCode_->Exchange;
        return;
    }
    ChooseStockCode(*this, code);
    // Without an exchange in Hint nothing was settled, and nothing is remembered. The text is read
    // after the chooser, which is given the edit and may have changed it.
    if (StrToChar(code.Hint) != QChar()) settledCode_ = {code.text(), code.Hint, false};
}

bool TApplyForm::RecheckStockCode() {
    // Restores the flag on every way out, including an exception; left set, it would keep the
    // chooser closed for typed codes.
    const QScopedValueRollback rechecking(rechecking_, true);
    // Marks the code as unchecked, so that Validate does not rely on the earlier result.
    controls_.StockCode->Invalidate();
    return controls_.StockCode->Validate();
}

// The mode selects the rules that TSecurityCheck applies. The name is shown even for a refused
// security.
bool TApplyForm::CheckSecurity(QChar mode) {
    TZr08Edit& code = *controls_.StockCode;
    const TSecurityVerdict verdict = TSecurityCheck{VexaApply, *Margin, InitDate}.Run(
        mode, StrToChar(code.Hint), code.text().trimmed(), controls_.HcmbExchtype->Checked());
    controls_.edtstockname->setText(verdict.Stock.stock_name);
    if (verdict.Fault == TSecurityFault::None) {
        RefStock.emplace(verdict.Stock);
        // The edit takes the code as the check returned it, so the panel and RefStock agree.
        code.setText(RefStock->stock_code);
        return true;
    }

    if (!verdict.PanelText().isEmpty()) MessageDlg(verdict.PanelText(), mtWarning);
    // Here the exchange, the name and the code are all cleared; after any other fault the code
    // stays for the operator to correct.
    if (verdict.Fault == TSecurityFault::OtherExchange) {
        controls_.HcmbExchtype->ChooseNone();
        controls_.edtstockname->clear();
        code.clear();
    }
    return false;
}

void TApplyForm::LoadSrcGroups(const TBusiField& criteria, TZr08ComboBox& combo, bool withProperty) {
    // Emptied first, so after a failed query FindSrcGroup finds nothing instead of an old group.
    SrcGroups.clear();
    ResetFieldList(criteria);
    if (CallVexaFunc(*this, 215665, true) != 0) return;

    SrcGroups = Answer().ReadRecords<TClientRate>([withProperty](TClientRate& group) {
        return TAnswerFields{FIELD(group, vexasrcgroup_id), FIELD(group, vexasrcgroup_name)} +
               (withProperty ? TAnswerFields{FIELD(group, vexasrc_prop)} : TAnswerFields());
    });
    // A group without an id could not be chosen or found again, so it goes before the combo is
    // filled. The ids are added to what the combo already holds.
    std::erase_if(SrcGroups, [](const auto& group) { return group->vexasrcgroup_id.isEmpty(); });
    for (const auto& group : SrcGroups) combo.Add(group->vexasrcgroup_id);
}

const TClientRate* TApplyForm::FindSrcGroup(const QString& id) const {
    const TClientRate* found = nullptr;
    for (const auto& group : SrcGroups) {
        // With duplicate ids the last group wins. The pointer belongs to SrcGroups and must not be
        // kept across another LoadSrcGroups.
        if (group->vexasrcgroup_id == id) found = group.get();
    }
    return found;
}

QString TApplyForm::SrcGroupName(const QString& id) const {
    const TClientRate* group = FindSrcGroup(id);
    return group ? group->vexasrcgroup_name : QString();
}

// Term throws when there is no valid number, and then no application is made. Designated
// initialisers must keep the order in which TVexaPreApply declares its members.
TVexaPreApply TApplyForm::BeginApplication(QChar mode, QChar financeType) const {
    const TClient client = Client();
    return {.client_id = client.client_id,
            .fund_account = client.fund_account,
            .branch_no = client.branch_no,
            .finance_type = financeType,
            .vexaapply_mode = mode,
            .vexa_term = Term(),
            .vexaapply_rate = controls_.edtApplyRate->GetAsFloat()};
}

void TApplyForm::AddSecurity(TVexaPreApply& apply) {
    // Throws std::bad_optional_access when no security has been accepted.
    const TRefStock& stock = RefStock.value();
    apply.exchange_type = stock.exchange_type;
    apply.stock_code = stock.stock_code;
    apply.stock_name = stock.stock_name;
    apply.stock_type = stock.stock_type;
    apply.entrust_amount = controls_.edtEntrustNum->GetAsFloat();
    // Needs the fund account from BeginApplication, so that must come first. This sends a request
    // of its own, and the account stays empty when none comes back.
    apply.stock_account = StkHolder->MainStockAccount(apply.fund_account, stock.exchange_type);
}

void TApplyForm::ReportFiled(const QString& size) const {
    MessageDlg("客户申请成功！\r\n申请编号：" + VexaApply.LastApplyId + "\r\n" + size, mtInformation);
}

TVexaPreApplyList TApplyForm::QueryApplications(const QString& modes) {
    VexaApply.QueryPreApplies(Client().fund_account, Client().client_id, ' ', " ", " ", " ", modes, "0,1", true);
    // Returned by value, so the caller's list keeps its entries when a later query refills
    // PreApplies.
    return VexaApply.PreApplies;
}

}  // namespace vexa
