#include "frame/FaceAudit.h"

#include "frame/SysConfig.h"
#include "platform/Numbers.h"
#include "ui_frmFaceAudit.h"

namespace vexa {
namespace {

constexpr int kRegisterAudit = 121042;
constexpr int kReviewerPasswordLength = 1334;

void SetupCheck(QLabel& label, TZr08Edit& edit, const TAuditCheck& check) {
    label.setTextFormat(Qt::PlainText);
    label.setText(check.Caption);
    edit.SetShown(!check.Caption.isEmpty());
    edit.OnValidate = [&edit, expected = check.Expected] { return edit.text() == expected; };
}

}  // namespace

bool RegisterCounterAudit(TBusiForm& form, const QString& reviewer, const QString& password, int processId) {
    const TOperatorHeader op(form.GetCommonInfo(), kRegisterAudit);
    const auto listed = [&](const char* name, int width) {
        return Str(name, width, VarToStr(form.GetFieldValue(name, 'S')));
    };
    Pack(form.GetBiz2Packer(), {
                                   op.OpBranchNo(),
                                   op.OperatorNo(),
                                   op.UserType(),
                                   op.OpStation(64),
                                   op.OpEntrustWay(),
                                   op.MenuId(),
                                   op.FunctionId(),
                                   op.OpPassword(15),
                                   Int("audit_branch_no", 0),
                                   Str("audit_operator_no", 18, reviewer),
                                   Str("auditop_password", 15, password),
                                   Int("process_id", processId),
                                   Int("audit_level", 1),
                                   Int("occur_date", 0),
                                   Int("task_serial_no", 0),
                                   Str("audit_remark", 255, QChar()),
                                   Int("risk_level", VarToInt(form.GetFieldValue("risk_level", 'I'))),
                                   listed("fund_account", 18),
                                   listed("client_id", 18),
                                   listed("client_name", 60),
                                   Str("dll_name", 32, form.DllName),
                                   listed("op_content", 2000),
                               });
    return form.CallService(kRegisterAudit, 1, true, false, 0) == 0;
}

TfrmFaceAudit::TfrmFaceAudit(TBusiForm& owner, QString proposedOperator, int processId)
    : TModalForm(&owner),
      ui_(std::make_unique<Ui::frmFaceAudit>()),
      form_(owner),
      proposedOperator_(std::move(proposedOperator)),
      processId_(processId) {
    ui_->setupUi(this);
    ui_->hedOperator->OnChange = [this] { ui_->hedPassword->Reset(); };
    ui_->hedPassword->OnValidate = [this] { return hedPasswordValidate(); };
    ui_->hbtnCancel->OnClick = [this] { done(mrCancel); };
    ui_->hbtnOK->OnClick = [this] {
        if (ValidateEntries(*this)) done(mrOk);
    };
}

TfrmFaceAudit::~TfrmFaceAudit() = default;

void TfrmFaceAudit::SetupChecks(const TAuditCheck& check1, const TAuditCheck& check2) {
    SetupCheck(*ui_->lbName1, *ui_->hedValue1, check1);
    SetupCheck(*ui_->lbName2, *ui_->hedValue2, check2);
    ui_->grpParams->setHidden(check1.Caption.isEmpty() && check2.Caption.isEmpty());
    resize(width(), sizeHint().height());
}

void TfrmFaceAudit::FormShow() {
    ui_->hedOperator->setText(proposedOperator_.trimmed());
    LoadPasswordLength();
    ui_->hedOperator->Focus();
}

void TfrmFaceAudit::LoadPasswordLength() {
    const TRCommonInfo& info = form_.GetCommonInfo();
    const TFields request =
        ConfigRequest(info, kReviewerPasswordLength, info.BranchNo) + TFields{Str("company_type", 1)};
    if (!form_.Call(kQueryConfig, request) || form_.Answer().RowCount() != 1) return;
    ui_->hedPassword->SetMaxLength(form_.Answer().Integer("int_config"));
}

bool TfrmFaceAudit::hedPasswordValidate() {
    return RegisterCounterAudit(form_, ui_->hedOperator->text(), ui_->hedPassword->GetAsPassword(), processId_);
}

}  // namespace vexa
