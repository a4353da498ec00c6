#include "frame/BusiForm.h"
#include "frame/FaceAudit.h"
#include "frame/Tools.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

constexpr int kSubmitAudit = 121000;

bool IsFailure(int result) {
    return result != 0 && result != kAuditProceed && result != kAuditAtCounter;
}

/// What stands after the given "=" of the text, up to the last `end` before the next "=".
std::optional<QString> ValueAfterEquals(const QString& text, int ordinal, QChar end) {
    const QString part = text.section('=', ordinal, ordinal);
    if (!part.contains(end)) return std::nullopt;
    return part.left(part.lastIndexOf(end));
}

/// The level that still has to review, from a text that ends in "=2]".
int ReviewLevel(const QString& info) {
    const qsizetype equals = info.lastIndexOf('=');
    if (equals < 0) return -1;
    return TryStrToInt(info.mid(equals + 1, info.size() - equals - 2)).value_or(-1);
}

}  // namespace

int TBusiForm::CheckAudit(int functionId, bool showError, bool showLevelMsg, const TAuditCheck& check1,
                          const TAuditCheck& check2) {
    Audited = false;
    if (!AuditList || !AuditList->NeedsAudit(functionId)) return 0;

    const bool reviewedBefore = StrToChar(VarToStr(GetFieldValue("audit_action", 'S'))) == '2';
    const auto submit = [&] {
        const int result = SubmitAudit('0');
        if (showError && IsFailure(result)) ShowServiceError();
        return result;
    };

    SetFieldValue("function_id", functionId);
    int result = submit();
    if (result == kAuditAtCounter && ReviewAtCounter(check1, check2)) {
        Audited = true;
        SetFieldValue("audit_action", "2");
        result = submit();
    }
    if (result == kAuditProceed) {
        result = ProceedUnderReview(functionId, reviewedBefore || Audited, showError, showLevelMsg);
    }
    return result;
}

bool TBusiForm::ReviewAtCounter(const TAuditCheck& check1, const TAuditCheck& check2) {
    // The back office writes "…=<process id>,…=<proposed operator>]".
    const QString info = Answer().Text("error_info").trimmed();
    const int processId = StrToInt(ValueAfterEquals(info, 1, ',').value_or("0"));

    TfrmFaceAudit dialog(*this, ValueAfterEquals(info, 2, ']').value_or(""), processId);
    dialog.SetupChecks(check1, check2);
    return dialog.ShowModal() == mrOk;
}

int TBusiForm::ProceedUnderReview(int functionId, bool reviewed, bool showError, bool showLevelMsg) {
    SetFieldValue("audit_action", "4");
    if (const int result = CallWithFieldList(functionId); result != 0) return result;

    SetFieldValue("audit_action", reviewed ? "2" : "0");
    const int result = SubmitAudit('1');
    if (result == kAuditProceed && showLevelMsg) {
        const int level = ReviewLevel(Answer().Text("error_info").trimmed());
        MsgBox("本操作需要第" + QString::number(level) + "级复核后才能执行！", "警告!", kIconInformation);
    } else if (result != 0 && result != kAuditProceed && showError) {
        ShowServiceError();
    }
    return result;
}

int TBusiForm::SubmitAudit(QChar auditCheck) {
    PackFieldList("op_content");
    const QByteArray businessRequest = GetBiz2Packer().Buffer();

    TFields fields = {
        Int("op_branch_no"),     Str("operator_no", 18),   Str("user_type", 1),       Int("menu_id"),
        Int("function_id"),      Int("branch_no"),         Str("money_type", 3),      Int("risk_level"),
        Str("audit_action", 1),  Str("fund_account", 18),  Str("client_id", 18),      Int("client_group"),
        Int("room_code"),        Str("stock_account", 15), Str("exchange_type", 4),   Str("stock_code", 6),
        Float("stock_price", 3), Float("occur_amount", 2), Float("occur_balance", 2), Int("pre_serial_no"),
        Float("asset", 2),       Float("market_value", 2),
    };
    for (TRequestField& field : fields) {
        field.Value = GetFieldValue(field.Name, field.Type == TRequestField::TType::String ? 'S' : 'I');
    }
    Pack(GetBiz2Packer(), fields + TFields{Str("audit_check", 1, auditCheck), Str("dll_name", 32, DllName),
                                           Str("op_content", 2000, VarToStr(GetFieldValue("op_content", 'S'))),
                                           Raw("business_data", businessRequest)});

    AddressEnvelope(VarToInt(GetFieldValue("branch_no", 'I')), kSubmitAudit, CommonInfo.SysID);
    return SendRequest(0, false);
}

}  // namespace vexa
