/*
 * Checks how an entry in the client box becomes the client being served, and what makes the window
 * drop that client again. Success is read from the client's name and the requests that follow; its
 * absence is checked by ExpectNoClient, which looks at the texts, the list, the common info and
 * the hot keys together. How an entry is read depends on the way selected with the Down key, so
 * the order of steps within a test matters.
 */
#include "windows/applications/ApplyTest.h"

namespace vexa::test {
namespace {

class ClientEntry : public ApplyTest {
protected:
    /// Nothing is shown of a client, and the hot keys open no dialog for one.
    void ExpectNoClient() {
        EXPECT_EQ(Text("lbClientName"), "");
        EXPECT_THAT(Rows("hlvBidApp"), IsEmpty());
        const TRCommonInfo& info = static_cast<TBusiForm&>(Root()).GetCommonInfo();
        // Joined together, an empty fund account, an empty client id and branch 0 read "0".
        EXPECT_EQ(info.FundAccount + info.ClientId + QString::number(info.ClientBranchNo), "0");
        Press(Qt::Key_F5);
        Press(Qt::Key_F6);
    }

    // The steps count from the way selected now, and the focus must be in the client box.
    void SwitchToWay(int steps) const {
        for (int i = 0; i < steps; ++i) Press(Qt::Key_Down);
    }
};

TEST_F(ClientEntry, EveryWayLeadsToTheClient) {
    Open<TfrmVexaBidApply>();
    // The order matters, because each round moves one way further. The fifth input, a client id,
    // is read after four steps, which is why the sub-account tests call SwitchToWay(4). Whatever
    // the input, the request must carry 80000001.
    for (const char* input :
         {"80000001", "0080000001", "6680000001", "6200000080000001", "1080000001", "990000198001010119"}) {
        Enter("hedZrID", input);
        EXPECT_EQ(Text("lbClientName") + Line->Last(215655)["fund_account"], "张示例80000001") << input;
        EXPECT_EQ(Focused(), "HcmbExchtype");
        Click("hedZrID");
        SwitchToWay(1);
        ExpectNoClient();
    }
}

TEST_F(ClientEntry, AnAcceptedClientsListsAreLoadedAndF5ShowsTheClient) {
    Open<TfrmVexaBidApply>();
    Enter("hedZrID", "80000002");
    const std::vector<int> functions = Line->Functions();
    // Comparing the last six requests leaves out whatever was sent before the client was entered.
    EXPECT_THAT(std::vector(functions.end() - 6, functions.end()),
                ElementsAre(156501, 156502, 156505, 215655, 215651, 215665));
    EXPECT_THAT(Column("hlvBidApp", "申请编号"), ElementsAre("SQ000001"));
    Dialogs.Expect("客户信息查看", "关闭");
    Press(Qt::Key_F5);
}

TEST_F(ClientEntry, TheChosenSubAccountIsTheOneServedAndWithoutAChoiceThereIsNone) {
    Open<TfrmVexaBidApply>();
    SwitchToWay(4);
    Dialogs.Expect("选择资产账号", "取消");
    Enter("hedZrID", "1080000003");
    ExpectNoClient();

    Dialogs.Expect("选择资产账号", [](const TControls& dialog) {
        dialog.Press(Qt::Key_Down);
        dialog.Press(Qt::Key_Return);
    });
    // The id is still in the box after the cancelled choice, so Enter alone asks again. Down moves
    // to the second account, 80000013.
    Press(Qt::Key_Return);
    EXPECT_EQ(Line->Last(215655)["fund_account"], "80000013");
}

TEST_F(ClientEntry, AnEnterHeldDownChoosesNoSubAccount) {
    Open<TfrmVexaBidApply>();
    SwitchToWay(4);
    Dialogs.Expect("选择资产账号", [](const TControls& dialog) {
        dialog.PressHeld(Qt::Key_Return);
        // The held key must leave the chooser open; a fresh Down and Enter then still work.
        ASSERT_TRUE(dialog.Root().isVisible());
        dialog.Press(Qt::Key_Down);
        dialog.Press(Qt::Key_Return);
    });
    Enter("hedZrID", "1080000003");
    EXPECT_EQ(Line->Last(215655)["fund_account"], "80000013");
}

TEST_F(ClientEntry, ARefusedClientIsNoClientAndNeitherIsTheOneBefore) {
    Open<TfrmVexaBidApply>();
    const std::pair<const char*, const char*> refusals[] = {{"80000005", "该客户的资产账号状态为:冻结!"},
                                                            {"80000006", "该客户的客户状态为:销户!"},
                                                            {"15000001", "不在一个区域"},
                                                            {"70000000", "错  误  号"}};
    for (const auto& [account, text] : refusals) {
        // A good client is served before each refusal, so anything left of it would be noticed.
        Enter("hedZrID", "80000002");
        Dialogs.Expect(text);
        Enter("hedZrID", account);
        ExpectNoClient();

        // The rest of the form is filled in, which leaves the client as the reason to refuse. The
        // button repeats the text shown on entry.
        Click("btnQuery");
        DoubleClickRow("hlvHQ", 0);
        Type("edtApplyRate", "0.09");
        Type("edtEntrustNum", "1000");
        ExpectRefusal(text);
    }
    EXPECT_THAT(Line->All(215652), IsEmpty());
}

TEST_F(ClientEntry, RefreshCancelAndTypingEachDropTheClient) {
    Open<TfrmVexaBidApply>();
    for (const char* button : {"btnReStock", "hbtCancel"}) {
        Enter("hedZrID", "80000002");
        Click(button);
        ExpectNoClient();
        ExpectRefusal("资产账号不能为空！");
    }
    Enter("hedZrID", "80000002");
    Type("hedZrID", "8000000");
    ExpectNoClient();

    // With a client entered, one press empties the form and keeps the window open, as the loop
    // above relies on; here two presses in a row close it.
    Click("hbtCancel");
    Click("hbtCancel");
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace vexa::test
