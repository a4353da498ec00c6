#pragma once

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include "controls/Edit.h"

namespace vexa {

/// The name of the message that makes an account-ID edit show its `Hint`: WParam -1, LParam the milliseconds.
constexpr const char* kHintMessageName = "TirvelABC";

enum TInputWay { iwFundAccount, iwStockAccount, iwFundCard, iwBankCard, iwUnused, iwClientId, iwIdNo };

/// A resident ID card as read. Dates are YYYYMMDD, 30001231 for a card without end.
struct TIdCard {
    QString Name;
    QString Gender;
    QString Nation;
    QString Birthday;
    QString Address;
    QString IdNo;
    QString Authority;
    QString BeginDate;
    QString EndDate;
    QImage Photo;
};

/// The label in front of an account-ID edit, with which the operator switches the input way.
class TZr08SwitchLabel : public QComboBox {
    Q_OBJECT

public:
    explicit TZr08SwitchLabel(QWidget* parent = nullptr);
};

/// An account edit that shows its hint when the window asks it to.
class THintedEdit : public TZr08CustomEdit {
    Q_OBJECT

public:
    using TZr08CustomEdit::TZr08CustomEdit;

protected:
    bool event(QEvent* event) override;
};

class TZr08IDRZEdit : public THintedEdit {
    Q_OBJECT

public:
    using THintedEdit::THintedEdit;
};

/// Takes a client's account in one of several ways; Up and Down switch between them.
class TZr08IDEdit : public THintedEdit {
    Q_OBJECT

public:
    explicit TZr08IDEdit(QWidget* parent = nullptr);

    /// Follows an accepted OnValidate; for a client number or an ID number, once a sub-account is chosen.
    std::function<bool()> OnSubAccountValidate;
    /// Asked when Enter is pressed on the empty edit in the ID-number way.
    std::function<std::optional<TIdCard>()> OnReadCard;

    void SetLeadLabel(TZr08SwitchLabel& label);
    TZr08SwitchLabel* LeadLabel() const { return leadLabel_; }

    TInputWay InputWay() const { return way_; }
    void SetInputWay(TInputWay way);
    /// Whether the input names a client, who may have several fund accounts.
    bool HasSubAccounts() const { return way_ == iwClientId || way_ == iwIdNo; }
    QChar GetWay() const;
    QString GetExchange() const;

    void SetSubAccounts(const QStringList& fundAccounts);
    QString SubAccount() const { return subAccount_->text(); }

    /// Empty unless the present input was read from a card.
    const TIdCard& IdCard() const { return card_; }

    QString Caption() const override;
    void Reset() override;

protected:
    bool Check() override;
    bool CompleteInput(int key) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ChooseSubAccount();
    void ShowSubAccount(const QString& fundAccount);

    TInputWay way_ = iwFundAccount;
    TZr08SwitchLabel* leadLabel_ = nullptr;
    QLabel* subAccount_;
    QStringList subAccounts_;
    TIdCard card_;
};

}  // namespace vexa
