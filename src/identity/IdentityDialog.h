#pragma once

#include <QTimer>

#include "identity/IdCardReader.h"
#include "identity/IdentityState.h"
#include "identity/OpenScan.h"
#include "reference/Fund.h"

namespace Ui {
class frameQPASS;
}

namespace vexa {

/// The document kind of a resident ID card.
constexpr char kResidentIdCard = '0';

/// The client under check, as the back office knows them.
struct TCheckedClient {
    QString client_id;
    int branch_no = 0;
    QString id_no;
    QString full_name;
    QChar id_kind;
    int id_enddate = 0;
};

/// Where a client of another branch is verified: the ways on offer, the head photo and OK (IdentityDialog.cpp), the
/// ID card and the certificates (DocumentCheck.cpp) and the password (PasswordCheck.cpp). However it is closed, its
/// outcome is what it has left in the check's state.
class TframeQPASS : public TModalForm {
    Q_OBJECT

public:
    TframeQPASS(TBusiForm& owner, TIdentityState& state);
    ~TframeQPASS() override;

    // The check fills these in before it shows the dialog.
    TFund Fund;
    std::optional<TOpenScanList> ScanList;
    TCheckedClient Client;

    /// Shows a card that has been read already, and treats it as if read here.
    void TakeCard(const TCardData& card);
    bool IsPhotoExempt(QChar organFlag) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The values of the check types. Organisations have their own, from "1" on.
    static constexpr const char* kByPassword = "0";
    static constexpr const char* kByCard = "1";
    static constexpr const char* kPresentCard = "请先刷二代身份证！";

    void FormShow() override;
    void OfferAfterCard();
    void OfferCardAndPassword();
    void OfferPasswordOnly();
    void OfferCertificates();
    void WithdrawPassword();
    void HideCheckTypes();
    void hcmbjudgetypeChange();
    void btnOkClick();
    bool ValidateProof();

    bool IsVerified() const { return state_.VerifyState == vsVerified; }
    bool IsPasswordShown() const { return state_.PasswordNeeded && !state_.PasswordClassMenu; }
    bool GoesByCard() const;
    void Verify(bool showIdNo = true);
    void Unverify(const QString& reason);
    void ShowClient(bool showIdNo = true);
    void ShowStatus(const QString& text, Qt::GlobalColor colour = Qt::red);
    static void ShowPhoto(QLabel& label, const QImage& photo);
    static void Warn(const QString& text);

    void LoadHeadPhoto();
    bool ShowHeadPhoto();
    void imgClientTmpReadDblClick();

    void AwaitCard();
    void tmrIDCardTimer();
    void ShowCard();
    bool CardIsClients() const;
    void CompareCard(const QString& successText);
    void ConfirmCard();
    static QStringList CertificateItems();
    /// False when the chosen check type is no certificate.
    bool CheckCertificate();
    bool hedidnoValidate();

    bool hedPasswordValidate();
    bool VerifyAccountPassword();
    bool VerifyPassword(const QString& password);
    bool CheckClientPassword(const QString& password);
    bool OperRightCheck();

    std::unique_ptr<Ui::frameQPASS> ui_;
    TBusiForm& form_;
    TIdentityState& state_;
    TTermBDevice reader_;
    QTimer tmrIDCard_{this};
    QString organScan_;
    bool cardMismatchCheck_ = true;
};

}  // namespace vexa
