/*
 * Checks the life of a business window inside the host: start-up, hot keys, messages from the
 * host, the client windows it opens and its closing. Tests open the window through the fixture,
 * press keys or send form messages, and then look at recorded hooks, registry services or dialogs.
 * Settings count when the window opens, so a test changes them first. The last two tests act from
 * inside a pending request, where input and closing have to be held back until the handler has
 * returned.
 */
#include <QShortcut>
#include <QTest>

#include "frame/FrameTest.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Window : public FrameTest {
protected:
    // The callback closes the client window with Esc, so that the key press that opened it can
    // return.
    void ExpectClientWindow(const char* title) {
        Dialogs.Expect(title, [](const TControls& dialog) { dialog.Press(Qt::Key_Escape); });
    }
};

TEST_F(Window, StartsUpOnceWithTheOperatorContext) {
    // A node id that is not a number has to end up as 0 in the common info, not stop the start-up.
    Settings.Operator["OperNodeID"] = "x";
    TTestForm& form = *Open<TTestForm>(850302);
    // Hiding and showing the window again must not start it up a second time.
    form.hide();
    form.show();
    for (const auto& [code, argument] : {std::pair{0, 0}, {4, 7}, {4, 0}, {3, 0}, {12, 0}}) {
        form.SendFormMessage(kMsgNotify, code, argument);
    }
    Settle();

    EXPECT_THAT(TTestForm::Hooks, ElementsAre("start-up", "show", "state on", "state off"));
    const TRCommonInfo& info = form.GetCommonInfo();
    EXPECT_THAT((std::array{info.BranchNo, info.MenuID, info.SysID, info.OperNodeID}), ElementsAre(8, 850302, 2, 0));
    EXPECT_EQ(QString(info.LoginType) + info.OperatorKind + info.ClientInput, "100");
    EXPECT_TRUE(form.IsActivePage());
}

TEST_F(Window, WithoutAReviewListItClosesAndGoesNoFurther) {
    // The list has to be emptied before the window opens, since the window looks for it while
    // starting up. Opening then yields null, none of the hooks has run, and no form remains under
    // the counter.
    Settings.Review.clear();
    Dialogs.Expect("FunctionList*.xml文件缺少或已经损坏,不允许执行业务模块");
    EXPECT_EQ(Open<TTestForm>(), nullptr);
    EXPECT_THAT(TTestForm::Hooks, IsEmpty());
    EXPECT_EQ(Counter().findChild<TBusiForm*>(), nullptr);
}

TEST_F(Window, EscClosesItAndItGivesBackWhatItBorrowed) {
    TTestForm& form = *Open<TTestForm>();
    const auto& pool = *Registry().Find<TObjectPool>("ObjectPool");
    for (int i = 0; i < 2; ++i) form.Call(110002, {Int("function_id")});
    // Four pool objects are on loan after two calls. Closing the window has to bring the count
    // back to 0.
    EXPECT_EQ(pool.LentCount(), 4);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(pool.LentCount(), 0);
}

TEST_F(Window, ItTakesItsLeaveOfTheLayoutOnlyAfterItsHotKeysAreGone) {
    // Watches the layout's events at the moment the farewell arrives, because the order of the two
    // steps can no longer be seen once the window is closed.
    struct TFarewells : QObject {
        QStringList Seen;  // the window named, and the hot keys that the layout still had

        bool eventFilter(QObject* layout, QEvent* event) override {
            const TWindowMessage* message = TWindowMessage::From(event);
            if (message && message->Msg == kMsgFormDestroyed) {
                Seen << QString("%1 %2").arg(message->LParam).arg(layout->findChildren<QShortcut*>().size());
            }
            // Returning false passes the event on, so that the layout still handles the farewell
            // itself.
            return false;
        }
    } farewells;
    TTestForm& form = *Open<TTestForm>();
    QWidget& layout = form.GetLayoutForm().GetWindow();
    // The address is taken while the window exists and as a QWidget pointer, because under
    // multiple inheritance the address of the derived object can be another number.
    const auto window = reinterpret_cast<qintptr>(static_cast<QWidget*>(&form));
    layout.installEventFilter(&farewells);
    // Five hot keys exist while the window is open, which gives the 0 in the farewell its meaning.
    EXPECT_EQ(layout.findChildren<QShortcut*>().size(), 5);

    Press(Qt::Key_Escape);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(farewells.Seen, ElementsAre(QString("%1 0").arg(window)));
}

TEST_F(Window, ALinkageRecordIsFreedOnlyWhenItOwnsItsDataAlsoAfterAnError) {
    TTestForm& form = *Open<TTestForm>();
    // A QPointer turns null when its object is deleted, so it shows who freed the object.
    const QPointer object = new QObject;
    // This record lives on the stack and does not claim its data, so the receiver may free neither
    // the record nor the object. Its Param1 comes back as the result of the message.
    TLinkageParam lent{.Param1 = 5, .Obj = object};
    EXPECT_EQ(form.SendFormMessage(kMsgLinkage, 0, reinterpret_cast<qintptr>(&lent)), 5);
    EXPECT_TRUE(object);

    Dialogs.Expect("坏了");
    // With true in front, the record and its object pass to the receiver, which has to free them
    // even though handling the record ends in an error dialog.
    form.SendFormMessage(kMsgLinkage, 0, reinterpret_cast<qintptr>(new TLinkageParam{true, 0, 0, "坏了", object}));
    EXPECT_FALSE(object);
    EXPECT_EQ(form.SendFormMessage(kMsgLinkageBuffer, 0, reinterpret_cast<qintptr>(new TLinkageBuffer{1, new char[4]})),
              0);
}

TEST_F(Window, TheClientWindowNeedsAClientAnInputAndForF5AnInformationLevel) {
    TTestForm& form = *Open<TTestForm>();
    Type("account", "801");
    // No dialog is announced here: a typed account is not yet a client. F6 works once the account
    // is set, while F5 also waits for the information level.
    Press(Qt::Key_F6);
    form.SetCurrentFundAccount("801");
    Press(Qt::Key_F5);
    ExpectClientWindow("客户1");
    Press(Qt::Key_F6);
    form.SetInfoLevel(1);
    ExpectClientWindow("客户0");
    Press(Qt::Key_F5);

    // With an empty input that does not validate, F6 opens nothing, although the client from
    // before is still set.
    form.Account->OnValidate = [] { return false; };
    Type("account", "");
    Press(Qt::Key_F6);
}

TEST_F(Window, TheHostShowsHelpForTheMenuAndManagesTheInputOfTheWindowAndOfItsClientWindow) {
    struct TInput : IUIManage {
        // Both services write into the same list, so the order of calls across them can be checked
        // as well.
        explicit TInput(QStringList& calls) : Calls(calls) {}
        QStringList& Calls;

        void ManageWindow(QWidget* window) override {
            Calls << "manage " + (window ? window->windowTitle() : "active");
        }
        void SetInputMode(QChar mode, IDictionary* dictionary) override {
            // The mode is written as its character code, so 0 is the null character. The second
            // number tells whether a dictionary came along.
            Calls << QString("mode %1 %2").arg(mode.unicode()).arg(dictionary != nullptr);
        }
    };
    struct THelp : IOnLineHelp {
        explicit THelp(QStringList& calls) : Calls(calls) {}
        QStringList& Calls;

        void ShowMenuHelp(int menuId) override { Calls << "help " + QString::number(menuId); }
    };
    QStringList calls;
    TTestForm& form = *Open<TTestForm>();
    // The services are set after the window has opened, so the list holds only the calls that the
    // steps below cause.
    Registry().Set("UIManage", std::make_shared<TInput>(calls));
    Registry().Set("OnLineHelp", std::make_shared<THelp>(calls));

    form.SendFormMessage(kMsgNotify, ntActivate, 0);
    Press(Qt::Key_F1);
    Type("account", "801");
    form.SetCurrentFundAccount("801");
    form.SetInfoLevel(1);
    ExpectClientWindow("客户0");
    Press(Qt::Key_F5);
    // Activation gives the first two entries, F1 the help for the window's menu, and F5 the client
    // window, which is managed under its own title.
    EXPECT_THAT(calls, ElementsAre("mode 0 1", "manage active", "help 850302", "manage 客户0"));
}

TEST_F(Window, F7HandsTheClientToTheHostsClientLayout) {
    struct TReceiver : TBizFormBase {
        using TBizFormBase::TBizFormBase;
        QByteArray Received;

        bool event(QEvent* event) override {
            const TWindowMessage* message = TWindowMessage::From(event);
            if (!message || message->Msg != 1579) return TBizFormBase::event(event);
            // The receiver takes over the buffer and frees it. Accepting the event below tells the
            // sender that the message was taken.
            const std::unique_ptr<TClientBuffer> buffer(reinterpret_cast<TClientBuffer*>(message->WParam));
            Received = QByteArray(buffer->data(), 262);
            event->accept();
            return true;
        }
    };
    TReceiver* receiver = nullptr;
    Start({{1, "业务", [](QWidget* owner) { return new TTestForm(owner); }},
           {4200, "客户", [&](QWidget* owner) { return receiver = new TReceiver(owner); }}});
    auto& form = static_cast<TTestForm&>(*OpenItem(1));
    Press(Qt::Key_F7);
    // Without a client, F7 does not even open the layout.
    EXPECT_EQ(receiver, nullptr);

    form.SetCurrentClientId("77");
    Press(Qt::Key_F7);
    Settle();
    ASSERT_NE(receiver, nullptr);
    // The first byte is 6 for a client id and 1 for an account, byte 6 holds the length of the
    // text, and the text starts at byte 7: 2 and 77 here, 3 and 801 below. The explicit sizes 9
    // and 10 are needed because a plain literal would end at its first zero.
    EXPECT_EQ(receiver->Received, QByteArray("6\0\0\0\0\0\00277", 9).leftJustified(262, '\0'));

    // The client id is still set, but the account takes precedence over it.
    form.SetCurrentFundAccount("801");
    form.OpenClientLayout();
    Settle();
    EXPECT_EQ(receiver->Received, QByteArray("1\0\0\0\0\0\003801", 10).leftJustified(262, '\0'));
}

TEST_F(Window, F7GoesNowhereWhenTheClientLayoutDoesNotTakeTheClient) {
    int opened = 0;
    // The comma expression counts the opening and then hands over an ordinary form, which does not
    // take the client message.
    Start({{1, "业务", [](QWidget* owner) { return new TTestForm(owner); }},
           {4200, "客户", [&](QWidget* owner) { return ++opened, new TTestForm(owner); }}});
    auto& form = static_cast<TTestForm&>(*OpenItem(1));
    form.SetCurrentClientId("77");
    Press(Qt::Key_F7);
    Settle();  // the buffer goes with the message that nobody took
    EXPECT_EQ(opened, 1);
}

TEST_F(Window, TheBranchHintNamesTheBranchWhenTheHostHasABranchList) {
    for (const bool withList : {true, false}) {
        // The pass without the list comes second, because the list stays removed from the
        // registry.
        if (!withList) Registry().Set("BranchList", nullptr);
        TTestForm& form = *Open<TTestForm>();
        form.SetClientBranch(8);
        EXPECT_EQ(form.Account->Hint, withList ? "当前客户所在的网点:8(示例路营业部)" : "当前客户所在的网点:8");
        Press(Qt::Key_Escape);
        ASSERT_FALSE(IsOpen());
    }
}

TEST_F(Window, TheBranchHintGoesToTheEditOfADialogOverTheWindow) {
    TTestForm& form = *Open<TTestForm>();
    TModalForm dialog(&form);
    dialog.setWindowTitle("客户选择");
    const auto* edit = new TZr08IDEdit(&dialog);
    Dialogs.Expect("客户选择", [&](const TControls& shown) {
        // The branch is set while the dialog is on top, so the hint has to reach the dialog's edit
        // and leave the one in the window empty.
        form.SetClientBranch(9);
        shown.Press(Qt::Key_Escape);
    });
    dialog.ShowModal();
    EXPECT_EQ(edit->Hint, "当前客户所在的网点:9(样本街营业部)");
    EXPECT_EQ(form.Account->Hint, "");
}

TEST_F(Window, TheBranchHintNamesTheBranchButNotForABorrowedContext) {
    Settings.Branches[9] = "城东";
    TTestForm& form = *Open<TTestForm>();
    form.SetClientBranch(9);
    // Branch 12 is set only inside the borrowed context. Afterwards both the hint and the common
    // info are back at 9.
    form.KeepClientContext([&] { form.SetClientBranch(12); });
    EXPECT_EQ(form.Account->Hint, "当前客户所在的网点:9(城东)");
    EXPECT_EQ(form.GetCommonInfo().ClientBranchNo, 9);
}

TEST_F(Window, WhileARequestWaitsItTakesNoInputAndNoHotKey) {
    TTestForm& form = *Open<TTestForm>();
    form.Button->OnClick = [&] { EXPECT_TRUE(form.Call(110002, {Int("function_id")})); };
    // The callback runs while the request is still waiting. It tries a mouse click, a direct
    // click(), typing, Esc and a hot key sent by the host, and none of them may take effect.
    Line->Next(110002, TReply::After([&] {
                   Click("button");
                   form.Button->click();
                   Type("account", "1");
                   Press(Qt::Key_Escape);
                   form.SendFormMessage(kMsgNotify, ntHotKey, 27);
               }));
    Click("button");
    EXPECT_THAT(Line->Functions(), ElementsAre(110002));
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Text("account"), "");

    // A second click sends the second request, which shows that the lock ends with the request.
    Click("button");
    EXPECT_EQ(Line->Sent.size(), 2);
}

TEST_F(Window, ACloseByTheHostWaitsUntilTheHandlerHasReturned) {
    TTestForm& form = *Open<TTestForm>();
    bool finished = false;
    // The handler reads the answer after Call returns, so the form must outlive a close that comes
    // in between.
    form.Button->OnClick = [&] { finished = form.Call(110002, {Int("function_id")}) && form.Answer().HasRow(); };
    Line->Next(110002, TReply::After([&] {
                   // close() reports false for now, but the wish is remembered: once the handler
                   // is done, the window and the counter close without being asked again.
                   EXPECT_FALSE(Counter().close());
                   EXPECT_TRUE(IsOpen());
               }));
    Click("button");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Counter().isVisible());
}

}  // namespace
}  // namespace vexa::test
