/*
 * Edits one number in a modal dialog. InitControls takes captions, format and limits from
 * FinanceType, so that field and the maxima must be filled first. OK validates the entry and
 * writes it back through Value(), while Cancel leaves the fields as they were.
 */
#include "windows/compacts/SetEntrust.h"

#include "frame/ChnDialog.h"
#include "platform/Numbers.h"
#include "ui_frmSetEntrust.h"

namespace vexa {
namespace {

constexpr int kQuantityDigits = 10;

}  // namespace

TfrmSetEntrust::TfrmSetEntrust(QWidget& owner) : TModalForm(&owner), ui_(std::make_unique<Ui::frmSetEntrust>()) {
    ui_->setupUi(this);
    ui_->hedAdjustValue->OnValidate = [this] { return hedAdjustValueValidate(); };
    ui_->hbtnOK->OnClick = [this] { hbtnOKClick(); };
    ui_->hbtnCancel->OnClick = [this] { done(mrCancel); };
}

TfrmSetEntrust::~TfrmSetEntrust() = default;

void TfrmSetEntrust::SetIdCaption(const QString& caption) {
    ui_->lbIApplyID->setText(caption);
}

void TfrmSetEntrust::InitControls() {
    setWindowTitle(IsFunds() ? "资金确认金额修改" : "股份确认数量修改");
    ui_->lbVexaApplyID->setText(ApplyId);
    ui_->lbAdjustCaption->setText(IsFunds() ? "确认金额" : "确认数量");
    ui_->lbMaxCaption->setText(IsFunds() ? "最大金额" : "最大数量");
    ui_->lbMaxValue->setText(FormatFloat(IsFunds() ? "0.00" : "0", Maximum()));

    TZr08Edit& edit = *ui_->hedAdjustValue;
    const QString value = FloatToStr(Value());
    if (IsFunds()) {
        edit.SetStyle(esNumeric, 2);
    } else {
        edit.SetStyle(esInteger);
        // A starting text of 12 characters raises the limit to 12, while a shorter one leaves it
        // at 10.
        edit.setMaxLength(std::max<int>(kQuantityDigits, value.size()));  // a cut number would pass for a smaller one
        edit.MaxValue = std::numeric_limits<int>::max();
    }
    edit.setText(value);
    edit.selectAll();
    edit.Focus();
}

bool TfrmSetEntrust::hedAdjustValueValidate() const {
    // The maximum itself passes: with 600 allowed, 600 is accepted and 601 refused.
    return ui_->hedAdjustValue->GetAsFloat() <= Maximum() ||
           RefuseWith(IsFunds() ? "超出最大金额！" : "超出最大数量！");
}

void TfrmSetEntrust::hbtnOKClick() {
    // A refused entry leaves the dialog open and the caller's field unchanged.
    if (!ValidateEntries(*this)) return;
    Value() = ui_->hedAdjustValue->GetAsFloat();
    done(mrOk);
}

}  // namespace vexa
