/*
 * Plays an operator at a small form and checks when the controls validate, refuse, change and move
 * the focus. The fixture builds the panel, and the helpers of TControls find a control by its
 * object name and send it keys and clicks. Handlers write into calls, so that one comparison at
 * the end shows both how often and in which order they ran. Messages have to be announced to
 * dialogs before the step that raises them.
 */
#include <QFormLayout>
#include <QTest>
#include <QToolTip>

#include "controls/BitBtn.h"
#include "controls/ComboBox.h"
#include "controls/IDEdit.h"
#include "controls/ListBox.h"
#include "host/WindowMessage.h"
#include "platform/Errors.h"
#include "support/Operator.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public testing::Test, public TControls {
protected:
    // The base gets the address of panel before panel itself is built, so it can only keep the
    // pointer at that point. This body runs after all members exist.
    Controls() : TControls(&panel) {
        account->SetLeadLabel(*Add<TZr08SwitchLabel>("way", ""));
        term->SetItems({"7|7天", "14|14天", "182|182天"});
        amount->SetStyle(esNumeric, 2);
        amount->OnValidate = [this] {
            calls << "validate " + amount->text();
            return amount->GetAsFloat() >= 100;
        };
        panel.show();
    }

    // addRow makes the panel the parent of the control, which then deletes it. The fixture calls
    // this from its member initializers, so the order of the declarations below is the order of
    // the rows and of the Tab key.
    template <class Control>
    Control* Add(const char* name, const char* caption) {
        auto* control = new Control;
        control->setObjectName(name);
        layout->addRow(caption, control);
        return control;
    }

    TDialogs dialogs;
    QStringList calls;
    QWidget panel;
    QFormLayout* layout = new QFormLayout(&panel);
    TZr08IDEdit* account = Add<TZr08IDEdit>("account", "");
    TZr08Edit* amount = Add<TZr08Edit>("amount", "申请金额：");
    TZr08Edit* remark = Add<TZr08Edit>("remark", "备注");
    TZr08ComboBox* term = Add<TZr08ComboBox>("term", "期限天数");
    TZr08BitBtn* ok = Add<TZr08BitBtn>("ok", "");
};

// The value 99 is refused three times, by Enter, Tab and the click, each time with a new call.
// Once 100 is accepted, going back and pressing Return adds no fifth call.
TEST_F(Controls, ARefusalKeepsTheFocusAndAnAcceptedControlIsNotAskedAgain) {
    Enter("amount", "99");
    Press(Qt::Key_Tab);
    Click("remark");
    EXPECT_EQ(Focused(), "amount");

    Enter("amount", "100");
    EXPECT_EQ(Focused(), "remark");
    Click("amount");
    Press(Qt::Key_Return);
    EXPECT_THAT(calls, ElementsAre("validate 99", "validate 99", "validate 99", "validate 100"));
}

TEST_F(Controls, AClickValidatesTheControlLeftBeforeItEntersTheNext) {
    remark->OnEnter = [this] { calls << "enter"; };
    // An empty edit can be left by a click without its handler being asked, so the first entry is
    // "enter" alone.
    Type("amount", "");
    Click("remark");
    Type("amount", "200");
    Click("remark");
    EXPECT_THAT(calls, ElementsAre("enter", "validate 200", "enter"));
    EXPECT_EQ(Focused(), "remark");
}

TEST_F(Controls, ButtonsAndFocusMovesOfTheProgramValidateNothing) {
    Type("amount", "1");
    Click("ok");
    amount->Focus();
    remark->Focus();
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Controls, WhatItsOwnValidationWritesIsNoChangeButOtherWritesAre) {
    remark->OnChange = [this] { calls << "change"; };
    remark->OnValidate = [this] {
        remark->setText("settled");
        return true;
    };
    Enter("remark", "s");
    EXPECT_TRUE(remark->IsAccepted());
    remark->setText("other");
    EXPECT_FALSE(remark->IsAccepted());
    // The two changes are the typed "s" and the later "other". The "settled" written during
    // validation raises none and leaves the edit accepted.
    EXPECT_THAT(calls, ElementsAre("change", "change"));
}

TEST_F(Controls, ConfirmingValidatesInTabOrderAndStopsAtTheFirstRefusal) {
    // A disabled control is passed over and a nullable one may stay empty, so amount is the first
    // to refuse. The message uses its caption without the colon.
    account->ZrSetEnabled(false);
    remark->Nullable = true;
    dialogs.Expect("申请金额不能为空！");
    EXPECT_FALSE(ValidateEntries(panel));
    EXPECT_EQ(Focused(), "amount");

    amount->setText("100");
    dialogs.Expect("期限天数不能为空！");
    EXPECT_FALSE(ValidateEntries(panel));
    // A hidden control is not asked either. The amount was accepted in the round before, so its
    // handler runs only once over both rounds.
    term->SetShown(false);
    EXPECT_TRUE(ValidateEntries(panel));
    EXPECT_THAT(calls, ElementsAre("validate 100"));
}

TEST_F(Controls, AnErrorInAHandlerIsShownAndRefuses) {
    remark->OnValidate = []() -> bool { throw EFailure("<b>坏了</b>"); };
    dialogs.Expect("<b>坏了</b>");
    Enter("remark", "x");
    EXPECT_EQ(Focused(), "remark");
    // An EAbort refuses as well, but no dialog is expected for it.
    remark->OnValidate = []() -> bool { throw EAbort("quietly"); };
    EXPECT_FALSE(remark->Validate());
}

TEST_F(Controls, ANumberEditOwnsPrecisionAndBounds) {
    // The sign, the letter and the third decimal are dropped while typing, so "-12a3.456" becomes
    // "123.45", which is just above the bound set next.
    Type("amount", "-12a3.456");
    EXPECT_EQ(amount->text(), "123.45");
    amount->MaxValue = 123.44;
    dialogs.Expect("申请金额不能大于123.44！");
    EXPECT_FALSE(amount->Validate());

    remark->SetStyle(esDate);
    dialogs.Expect("备注不是有效的日期！");
    Enter("remark", "20260230");
    remark->Reset();
    EXPECT_EQ(remark->GetAsInteger(), 0);
}

TEST_F(Controls, AComboRaisesItsChangeOnlyForTheOperatorsWholeValue) {
    term->OnChange = [this] { calls << term->Checked(); };
    EXPECT_TRUE(term->IsEmpty());
    term->SetChecked("7");
    EXPECT_EQ(term->currentText(), "7 7天");
    term->Delete(0);
    EXPECT_TRUE(term->IsEmpty());

    term->Focus();
    // The keys 1 and 8 alone name no item, so the change comes once, with 182. Up then gives 14,
    // and Delete does nothing as long as the combo is not nullable. SetChecked and Delete(0) above
    // came before OnChange could see any key and add no call.
    TypeOn("182");
    Press(Qt::Key_Up);
    Press(Qt::Key_Delete);
    EXPECT_THAT(calls, ElementsAre("182", "14"));
    term->Nullable = true;
    Press(Qt::Key_Delete);
    EXPECT_TRUE(term->IsEmpty());
}

TEST_F(Controls, TheAccountEditOffersSixWays) {
    account->Focus();
    QString ways;
    // The way is read before each Down, and the seventh reading shows that the sixth way, 7, is
    // followed by the first again.
    for (int i = 0; i < 7; ++i, Press(Qt::Key_Down)) ways += account->GetWay();
    EXPECT_EQ(ways, "1534671");
}

TEST_F(Controls, AnAccountEditShowsItsHintWhenItsWindowAsks) {
    const quint32 showHint = RegisterWindowMessage(kHintMessageName);
    // The tip needs both a hint and -1 as the first parameter: here the hint is missing, and
    // further down the 0 prevents it.
    SendWindowMessage(*account, showHint, -1, 6000);
    EXPECT_FALSE(QToolTip::isVisible());

    account->Hint = "当前客户所在的网点:9";
    SendWindowMessage(*account, showHint, 0, 6000);
    EXPECT_FALSE(QToolTip::isVisible());
    SendWindowMessage(*account, showHint, -1, 6000);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_THAT(QToolTip::text(), HasText("当前客户所在的网点:9"));
    // The tip belongs to the whole application and would otherwise still be visible to a later
    // test.
    QToolTip::hideText();
}

TEST_F(Controls, AClientNumberWaitsForItsSubAccount) {
    account->SetInputWay(iwClientId);
    account->OnValidate = [this] {
        account->SetSubAccounts({"801", "802"});
        return true;
    };
    account->OnSubAccountValidate = [this] {
        calls << account->SubAccount();
        return true;
    };
    // Two sub-accounts call for a choice. Cancelling leaves the number unaccepted, so Return asks
    // again; Down then moves from 801 to 802.
    dialogs.Expect("选择资产账号", "取消");
    Enter("account", "8");
    EXPECT_FALSE(account->IsAccepted());

    dialogs.Expect("选择资产账号", [](const TControls& dialog) {
        dialog.Press(Qt::Key_Down);
        dialog.Press(Qt::Key_Return);
    });
    Press(Qt::Key_Return);
    EXPECT_THAT(calls, ElementsAre("802"));
}

TEST_F(Controls, ACardBelongsToTheNumberThatWasReadFromIt) {
    account->SetInputWay(iwIdNo);
    account->OnReadCard = [] { return TIdCard{.Name = "张三", .IdNo = "990101199001010011"}; };
    account->OnValidate = [this] {
        account->SetSubAccounts({"801"});
        return true;
    };
    // Confirming the empty edit in this input way reads the card. Its single sub-account is taken
    // without a dialog.
    Enter("account", "");
    EXPECT_TRUE(account->IsAccepted());
    EXPECT_EQ(account->IdCard().Name + account->SubAccount(), "张三801");

    Type("account", "990101199001010022");
    EXPECT_EQ(account->IdCard().Name + account->SubAccount(), "");
}

TEST_F(Controls, AListKeepsTicksWithItsRowsAndReportsEachChangeOnce) {
    auto* list = Add<TZr08ListView>("list", "");
    list->show();
    list->OnCheckStateChange = [this] { calls << "ticks"; };
    const TColumn<int> number{"数", [](int n) { return QString::number(n); }};
    TTableModel<int> model(*list, {number, number}, cbWith);
    model.Show({std::make_shared<int>(1), std::make_shared<int>(2), std::make_shared<int>(3)});
    list->OnDblClick = [&] { calls << QString::number(*model.Selected()); };

    Tick("list", 1);
    model.InvertTicks();
    Press(Qt::Key_Return);
    DoubleClickRow("list", 2);
    EXPECT_THAT(model.Ticked(), ElementsAre(testing::Pointee(1), testing::Pointee(3)));
    // Tick and InvertTicks report once each, however many rows they turn. Ticking row 1 also
    // selects it, so Return acts as a double click on the value 2; row 2 holds the 3.
    EXPECT_THAT(calls, ElementsAre("ticks", "ticks", "2", "3"));

    // Showing the very same rows again still drops the ticks and the selection.
    model.Show(model.Rows());
    EXPECT_THAT(model.Ticked(), IsEmpty());
    EXPECT_EQ(model.Selected(), nullptr);
}

}  // namespace
}  // namespace vexa::test
