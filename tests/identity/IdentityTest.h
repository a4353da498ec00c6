#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVBoxLayout>

#include "identity/ClientProperty.h"
#include "identity/IdCardReader.h"
#include "identity/IdentityCheck.h"
#include "identity/IdentityState.h"
#include "platform/Paths.h"
#include "support/CounterTest.h"

namespace vexa::test {

constexpr int kBusiness = 216704;
constexpr const char* kArchiveModule = "Trade/Biz/c_lurvane.so";
constexpr const char* kReaderLibrary = "sdtapi.so";

/// A business window that does nothing but take a client in its edit "account".
class TClientForm : public TBusiForm {
public:
    explicit TClientForm(QWidget* owner) : TBusiForm(owner) {
        Account->setObjectName("account");
        (new QVBoxLayout(this))->addWidget(Account);
        Account->OnReadCard = [this] { return ReadIdCard(*this); };
        Account->OnValidate = [this] {
            return Fund->QueryFundAccount(Account->GetWay(), "1", {}, Account->text(), '0', true) &&
                   CheckIdCardEditInfo(*this, *Account, *Fund);
        };
        Account->OnSubAccountValidate = [this] {
            return CheckClientIdentity(*this, Account, kBusiness, &*Fund, '0', " ", 0);
        };
    }

    TZr08IDEdit* Account = new TZr08IDEdit(this);
    std::optional<TFund> Fund;

protected:
    void InitBusiForm() override {
        TBusiForm::InitBusiForm();
        Fund.emplace(*this);
    }

    std::unique_ptr<TModalForm> CreateClientProperty(QChar showMode) override {
        return std::make_unique<TfrmClientProperty>(*this, showMode);
    }
};

/// The counter with both devices, and no card on the reader.
class IdentityTest : public CounterTest {
protected:
    IdentityTest() {
        IdentityCache = {};
        CopyFromRunFolder(kReaderLibrary);
        CopyFromRunFolder(kArchiveModule);
    }

    int MenuId = 850302;

    /// Opened at the first call.
    TClientForm& Form() { return *(form_ ? form_ : form_ = Open<TClientForm>(MenuId)); }

    /// Enters the account, and tells whether the client may be served. Earlier requests are forgotten.
    bool Serves(const QString& account) {
        Form().Account->Reset();
        Line->Sent.clear();
        Enter("account", account);
        return Form().Account->IsAccepted();
    }

    /// The same for the card on the reader.
    bool ServesCardHolder() {
        Form().Account->SetInputWay(iwIdNo);
        return Serves("");
    }

    /// The card of 12000001, with these changes.
    static void LayCard(const QVariantMap& changes = {}) {
        QVariantMap card = QJsonDocument::fromJson(ReadFile(RUN_FOLDER "Cards/12000001.json")).object().toVariantMap();
        card.insert(changes);
        WriteFile(HostDir() + "card.json", QJsonDocument::fromVariant(card).toJson());
    }

    static void Remove(const QString& hostFile) { EXPECT_TRUE(QFile::remove(HostDir() + hostFile)) << hostFile; }

    static void Replace(const QString& hostFile, const QString& by) {
        Remove(hostFile);
        EXPECT_TRUE(QFile::copy(by, HostDir() + hostFile));
    }

    /// Reading that configuration value is refused with "系统繁忙", `times` times; without a count, always.
    void RefuseConfig(int configNo, std::optional<int> times = std::nullopt) {
        Line->Intercept = [configNo, times](const TSentRequest& request) mutable -> std::optional<TReply> {
            if (request.Function != 110006 || request["config_no"] != QString::number(configNo)) return std::nullopt;
            if (times && (*times)-- <= 0) return std::nullopt;
            return TReply::Refusal(-51, "系统繁忙");
        };
    }

    /// The functions that were called, without those that resolve accounts or read the configuration.
    std::vector<int> Asked() const {
        std::vector<int> functions = Line->Functions();
        std::erase_if(functions, [](int id) { return id == 110006 || id == 110131 || id == 156500; });
        return functions;
    }

private:
    TClientForm* form_ = nullptr;
};

}  // namespace vexa::test
