#include <QApplication>

#include <algorithm>

#include "frame/Tools.h"
#include "identity/IdentityDialog.h"
#include "ui_frameQPASS.h"

namespace vexa {
namespace {

constexpr const char* kEndDateDiffers = "读卡身份证有效期与客户开户身份证有效期不一致！";
constexpr const char* kNameDiffers = "读卡姓名与客户全称不一致";
constexpr const char* kNumberDiffers = "读卡身份证号与客户开户身份证号不一致";
constexpr const char* kBothDiffer = "读卡姓名、身份证号与客户开户全称、身份证号不一致";

struct TCertificate {
    const char* CheckType;
    const char* Name;
    char IdKind;
    /// Where the code is also on file, whichever document the account was opened with.
    QString TIdentityState::*AlternativeCode;
};

constexpr TCertificate kCertificates[] = {
    {"1", "组织机构代码", 'P', &TIdentityState::OrganCode},
    {"2", "营业执照", '2', &TIdentityState::BusinessLicence},
    {"3", "事业法人登记证书", 'T', nullptr},
};

/// Empty when the code passes.
QString CertificateFault(const TCertificate& certificate, const QString& code, const TCheckedClient& client,
                         const TIdentityState& state) {
    QStringList codes;
    if (client.id_kind == certificate.IdKind) codes << client.id_no;
    if (const auto field = certificate.AlternativeCode; field && !IsBlank(state.*field)) codes << state.*field;
    if (codes.isEmpty()) return "选择的证件类型与系统内客户的证件类型不一致";
    return !IsBlank(code) && codes.contains(code) ? "" : "输入的证件代码与系统内客户的证件号不一致";
}

QString DottedDate(int date) {
    return QString::asprintf("%04d.%02d.%02d", date / 10000, date / 100 % 100, date % 100);
}

}  // namespace

// An individual's ID card.

void TframeQPASS::TakeCard(const TCardData& card) {
    reader_.Card = card;
    ShowCard();
}

void TframeQPASS::AwaitCard() {
    state_.CardMatched = false;
    ShowStatus(kPresentCard);
    tmrIDCard_.start();
}

void TframeQPASS::tmrIDCardTimer() {
    // Under a message, the handler that shows it has not finished with the card or with the window's answer.
    if (QApplication::activeModalWidget() != this) return;
    if (!reader_.Active || !reader_.Authenticate() || !reader_.ReadCard(Client.client_id)) return;

    ShowCard();
    ShowStatus("读卡器信息获取成功！", Qt::darkGreen);
    CompareCard("身份信息校验通过！");
    if (CardIsClients()) tmrIDCard_.stop();
    if (CardIsClients() && !IsPasswordShown()) {
        Verify();
    } else if (state_.CardMatched) {
        LoadHeadPhoto();
    }
}

void TframeQPASS::ShowCard() {
    const TCardData& card = reader_.Card;
    const QString birthday = QString::number(card.Birthday);
    ui_->lblIdName->setText(card.Name);
    ui_->lblGender->setText(GenderText(card.Gender));
    ui_->lblNation->setText(card.Nation);
    ui_->lblYear->setText(birthday.left(4));
    ui_->lblMonth->setText(birthday.mid(4, 2));
    ui_->lblDay->setText(birthday.mid(6, 2));
    ui_->lblAddress->setText(card.Address);
    ui_->lblIdNo->setText(card.IdNo);
    ui_->lblBegin->setText(DottedDate(card.BeginDate));
    ui_->lblEnd->setText(DottedDate(card.EndDate));
    ShowPhoto(*ui_->imgIDReadPhotoRead, card.Photo);
}

bool TframeQPASS::CardIsClients() const {
    return reader_.Card.Name == Client.full_name && reader_.Card.IdNo == Client.id_no;
}

void TframeQPASS::CompareCard(const QString& successText) {
    const TCardData& card = reader_.Card;
    state_.CardMatched = CardIsClients() || !cardMismatchCheck_;
    if (CardIsClients()) {
        card.EndDate == Client.id_enddate ? ShowStatus(successText, Qt::darkGreen) : ShowStatus(kEndDateDiffers);
    } else if (cardMismatchCheck_) {
        const char* fault = card.IdNo == Client.id_no ? kNameDiffers : kBothDiffer;
        ShowStatus(QString(card.Name == Client.full_name ? kNumberDiffers : fault) + "！");
    }
}

void TframeQPASS::ConfirmCard() {
    const TCardData& card = reader_.Card;
    if (IsBlank(card.IdNo)) return Warn(kPresentCard);

    if (CardIsClients() && Client.id_kind == kResidentIdCard) {
        if (card.EndDate != Client.id_enddate) Warn(kEndDateDiffers);
    } else if (!state_.CardMatched) {
        return Unverify(ui_->lblCheck_Message->text());
    } else if (cardMismatchCheck_) {
        return Unverify(
            "二代身份证校验失败:" + IfThenStr(card.Name != Client.full_name, QString(kNameDiffers) + ';', {}) +
            IfThenStr(card.IdNo != Client.id_no, QString(kNumberDiffers) + ';', {}));
    }
    if (!IsVerified() && !IsPasswordShown()) Verify();  // otherwise it is the password that verifies
}

// An organisation's certificates.

QStringList TframeQPASS::CertificateItems() {
    QStringList items;
    for (const TCertificate& certificate : kCertificates) {
        items << QString(certificate.CheckType) + '|' + certificate.Name;
    }
    return items;
}

bool TframeQPASS::CheckCertificate() {
    const QString checkType = ui_->hcmbjudgetype->Checked();
    const auto* certificate =
        std::ranges::find_if(kCertificates, [&](const TCertificate& c) { return checkType == c.CheckType; });
    if (certificate == std::end(kCertificates)) return false;

    const QString fault = CertificateFault(*certificate, ui_->hedidno->text(), Client, state_);
    if (!fault.isEmpty()) {
        Unverify(certificate->Name + ("校验失败：" + fault));
        ui_->hedidno->Reset();
        ui_->hedidno->Focus();
    } else if (!IsVerified()) {
        Verify(false);
    }
    return true;
}

bool TframeQPASS::hedidnoValidate() {
    if (state_.IsOrganClient && !CheckCertificate()) Warn("个人暂不支持非二代身份证校验！");
    return IsVerified();
}

}  // namespace vexa
