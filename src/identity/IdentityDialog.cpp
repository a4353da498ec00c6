#include "identity/IdentityDialog.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include "frame/Dictionaries.h"
#include "platform/IniFile.h"
#include "ui_frameQPASS.h"

namespace vexa {
namespace {

constexpr int kPasswordLength = 1335;
constexpr int kDefaultPasswordLength = 8;
constexpr int kMaxPasswordLength = 13;

/// The one menu under which the settings may let a card differ from the client.
constexpr int kDifferentCardMenu = 142743;
constexpr int kPollMilliseconds = 1000;

constexpr const char* kPasswordItem = "0|密码校验";
constexpr std::pair<char, const char*> kPasswordCaptions[] = {
    {'1', "资金密码：  "}, {'2', "交易密码：  "}, {'3', "查询密码：  "}};

}  // namespace

TframeQPASS::TframeQPASS(TBusiForm& owner, TIdentityState& state)
    : TModalForm(&owner),
      Fund(owner),
      ui_(std::make_unique<Ui::frameQPASS>()),
      form_(owner),
      state_(state),
      reader_(owner) {
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    ui_->hcmbjudgetype->OnChange = [this] { hcmbjudgetypeChange(); };
    ui_->hedidno->OnValidate = [this] { return hedidnoValidate(); };
    ui_->hedPassword->OnValidate = [this] { return hedPasswordValidate(); };
    ui_->hedPassword->Nullable = true;  // for the default password, or the right to do without one
    ui_->btnOk->OnClick = [this] { btnOkClick(); };
    ui_->btnCancel->OnClick = [this] { done(mrCancel); };
    ui_->imgClientTmpRead->installEventFilter(this);
    tmrIDCard_.setObjectName("tmrIDCard");
    tmrIDCard_.setInterval(kPollMilliseconds);
    Connect(&tmrIDCard_, &QTimer::timeout, this, [this] { tmrIDCardTimer(); });

    const TRCommonInfo& info = owner.GetCommonInfo();
    const TIniFile settings(info.AppDir + "Data\\RudaVidaConfig_acct.ini");
    organScan_ = settings.ReadString("DefaulValue", "OrganScan", "11").trimmed();
    cardMismatchCheck_ = info.MenuID != kDifferentCardMenu ||
                         settings.ReadString("DefaulValue", "IsIdCardDifferent", "1").trimmed() != "0";

    int passwordLength = kDefaultPasswordLength;
    TSysConfigList(owner).GetIntConfig(kPasswordLength, passwordLength);
    ui_->hedPassword->SetMaxLength(std::min(passwordLength, kMaxPasswordLength));
}

TframeQPASS::~TframeQPASS() = default;

bool TframeQPASS::IsPhotoExempt(QChar organFlag) const {
    return organScan_.mid(organFlag == '0' ? 1 : 0, 1) == "0";
}

// The ways on offer. The settings know two policies, '0' and '1'; any other leaves an individual's controls alone.

void TframeQPASS::FormShow() {
    for (const auto& [type, caption] : kPasswordCaptions) {
        if (state_.PasswordType == type) ui_->lbPassword->setText(caption);
    }
    if (state_.IsOrganClient) {
        OfferCertificates();
    } else if (Client.id_kind != kResidentIdCard) {
        OfferPasswordOnly();
    } else if (IsCardNumber(reader_.Card.IdNo)) {
        OfferAfterCard();
    } else {
        OfferCardAndPassword();
    }
    if (state_.PasswordClassMenu) WithdrawPassword();
}

void TframeQPASS::OfferAfterCard() {
    CompareCard("身份信息校验通过");
    if (state_.CardAndTradePassword != '0' && state_.CardAndTradePassword != '1') return;
    HideCheckTypes();
    ui_->hedPassword->SetOffered(IsPasswordShown());
    if (!IsPasswordShown() && CardIsClients()) Verify();
}

void TframeQPASS::OfferCardAndPassword() {
    if (state_.CardAndTradePassword == '1') {
        HideCheckTypes();
        AwaitCard();
    } else if (state_.CardAndTradePassword == '0') {
        ui_->hcmbjudgetype->SetItems({kPasswordItem, "1|第二代身份证读卡"});
        ui_->hedPassword->ZrSetEnabled(false);
        ui_->hedidno->hide();
    }
    if (state_.PasswordClassMenu) ui_->hedPassword->SetOffered(false);
}

void TframeQPASS::OfferPasswordOnly() {
    if (state_.CardAndTradePassword == '1') {
        HideCheckTypes();
        ui_->lblCheck_Type->show();  // the caption stays; the message below it tells why there is nothing to choose
        ShowStatus("个人暂不支持其他证件类型方式(非身份证)通办业务！");
    } else if (state_.CardAndTradePassword == '0') {
        ui_->hcmbjudgetype->SetItems({kPasswordItem});
        ui_->hedPassword->ZrSetEnabled(false);
    }
}

void TframeQPASS::OfferCertificates() {
    ui_->hcmbjudgetype->SetItems(QStringList{kPasswordItem} + CertificateItems());
}

void TframeQPASS::WithdrawPassword() {
    ui_->hcmbjudgetype->Delete(0);
    ui_->hedPassword->ZrSetEnabled(false);
    if (state_.IsOrganClient) return ui_->hedidno->ZrSetEnabled(true);
    ui_->hcmbjudgetype->SetChecked(kByCard);
    ui_->hcmbjudgetype->ZrSetEnabled(false);
    tmrIDCard_.start();
}

void TframeQPASS::HideCheckTypes() {
    ui_->hcmbjudgetype->SetShown(false);
    ui_->hedidno->hide();  // its label also names the client's number
}

void TframeQPASS::hcmbjudgetypeChange() {
    const bool byPassword = ui_->hcmbjudgetype->Checked() == kByPassword;
    if (byPassword) {
        tmrIDCard_.stop();
        ui_->lblCheck_Message->clear();
    } else if (!state_.IsOrganClient) {
        AwaitCard();
    }
    ui_->hedidno->Invalidate();
    ui_->hedidno->ZrSetEnabled(!byPassword && state_.IsOrganClient);
    ui_->hedPassword->ZrSetEnabled(byPassword || IsPasswordShown());
}

bool TframeQPASS::GoesByCard() const {
    return !state_.IsOrganClient && (state_.CardAndTradePassword == '1' || ui_->hcmbjudgetype->Checked() == kByCard);
}

// The verdict.

void TframeQPASS::btnOkClick() {
    ui_->btnOk->setEnabled(false);
    const auto enableOk = qScopeGuard([this] {
        ui_->btnOk->setEnabled(true);
        if (focusWidget() == ui_->btnCancel) ui_->btnOk->setFocus();  // the disabled button had passed it on
    });
    if (!ValidateProof()) return;
    if (state_.IsOrganClient) CheckCertificate();
    if (GoesByCard()) ConfirmCard();

    if (!state_.PhotoReady) {
        ui_->btnOk->setEnabled(true);
        Warn("客户头像校验失败，请双击拍照采集！");
        ui_->btnOk->setFocus();
    } else if (IsVerified()) {
        if (state_.PhotoCaptured) ScanList->FindByImageNo(state_.HeadPhotoImageNo)->SaveScanRecord();
        done(mrOk);
    }
}

/// The entries are alternatives, so OK validates only a password that was typed and an entry that is plainly lacking.
bool TframeQPASS::ValidateProof() {
    TZr08ComboBox& checkType = *ui_->hcmbjudgetype;
    TZr08PasswordEdit& password = *ui_->hedPassword;
    if (!password.isEnabled()) {
        if (IsVerified() || checkType.isHidden() || checkType.Validate()) return true;
        checkType.Refocus();
        return false;
    }

    const bool documentFirst = GoesByCard() ? !state_.CardMatched : ui_->hedidno->isEnabled();
    if (password.IsEmpty() && (IsVerified() || documentFirst)) return true;
    if (password.IsAccepted() && !IsVerified() && !documentFirst) password.Reset();  // wrong, and not waived
    const QScopedValueRollback required(password.Nullable, false);
    return ValidateEntries(*ui_->RzPanel1);
}

void TframeQPASS::Verify(bool showIdNo) {
    state_.VerifyState = vsVerified;
    ShowClient(showIdNo);
    LoadHeadPhoto();
}

void TframeQPASS::Unverify(const QString& reason) {
    state_.VerifyState = vsUnverified;
    if (ui_->hedPassword->IsAccepted()) ui_->hedPassword->Reset();
    Warn(reason);
}

void TframeQPASS::ShowClient(bool showIdNo) {
    ui_->lblBranchName->setText(GetDictCaptionInt(form_.GetCommonInfo().Dictionary, "branch_no", Client.branch_no));
    ui_->lblClient_Id->setText(Client.client_id);
    ui_->lblClientName->setText(Client.full_name);
    ui_->imgClientTmpRead->show();
    if (!showIdNo) return;
    ui_->lblId_No->setText(Client.id_no);
    ui_->lblId_No->show();  // until now hedidno has had the whole row
}

void TframeQPASS::ShowStatus(const QString& text, Qt::GlobalColor colour) {
    QPalette palette = ui_->lblCheck_Message->palette();
    palette.setColor(QPalette::WindowText, colour);
    ui_->lblCheck_Message->setPalette(palette);
    ui_->lblCheck_Message->setText(text);
}

void TframeQPASS::Warn(const QString& text) {
    ShowMessageBox(text, "警告", kIconWarning);
}

// The head photo.

void TframeQPASS::LoadHeadPhoto() {
    if (state_.PhotoCaptured) return;  // loading would drop the capture before it has been recorded
    ScanList->LoadImages(state_.HeadPhotoImageNo);
    const TOpenScan* photo = ScanList->FindByImageNo(state_.HeadPhotoImageNo);
    if (photo && photo->Downloaded && ShowHeadPhoto()) state_.PhotoReady = true;
}

bool TframeQPASS::ShowHeadPhoto() {
    QImage photo;
    if (!ScanList->LoadPicture(state_.HeadPhotoImageNo, photo)) return false;
    ShowPhoto(*ui_->imgClientTmpRead, photo);
    ui_->imgClientPhotoRead->clear();
    return true;
}

void TframeQPASS::ShowPhoto(QLabel& label, const QImage& photo) {
    if (photo.isNull()) return label.clear();
    const QSize size = label.parentWidget()->contentsRect().size();
    label.setPixmap(QPixmap::fromImage(photo.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool TframeQPASS::eventFilter(QObject* object, QEvent* event) {
    if (object != ui_->imgClientTmpRead || event->type() != QEvent::MouseButtonDblClick) {
        return TModalForm::eventFilter(object, event);
    }
    RunHandler(this, [this] { imgClientTmpReadDblClick(); });
    return true;
}

void TframeQPASS::imgClientTmpReadDblClick() {
    if (!IsVerified() && cardMismatchCheck_) return Warn("客户身份验证未通过，不允许采集头像！");
    const QString& imageNo = state_.HeadPhotoImageNo;
    if (!ScanList->ScanImage(imageNo, ' ') || !ScanList->IsScanned(imageNo) || !ShowHeadPhoto()) return;
    state_.PhotoCaptured = state_.PhotoReady = true;
    state_.VerifyState = vsVerified;
}

}  // namespace vexa
