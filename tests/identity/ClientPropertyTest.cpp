/*
 * Tests the window that F5 opens on a client's deputies and F6 on the client's archive, with
 * images and a logged confirmation. A test first has an account served, then presses the key
 * through Show, which hands the open window to a callback and closes it with Escape. What is
 * displayed is checked inside that callback; the requests are mostly checked after it, through the
 * shared Line. Settings files and replaced modules must be in place before the key is pressed.
 */
#include <QTabWidget>

#include "identity/IdentityTest.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;

class ClientProperty : public IdentityTest {
protected:
    void Show(Qt::Key key, const TDialogs::TWork& look) {
        // Drops the requests made while serving the client, so that the checks after Show see
        // those of this key press alone.
        Line->Sent.clear();
        Dialogs.Expect("客户信息查看", [&](const TControls& window) {
            look(window);
            window.Press(Qt::Key_Escape);
        });
        Press(key);
    }

    static QString Texts(const TControls& window, const QString& names) {
        QStringList texts;
        for (const QString& name : names.split(' ')) texts << window.Text(name);
        return texts.join('|');
    }

    static QString Tabs(const TControls& window) {
        const auto& pages = window.Find<QTabWidget>("rzpgcProperty");
        // No separator: a single caption as the result shows that the other page is hidden, an
        // empty result that both are. Pages after the second are not looked at.
        return (pages.isTabVisible(0) ? pages.tabText(0) : "") + (pages.isTabVisible(1) ? pages.tabText(1) : "");
    }

    // findChild searches at any depth and gives null without a match, so one QLabel anywhere under
    // rzpFile counts as an image.
    static bool ShowsImages(const TControls& window) { return window.Find("rzpFile").findChild<QLabel*>(); }
};

TEST_F(ClientProperty, F5ShowsTheDeputies) {
    ASSERT_TRUE(Serves("80000001"));
    Show(Qt::Key_F5, [](const TControls& window) {
        const char* deputy =
            "lblFund_acct lblDeputy_name lblDeputy_id_kind lblDeputy_id_no lblend_date lblDeputy_phonecode";
        EXPECT_EQ(Texts(window, deputy), "80000001|代理甲|身份证|990000197001010114|20301231|000-00000001");
        window.Press(Qt::Key_Down);
        EXPECT_EQ(Texts(window, "lblDeputy_name lblend_date lblDeputy_rights"), "代理乙|0|资金存取");

        window.Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_TRUE(window.IsUsable("rztsDeputy"));
        EXPECT_EQ(Tabs(window), "代理人信息");
        EXPECT_EQ(window.Root().size(), QSize(553, 312));
        EXPECT_FALSE(window.IsUsable("hbtArchiveConfirm") || ShowsImages(window));
    });
    const QString header =
        "op_branch_no:I operator_no:S18 user_type:S1 op_password:S15 op_station:S64 op_entrust_way:S1 menu_id:I "
        "function_id:I branch_no:I ";
    EXPECT_EQ(Line->Last(143014).Layout, header + "audit_action:S1 client_id:S18");
    EXPECT_EQ(Line->Last(141004).Layout, header + "fund_account:S18 deputy_status:S1 id_kind:S1 id_no:S32");
    // Read by position: an empty op_password, 0 for branch_no, a blank each for deputy_status and
    // id_kind, and an empty id_no. Blank and empty are told apart.
    EXPECT_EQ(Line->Last(141004).Values("op_password branch_no deputy_status id_kind id_no"), "|0| | |");
}

TEST_F(ClientProperty, TheDeputiesAreThoseOfEveryAccountOrWithoutAClientIdOfTheOne) {
    ASSERT_TRUE(Serves("80000013"));
    Form().SetInfoLevel(1);
    const auto showsNobody = [](const TControls& window) { EXPECT_EQ(Texts(window, "HcbbDeputy lblFund_acct"), "|"); };
    Show(Qt::Key_F5, showsNobody);
    EXPECT_THAT(Asked(), ElementsAre(143014, 141004, 141004));

    // A blank counts as no client id: 143014 is skipped, and the one 141004 carries the served
    // account itself.
    Form().SetCurrentClientId(" ");
    Show(Qt::Key_F5, showsNobody);
    EXPECT_THAT(Asked(), ElementsAre(141004));
    EXPECT_EQ(Line->Last(141004)["fund_account"], "80000013");
}

TEST_F(ClientProperty, F6ShowsTheArchiveAndRecordsAConfirmation) {
    ASSERT_TRUE(Serves("90000001"));
    Show(Qt::Key_F6, [&](const TControls& window) {
        EXPECT_EQ(
            Texts(window, "lbClientID lb2 lbFullName lbOrganFlag lbStatus lbIdKind lbIDNo lbIDBeginDate lbIDEndDate"),
            "1090000001|客户全称:|郑邻部|个人|正常|身份证|990000198501010115|20160101|20360101");
        EXPECT_EQ(Tabs(window), "客户档案");
        EXPECT_TRUE(ShowsImages(window));

        // Next refuses one request, so the first click reports the refusal and the second, in the
        // same window, is logged under number 1.
        Line->Next(120068, TReply::Refusal(1, "日志已满"));
        Dialogs.Expect("日志已满");
        window.Click("hbtArchiveConfirm");
        Dialogs.Expect("客户身份信息确认，流水号[1]！");
        window.Click("hbtArchiveConfirm");
    });
    // Linux lists the files mapped into the process here, so the module must be unloaded by the
    // time the window has closed.
    EXPECT_FALSE(ReadFile("/proc/self/maps").contains(kArchiveModule));
    EXPECT_EQ(Line->Last(143011).Layout,
              "op_branch_no:I operator_no:S18 user_type:S1 op_password:S10 op_station:S64 op_entrust_way:S1 "
              "function_id:I menu_id:I fund_account:S18 client_id:S18 branch_no:I");
    const TSentRequest log = Line->Last(120068);
    EXPECT_EQ(
        log.Layout,
        "operator_no:S18 op_branch_no:I branch_no:I op_station:S255 service_no:I function_id:I operator_action:S1 "
        "client_id:S18 fund_account:S18 trade_account:S15 oper_code:S18 business_flag:I occur_amount:F2 "
        "occur_balance:F2 join_date:I join_serial_no:I op_remark:S2000 curr_date:I curr_time:I init_date:I "
        "money_type:S3 receipt_flag:S1");
    EXPECT_EQ(log.Values("branch_no operator_action client_id fund_account business_flag"), "9|F|1090000001||7007");
    EXPECT_EQ(log.Timeout, 5000);
}

TEST_F(ClientProperty, AnArchiveThatIsSwitchedOffLeavesOnlyTheBasicData) {
    ASSERT_TRUE(Serves("80000001"));
    // A blank full_name makes the window fall back to client_name, and the caption in lb2 becomes
    // 客户名称 instead of 客户全称.
    Line->Always(143011, TReply::DemoWith({{"full_name", " "}, {"client_name", "简称"}}));
    // Neither a section without keys nor both keys at 1 brings up the archive.
    for (const char* settings : {"", "CLIENT_PROPERTY_FILE=1\nCLIENT_PROPERTY_FILE_TYPE=1"}) {
        WriteHostFile("Trade/Data/vuduvir20.ini", QString("[SUB_PUBLIC]\n") + settings);
        Show(Qt::Key_F6, [](const TControls& window) {
            EXPECT_EQ(Tabs(window), "");
            EXPECT_FALSE(window.IsUsable("hbtArchiveConfirm") || ShowsImages(window));
            EXPECT_EQ(Texts(window, "lb2 lbFullName"), "客户名称:|简称");
        });
    }
}

TEST_F(ClientProperty, AFaultyImageModuleIsReportedAndAMissingOneIsNot) {
    ASSERT_TRUE(Serves("80000001"));
    const auto showsNoImages = [](const TControls& window) { EXPECT_FALSE(ShowsImages(window)); };
    // Ordered by how far loading gets: a JSON file is no library at all, the second module lacks
    // the display function, the third the release function.
    const std::pair<QString, const char*> modules[] = {
        {RUN_FOLDER "counter.json", "载入c_lurvane.dll组件(c_lurvane.dll)失败!"},
        {HostDir() + kReaderLibrary, "读取图像显示接口失败!"},
        {ODD_DEVICE, "读取图像释放接口失败!"},
    };
    for (const auto& [module, message] : modules) {
        Replace(kArchiveModule, module);
        Dialogs.Expect(message);
        Show(Qt::Key_F6, showsNoImages);
    }
    Remove(kArchiveModule);
    Show(Qt::Key_F6, showsNoImages);
}

}  // namespace
}  // namespace vexa::test
