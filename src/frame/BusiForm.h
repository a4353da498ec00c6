#pragma once

#include <memory>
#include <optional>

#include "frame/Answer.h"
#include "frame/AppForm.h"
#include "frame/ModalForm.h"
#include "frame/Request.h"

namespace vexa {

struct TFieldByValue {
    QString Name;
    QVariant Value;
};

using TBusiField = std::vector<TFieldByValue>;

/// Why the back office refused a request.
struct TServiceError {
    QString error_no;
    QString error_info;
    QString error_pathinfo;
};

/// The first row of a refusing answer. What the row lacks is empty, and a missing number is the return code.
TServiceError ReadServiceError(const TAnswer& answer, int returnCode);
QString ServiceErrorText(const TServiceError& error, bool withPath);

/// What the reviewer must type besides the password; no check when the caption is empty.
struct TAuditCheck {
    QString Caption;
    QString Expected;
};

constexpr int kAuditProceed = 120182;    ///< the operation may go on under review
constexpr int kAuditAtCounter = 120183;  ///< a second operator must review it at the desk

/// The base of the five business windows: start-up, hot keys and the current client (BusiForm.cpp), the one road to
/// the back office (RequestPath.cpp) and the review (Review.cpp).
class TBusiForm : public TAppForm {
    Q_OBJECT

public:
    using TAppForm::TAppForm;
    ~TBusiForm() override;

    QString DllName;
    int InfoLevel = 0;
    IPopupMsg* PopupMsg = nullptr;
    IAuditList* AuditList = nullptr;
    bool Audited = false;

    virtual void CloseForm();

    // The current client.

    void SetClientBranch(int branchNo);
    void SetCurrentClientId(const QString& clientId) { CommonInfo.ClientId = clientId; }
    void SetClientSysNode(int sysNode) { CommonInfo.ClientSysNode = sysNode; }
    void SetCurrentFundAccount(const QString& fundAccount) { CommonInfo.FundAccount = fundAccount; }
    void SetInfoLevel(int level) { InfoLevel = level; }
    void SetAssetProp(QChar assetProp) { CommonInfo.AssetProp = assetProp; }
    void ClearClientContext();
    /// Runs work that resolves other clients, without branch hints, and leaves the current client as it was.
    void KeepClientContext(const std::function<void()>& work);

    void ShowClientProperty();
    void ShowClientArchive();
    void OpenClientLayout();
    static bool HasIDInput(const QWidget& root);

    // The request field list.

    void SetFieldValue(const QString& name, const QVariant& value);
    void SetFieldValue(const QString& name, std::same_as<char> auto code) = delete;  // would be sent as a number
    /// Without such an entry: "" for kind 'S', "0" for any other.
    QVariant GetFieldValue(const QString& name, char kind) const;
    /// Leaves the operator header in the list, and sets the given values.
    void ResetFieldList(const TBusiField& values = {});

    // The request path. A result of 0 is success, and only then may the answer be read.

    /// Begins a body with the operator header; "function_id" is left to the caller.
    void PackRequestHeader();
    /// Sends the body on the window's packer. `sysNode` and `timeout` (milliseconds) may be 0 for the defaults.
    int CallService(int functionId, int sysNode, bool showError, bool useFieldList, int timeout);
    /// Packs and sends a request that carries its own values, to the operator's branch and node. True on success.
    bool Call(int functionId, const TFields& fields, bool showError = true, int timeout = 0);
    /// Sends the whole field list as text fields.
    int CallWithFieldList(int functionId);

    TAnswer Answer() { return TAnswer(GetBiz2Unpacker()); }
    /// Of a request that has failed; empty when no answer came, so that its outcome is unknown.
    std::optional<TServiceError> ServiceError();
    void ShowServiceError();

    // The review.

    /// 0 when the function may now be sent.
    int CheckAudit(int functionId, bool showError, bool showLevelMsg, const TAuditCheck& check1 = {},
                   const TAuditCheck& check2 = {});
    int SubmitAudit(QChar auditCheck);

protected:
    void InitBusiForm() override;
    void DoHotKey(int id) override;

    /// The window behind F5 (mode '0') and F6 (mode '1'); none in a window that resolves no client.
    virtual std::unique_ptr<TModalForm> CreateClientProperty(QChar showMode);

private:
    void ShowBranchHint();
    bool CanShowClient() const;

    int RequestBranch() const;
    void PackFieldList(const QString& leftOut = {});
    void ApplyFieldListToPacket(int& branch);
    void AddressEnvelope(int branchNo, int functionId, int sysNode);
    int SendRequest(int timeout, bool showError);
    std::optional<QByteArray> AwaitReply(int handle, int timeout);

    bool ReviewAtCounter(const TAuditCheck& check1, const TAuditCheck& check2);
    int ProceedUnderReview(int functionId, bool reviewed, bool showError, bool showLevelMsg);

    TBusiField FieldList;
    quint32 HintMsg = 0;
    bool hintsMuted_ = false;
    bool answered_ = false;
};

}  // namespace vexa
