#pragma once

#include <memory>

#include "catalogue/Codes.h"
#include "frame/ModalForm.h"

namespace Ui {
class frmSetEntrust;
}

namespace vexa {

/// Lets the operator set the amount or the quantity of one compact, up to a maximum. The caller fills the fields, calls
/// InitControls and shows the dialog; mrOk leaves the new value in `Balance` or `Amount`.
class TfrmSetEntrust : public TModalForm {
    Q_OBJECT

public:
    explicit TfrmSetEntrust(QWidget& owner);
    ~TfrmSetEntrust() override;

    QString ApplyId;
    QChar FinanceType;  ///< funds edit `Balance`, anything else `Amount`
    double MaxBalance = 0;
    double MaxAmount = 0;
    double Balance = 0;
    double Amount = 0;

    void SetIdCaption(const QString& caption);
    void InitControls();

private:
    bool IsFunds() const { return FinanceType == kFunds; }
    double Maximum() const { return IsFunds() ? MaxBalance : MaxAmount; }
    double& Value() { return IsFunds() ? Balance : Amount; }

    bool hedAdjustValueValidate() const;
    void hbtnOKClick();

    std::unique_ptr<Ui::frmSetEntrust> ui_;
};

}  // namespace vexa
