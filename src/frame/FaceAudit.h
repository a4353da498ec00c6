#pragma once

#include "frame/BusiForm.h"

namespace Ui {
class frmFaceAudit;
}

namespace vexa {

/// Has the back office check the reviewer's password and register the review.
bool RegisterCounterAudit(TBusiForm& form, const QString& reviewer, const QString& password, int processId);

/// The counter review by a second operator at the same desk. It closes with mrOk only after the back office has
/// accepted the password of the operator that it shows.
class TfrmFaceAudit : public TModalForm {
    Q_OBJECT

public:
    TfrmFaceAudit(TBusiForm& owner, QString proposedOperator, int processId);
    ~TfrmFaceAudit() override;

    void SetupChecks(const TAuditCheck& check1, const TAuditCheck& check2);

private:
    void FormShow() override;
    void LoadPasswordLength();
    bool hedPasswordValidate();

    std::unique_ptr<Ui::frmFaceAudit> ui_;
    TBusiForm& form_;
    QString proposedOperator_;
    int processId_;
};

}  // namespace vexa
