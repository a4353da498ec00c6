/*
 * An account edit whose input way decides its caption, its code and whether a sub-account must be
 * chosen. A switch of way, from the lead label, from Up and Down or from the program, ends in
 * SetInputWay, which resets the edit. Validation passes through Check: the inherited test, the
 * choice of a sub-account, then OnSubAccountValidate. The list of sub-accounts has to be set
 * before that choice, and a later edit of the text drops it together with the card.
 */
#include "controls/IDEdit.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QToolTip>

#include <array>

#include "host/WindowMessage.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

namespace vexa {
namespace {

struct TWay {
    const char* Caption;
    char Code;
};

// Indexed by TInputWay, so the rows must keep the order of that enum. The blank row holds the
// place of iwUnused; without it iwClientId, which is 5, would give '7' instead of '6'.
constexpr std::array<TWay, 7> kWays{{
    {"资产账号", '1'},
    {"股东账号", '5'},
    {"资金卡号", '3'},
    {"银行卡号", '4'},
    {"", '\0'},
    {"客户编号", '6'},
    {"身份证号", '7'},
}};

}  // namespace

TZr08SwitchLabel::TZr08SwitchLabel(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::NoFocus);
    for (int way = 0; way < std::ssize(kWays); ++way) {
        // The way is stored as item data because skipping iwUnused shifts the positions:
        // iwClientId is 5 but sits at index 4.
        if (way != iwUnused) addItem(kWays.at(way).Caption, way);
    }
}

bool THintedEdit::event(QEvent* event) {
    const TWindowMessage* message = TWindowMessage::From(event);
    if (!message || message->Msg != RegisterWindowMessage(kHintMessageName)) return TZr08CustomEdit::event(event);

    if (message->WParam == -1 && isVisible() && !Hint.isEmpty()) {
        // Escaping keeps a "<" in the hint from being read as markup, and the style stops the tool
        // tip from wrapping.
        const QString oneLine = "<p style='white-space:pre'>" + Hint.toHtmlEscaped() + "</p>";
        QToolTip::showText(mapToGlobal(QPoint(0, height() / 2)), oneLine, this, {}, static_cast<int>(message->LParam));
    }
    return true;
}

TZr08IDEdit::TZr08IDEdit(QWidget* parent) : THintedEdit(parent), subAccount_(new QLabel(this)) {
    subAccount_->setTextFormat(Qt::PlainText);
    subAccount_->setForegroundRole(QPalette::Link);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->addWidget(subAccount_, 0, Qt::AlignRight);

    // The card and the sub-accounts belong to the input that they came with.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (IsValidating()) return;
        card_ = {};
        SetSubAccounts({});
    });
}

void TZr08IDEdit::SetLeadLabel(TZr08SwitchLabel& label) {
    leadLabel_ = &label;
    Connect(&label, &QComboBox::currentIndexChanged, this, [this] {
        SetInputWay(static_cast<TInputWay>(leadLabel_->currentData().toInt()));
        Focus();
    });
}

void TZr08IDEdit::SetInputWay(TInputWay way) {
    if (way == way_) return;
    // Set before the label is moved: the label's signal calls SetInputWay again, which then
    // returns at once instead of recursing.
    way_ = way;
    if (leadLabel_) leadLabel_->setCurrentIndex(leadLabel_->findData(static_cast<int>(way)));
    Reset();
}

QChar TZr08IDEdit::GetWay() const {
    return kWays.at(way_).Code;
}

QString TZr08IDEdit::GetExchange() const {
    // Shenzhen's holder accounts are ten digits; Shanghai's begin with a letter, which may be left out.
    const QString account = text().trimmed();
    // In the stock-account way "0123456789" gives "2" and "A123456789" gives "1"; any other way
    // gives "1". The size is tested first, so an empty text is not indexed.
    return way_ == iwStockAccount && account.size() == 10 && account[0].isDigit() ? "2" : "1";
}

QString TZr08IDEdit::Caption() const {
    return kWays.at(way_).Caption;
}

void TZr08IDEdit::Reset() {
    THintedEdit::Reset();
    Hint.clear();
}

void TZr08IDEdit::SetSubAccounts(const QStringList& fundAccounts) {
    subAccounts_ = fundAccounts;
    ShowSubAccount({});
}

void TZr08IDEdit::ShowSubAccount(const QString& fundAccount) {
    subAccount_->setText(fundAccount);
    setTextMargins(0, 0, fundAccount.isEmpty() ? 0 : subAccount_->sizeHint().width() + 6, 0);
}

bool TZr08IDEdit::Check() {
    if (!THintedEdit::Check()) return false;
    if (HasSubAccounts() && !ChooseSubAccount()) return false;
    return !OnSubAccountValidate || OnSubAccountValidate();
}

bool TZr08IDEdit::ChooseSubAccount() {
    // A single sub-account is taken without asking. With none, value(0) is an empty string, so the
    // label is cleared and the check fails.
    if (subAccounts_.size() <= 1) {
        ShowSubAccount(subAccounts_.value(0));
        return !subAccounts_.isEmpty();
    }
    QInputDialog dialog(this);
    dialog.setWindowTitle("选择资产账号");
    dialog.setLabelText("该客户有多个资产账号，请选择：");
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(subAccounts_);
    dialog.setTextValue(subAccounts_.first());
    if (ExecuteDialog(dialog) != QDialog::Accepted) return false;
    ShowSubAccount(dialog.textValue());
    return true;
}

bool TZr08IDEdit::CompleteInput(int key) {
    if (!IsEnterKey(key) || way_ != iwIdNo || !IsEmpty() || !OnReadCard) return true;

    std::optional<TIdCard> card;
    RunHandler(this, [&] { card = OnReadCard(); });
    if (!card) return false;
    setText(card->IdNo);
    // Stored after setText, because a text change outside a validation clears card_.
    card_ = *card;
    return true;
}

void TZr08IDEdit::keyPressEvent(QKeyEvent* event) {
    if (!leadLabel_ || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)) {
        THintedEdit::keyPressEvent(event);
        return;
    }
    const int count = leadLabel_->count();
    // Up goes forward by count - 1 so that the remainder never sees a negative number: with six
    // ways, Up from 0 gives (0 + 5) % 6 = 5.
    const int step = event->key() == Qt::Key_Down ? 1 : count - 1;
    leadLabel_->setCurrentIndex((leadLabel_->currentIndex() + step) % count);
}

}  // namespace vexa
