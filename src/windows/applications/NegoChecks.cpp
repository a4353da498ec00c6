/*
 * Judges what the operator has entered, from the security through the term, the rate and the size
 * to the valid date. Later checks lean on earlier ones: the accepted security decides which rates
 * are typed and which quota limits are loaded, and the term check of a STAR Market refinancing
 * fills market_, against which the rate is then measured. MaxApplicable is kept between the size
 * checks until ForgetMaximum drops it.
 */
#include <cmath>

#include "catalogue/Catalogue.h"
#include "frame/ChnDialog.h"
#include "platform/Numbers.h"
#include "ui_frmVexaNegoApply.h"
#include "windows/applications/Limits.h"
#include "windows/applications/NegoApply.h"

namespace vexa {

// The security.

bool TfrmVexaNegoApply::hedstockcodeValidate() {
    TZr08Edit& code = *ui_->hedstockcode;
    // Emptied before the code is looked at, so that a blank or refused code leaves no term or rate
    // of the previous security behind.
    ForgetSecurity();
    ui_->edtApplyRate->setReadOnly(true);
    ui_->edtApplyRate->Reset();
    ui_->edtApplyTerm->Reset();
    UsedRate = UnusedRate = 0;
    if (code.IsEmpty()) return false;

    SettleStockCode();
    if (ui_->HcmbExchtype->currentText().left(1) != code.Hint) return RefuseWith("请选择对应市场的证券代码！");
    if (!CheckSecurity(Mode())) return false;

    const bool ratesTyped = IsStarMarket() || Mode() == kNegotiated;
    OfferTermControl(ratesTyped || IsTermFree());
    OfferRateEdits(ratesTyped);
    // Comes after CheckSecurity because the quota type depends on IsStarMarket, which reads
    // RefStock.
    return LoadQuotaParams() || RefuseWith("未查询到对应的转融通限额参数！");
}

// The term and its rates.

TRefusal TfrmVexaNegoApply::CheckTerm(int term) {
    // Stands before the STAR Market test, so a negotiated STAR Market term is held to 1 to 182
    // days and needs no market parameters.
    if (IsNegotiatedSecurities())
        return IsNegotiableTerm(term) ? TRefusal() : "期限天数超过议价申请允许的有效范围，请检查！";
    if (!IsStarMarket()) return {};

    const auto market = QueryMarketParams(*this, InitDate);
    if (!market) return "未查询到对应的市场化约定申报参数！";
    market_ = *market;
    ui_->edtApplyRate->Invalidate();
    return market_.AllowsTerm(term) ? TRefusal() : "期限天数超过转融通申请允许的有效范围，请检查！";
}

bool TfrmVexaNegoApply::edtApplyTermValidate() {
    if (const TRefusal refusal = CheckTerm(Term())) {
        StdMessageDlg(*refusal, mtWarning);
        return false;
    }
    // Here and not on entering the rate edit, whose handler leaves out negotiated securities; a
    // missing rate thus refuses the term itself.
    if (IsNegotiatedSecurities() && !IsStarMarket() && !LookUpRate()) return false;
    MoveToRate();
    return true;
}

/// After a new term. Entering the rate edit looks the term's rate up.
void TfrmVexaNegoApply::MoveToRate() {
    ForgetMaximum();
    // An edit that already has the focus is not entered again, so its handler is called directly.
    window()->focusWidget() == ui_->edtApplyRate ? edtApplyRateEnter() : ui_->edtApplyRate->Focus();
}

void TfrmVexaNegoApply::edtApplyRateEnter() {
    if (!IsStarMarket() && !IsNegotiatedSecurities() && !ui_->hcmbapplymode->IsEmpty()) LookUpRate();
}

/// Leaves the rates empty unless exactly one fits the term. False when the back office has answered with none or
/// several.
bool TfrmVexaNegoApply::LookUpRate() {
    ClearRates();
    if (!QueryRates(Mode(), TermText().isEmpty() ? 0 : Term(), 0)) return true;
    if (VexaApply.ClientRates.size() != 1) {
        return RefuseWith(Mode() == kRefinancing ? "转融通申请期限利率不存在!" : "议价申请期限利率不存在!");
    }
    ShowRates(*VexaApply.ClientRates.front());
    return true;
}

bool TfrmVexaNegoApply::edtApplyRateValidate() {
    if (!IsStarMarket()) return true;
    // Only refinancing reads market_, and CheckTerm must have filled it for that.
    const TRefusal refusal = CheckStarMarketRate(Mode(), StrToFloat(ui_->edtApplyRate->text()), market_);
    if (refusal) MsgBox(*refusal, "警告", kIconWarning);
    return !refusal;
}

// The amount or quantity.

void TfrmVexaNegoApply::ForgetMaximum() {
    MaxApplicable.reset();
    ui_->edtEntrustNum->Invalidate();
    ui_->Label6->hide();
    ui_->lbMaxPreAppBalance->hide();
}

void TfrmVexaNegoApply::edtEntrustNumEnter() {
    TVexaPreApply apply = BeginApplication(Mode(), FinanceType());
    if (!ChecksMaximum() || ui_->hcmbfinancetype->IsEmpty()) return;

    apply.stock_code = ui_->hedstockcode->text();
    apply.vexasrcgroup_id = ui_->cbbSrc->Checked();
    if (RefStock) {
        apply.exchange_type = RefStock->exchange_type;
        apply.stock_type = RefStock->stock_type;
    }
    ForgetMaximum();
    // A failed query counts as 0, which refuses any positive size.
    MaxApplicable = GetMaxApplicable(VexaApply, apply).value_or(0);

    ui_->Label6->setText(FinanceType() == kFunds ? "可申请金额" : "可申请数量");
    // Only the label is rounded and kept from going negative: 1234.9 shows as 1,234 and -5 as 0,
    // while MaxApplicable keeps its value.
    ui_->lbMaxPreAppBalance->setText(FormatFloat("#,##0", std::floor(std::max(*MaxApplicable, 0.0))));
    ui_->Label6->show();
    ui_->lbMaxPreAppBalance->show();
    if (FinanceType() == kSecurities) ui_->lbGroupName->clear();
}

bool TfrmVexaNegoApply::edtEntrustNumValidate() {
    // The size can be validated without the edit having been entered, for instance after
    // ForgetMaximum.
    if (ChecksMaximum() && !MaxApplicable) edtEntrustNumEnter();
    const auto maximum = ChecksMaximum() ? MaxApplicable : std::nullopt;
    if (Passes(CheckEnteredSize(FinanceType(), ui_->edtEntrustNum->GetAsFloat(), VexaApply, maximum))) return true;

    if (maximum == 0) MaxApplicable.reset();  // a query may have failed, and the refusal keeps the focus in the edit
    return false;
}

// The valid date.

bool TfrmVexaNegoApply::hedValidDateValidate() {
    ResetFieldList();
    // The back office's own date is preferred; InitDate stands in when the call fails or brings no
    // row.
    const bool answered = CallPubFunc(*this, 156201, true) == 0 && Answer().HasRow();
    const int businessDate = answered ? Answer().Integer("init_date") : InitDate;

    TZr08Edit& date = *ui_->hedValidDate;
    if (date.GetAsInteger() >= businessDate) return true;
    StdMessageDlg(date.IsEmpty() ? "有效日期不能为空！" : "有效日期不能小于当前日期！", mtWarning);
    date.Reset();
    return false;
}

}  // namespace vexa
