#include "frame/ChnDialog.h"
#include "frame/Dictionaries.h"
#include "frame/Tools.h"
#include "platform/Numbers.h"
#include "ui_frmVexaNegoApply.h"
#include "windows/applications/NegoApply.h"

// Each choice empties what was entered after it: the mode the finance type, the exchange the security, and that the
// term, the rates and the amount. A new finance type keeps the security and checks it again.

namespace vexa {
namespace {

/// The stock code of a rate that holds for every security.
constexpr const char* kAnySecurity = "!";

bool NamesSecurity(const TClientRate& row) {
    return row.finance_type == kSecurities && row.stock_code != kAnySecurity;
}

}  // namespace

QChar TfrmVexaNegoApply::Mode() const {
    return StrToChar(ui_->hcmbapplymode->Checked());
}

QChar TfrmVexaNegoApply::FinanceType() const {
    return StrToChar(ui_->hcmbfinancetype->Checked());
}

void TfrmVexaNegoApply::ResetInput() {
    ui_->hedZrID->Focus();
    negoRates_->Clear();
    refRates_->Clear();
    applications_->Clear();

    ui_->hcmbapplymode->ChooseNone();
    hcmbapplymodeChange();
    ui_->HcmbExchtype->ZrSetEnabled(true);
    ui_->hedstockcode->ZrSetEnabled(true);
    ui_->hedValidDate->Reset();
    ui_->edtGroupId->Reset();
    OfferRateEdits(false);
}

void TfrmVexaNegoApply::hcmbapplymodeChange() {
    ui_->hcmbfinancetype->ChooseNone();
    ui_->HcmbExchtype->ChooseNone();
    HcmbExchtypeChange();
    ui_->cbbSrc->SetItems({});
    ui_->cbbNegoTermType->ChooseNone();
    ui_->cbbNegoTermType->SetShown(false);

    const bool negotiable = Mode() != kRefinancing;
    ui_->cbbSrc->SetOffered(negotiable);
    ui_->hedValidDate->SetOffered(negotiable);
    ui_->edtGroupId->SetOffered(negotiable);
    if (negotiable) ui_->hedValidDate->setText(kNoEndDate);
}

void TfrmVexaNegoApply::hcmbfinancetypeChange() {
    const bool funds = FinanceType() == kFunds;
    ui_->lblentrustamount->setText(funds ? "申请金额" : "申请数量");
    ui_->Label5->setText(funds ? "元" : "股");
    ui_->cbbNegoTermType->ChooseNone();
    ui_->cbbNegoTermType->SetShown(!funds && Mode() == kNegotiated);
    ui_->HcmbExchtype->ZrSetEnabled(!funds);
    ui_->hedstockcode->ZrSetEnabled(!funds);
    if (funds) {
        ui_->HcmbExchtype->ChooseNone();
        HcmbExchtypeChange();
    } else {
        UncheckSecurity();
        ForgetMaximum();
        ClearEntriesAfterSecurity();
    }
    OfferRateEdits(false);
    OfferTermControl(IsTermFree());

    if (funds) LoadQuotaParams();
    getVexaSrcGroupId();

    // A kept code is checked at once for this finance type, so that the panel is what its security asks for and what
    // is entered after it stands.
    if (!funds && !ui_->hedstockcode->IsEmpty() && !RecheckStockCode()) ui_->hedstockcode->Refocus();
}

bool TfrmVexaNegoApply::hcmbfinancetypeValidate() {
    // 确定 may run this last of all, and a group that is still on offer must not be lost then.
    const QString group = ui_->cbbSrc->Checked();
    getVexaSrcGroupId();
    ui_->cbbSrc->SetChecked(group);
    cbbSrcChange();
    return true;
}

void TfrmVexaNegoApply::HcmbExchtypeChange() {
    ui_->hedstockcode->Reset();
    hedstockcodeChange();
    ClearEntriesAfterSecurity();
}

void TfrmVexaNegoApply::ClearEntriesAfterSecurity() {
    SetTerm({});
    ClearRates();
    ui_->edtEntrustNum->Reset();
}

void TfrmVexaNegoApply::hedstockcodeChange() {
    ForgetSecurity();
    ForgetMaximum();
    ui_->cbbSrc->ChooseNone();
    ui_->lbGroupName->clear();
    ui_->edtApplyRate->setReadOnly(true);
}

void TfrmVexaNegoApply::getVexaSrcGroupId() {
    ui_->cbbSrc->SetItems({});
    ui_->lbGroupName->clear();
    LoadSrcGroups({{"action_in", 1}, {"branch_no", Client().branch_no}, {"finance_type", FinanceType()}}, *ui_->cbbSrc,
                  true);
}

void TfrmVexaNegoApply::cbbSrcChange() {
    ui_->lbGroupName->setText(SrcGroupName(ui_->cbbSrc->Checked()));
    OfferNegoTermTypes();
}

/// The term types that the chosen source group allows. The operator's choice stays when it is among them.
void TfrmVexaNegoApply::OfferNegoTermTypes() {
    const TClientRate* group = IsNegotiatedSecurities() ? FindSrcGroup(ui_->cbbSrc->Checked()) : nullptr;
    if (!group) return;
    const QString chosen = ui_->cbbNegoTermType->Checked();
    ui_->cbbNegoTermType->SetItems(
        FillDictItems(CommonInfo.Dictionary, "nego_term_type", group->vexasrc_prop == "6" ? "013" : "012"));
    ui_->cbbNegoTermType->SetChecked(chosen);
}

void TfrmVexaNegoApply::OfferRateEdits(bool offered) {
    const bool wasEmpty = ui_->edtUsedRate->IsEmpty();
    for (TZr08Edit* edit : {ui_->edtUsedRate, ui_->edtUnusedRate}) {
        edit->SetOffered(offered);
        if (!offered || wasEmpty) edit->setText(offered ? "0" : "");
    }
    ui_->edtApplyRate->setReadOnly(!offered);
}

bool TfrmVexaNegoApply::LoadQuotaParams() {
    ui_->edtEntrustNum->Invalidate();
    VexaApply.QuotaType = QuotaTypeOf(Mode(), FinanceType(), IsStarMarket());
    return VexaApply.QueryQuotaParams(VexaApply.QuotaType, true);
}

void TfrmVexaNegoApply::ClearRates() {
    for (TZr08Edit* edit : {ui_->edtApplyRate, ui_->edtUsedRate, ui_->edtUnusedRate}) edit->Reset();
    UsedRate = UnusedRate = 0;
}

void TfrmVexaNegoApply::ShowRates(const TClientRate& rate) {
    ui_->edtApplyRate->setText(FloatToStr(rate.vexaoccuped_rate));
    UsedRate = rate.vexaused_rate;
    UnusedRate = rate.vexaunused_rate;
    if (ui_->edtUsedRate->isHidden()) return;
    ui_->edtUsedRate->setText(FloatToStr(UsedRate));
    ui_->edtUnusedRate->setText(FloatToStr(UnusedRate));
}

/// A STAR Market stock takes no listed rate: its rates are typed.
bool TfrmVexaNegoApply::IsRateRowUsable(const TClientRate& row) {
    if (!NamesSecurity(row)) return true;
    TRefStock stock(*this);
    stock.exchange_type = StrToChar(row.exchange_type);
    stock.stock_code = row.stock_code;
    return stock.QueryStockInfo() ? !IsStarMarketStock(stock.stock_type) : RefuseWith("证券代码不存在!");
}

/// Fills the panel in the order in which an operator would, since each step empties what follows it.
void TfrmVexaNegoApply::hlvNegoRateDblClick() {
    const auto row = (ui_->rzpCtlRate->currentWidget() == ui_->rztbshtTabRate ? negoRates_ : refRates_)->Selected();
    if (!row || !IsRateRowUsable(*row)) return;

    ui_->hcmbapplymode->SetChecked(row->vexaapply_mode);
    hcmbapplymodeChange();
    ui_->hcmbfinancetype->SetChecked(row->finance_type);
    hcmbfinancetypeChange();
    ui_->hcmbfinancetype->MarkAccepted();

    if (row->finance_type == kSecurities) ui_->HcmbExchtype->SetChecked(row->exchange_type);
    if (NamesSecurity(*row)) {
        CopyStockCode(row->stock_code, row->exchange_type);
        if (!ui_->hedstockcode->Validate()) return ui_->hedstockcode->Refocus();
    }

    SetTerm(QString::number(row->vexa_term));
    // Validating the term would look the rates up again, over those that the operator has chosen or typed since.
    if (!CheckTerm(row->vexa_term)) ui_->edtApplyTerm->MarkAccepted();
    ShowRates(*row);
    ui_->cbbSrc->SetChecked(row->vexasrcgroup_id);
    cbbSrcChange();
    FocusFirstMissingEntry(*ui_->pnlExcute);
}

}  // namespace vexa
