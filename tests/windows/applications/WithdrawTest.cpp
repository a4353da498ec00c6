/*
 * Covers the withdrawal window, from the query that fills its two lists to the requests that
 * withdraw ticked applications. The fixture leaves each test with the client's applications
 * already queried and the focus in the open list. Tests then tick or double-click rows, answer the
 * confirmation and compare the lists with the requests sent. One test uses the base fixture, since
 * it has to start from the other application windows.
 */
#include "windows/applications/ApplyTest.h"

namespace vexa::test {
namespace {

constexpr int kWithdraw = 215658;

class Withdraw : public ApplyTest {
protected:
    Withdraw() {
        Serve<TfrmVexaApplyWithdraw>("80000002");
        // Five empty entries pass through the filters and run the query, so the filters stay at
        // their defaults.
        Keys({"", "", "", "", ""});
    }

    QStringList Ids(const QString& list) const { return Column(list, "申请编号"); }
};

TEST_F(ApplyTest, TheApplicationWindowsOpenTheWithdrawal) {
    Start({{850301, "非竞价申请", [](QWidget* owner) { return new TfrmVexaNegoApply(owner); }},
           {850302, "竞价申请", [](QWidget* owner) { return new TfrmVexaBidApply(owner); }},
           {850303, "申请撤单", [](QWidget* owner) { return new TfrmVexaApplyWithdraw(owner); }}});
    const auto* tabs = Counter().findChild<QTabWidget*>();
    for (int menuId : {850301, 850302}) {
        OpenItem(menuId);
        Click("btnEntrustQuery");
        // The tab of a window is named "M" plus its menu number, so this shows that the button
        // opened menu 850303 from either window.
        EXPECT_EQ(tabs->currentWidget()->objectName(), "M850303") << menuId;
    }
}

TEST_F(Withdraw, ADoubleClickWithdrawsItsRowWithThoseTickedBefore) {
    Dialogs.Expect("请先选择需要撤销的申请!");
    Click("hbtWithdraw");
    Tick("hlvApply", 0);
    Dialogs.Expect("是否确定撤销？", "是");
    Dialogs.Expect("客户申请撤销成功");
    // The double-click adds row 1 to the ticked row 0 and starts the withdrawal, so one
    // confirmation covers both. SQ000004 was withdrawn before and is in the second list from the
    // start.
    DoubleClickRow("hlvApply", 1);

    EXPECT_EQ(Line->All(kWithdraw).at(0).Values("fund_account client_id vexaapply_id finance_type stock_code"),
              "80000002|1080000002|SQ000001|1|600001");
    EXPECT_THAT(Ids("hlvApply"), IsEmpty());
    EXPECT_THAT(Ids("hlvApplyWithdraw"), ElementsAre("SQ000001", "SQ000002", "SQ000004"));
    for (const char* list : {"hlvApply", "hlvApplyWithdraw"}) {
        EXPECT_EQ(Header(list),
                  "申请方式|申请编号|来源编号|金融类别|证券代码|证券名称|期限天数|使用利率|占用未使用利率|申请占用利率|"
                  "申请数量|申请金额|申请状态|资券组合编号");
    }
    EXPECT_EQ(Rows("hlvApplyWithdraw").at(1), "议价|SQ000002|G03|资金|||28|0|0|0.063|0|2000000|已撤销|");

    Enter("hedZrID", "80000001");
    EXPECT_THAT(Ids("hlvApplyWithdraw"), IsEmpty());
}

TEST_F(Withdraw, EnterAfterTheQueryWithdrawsTheFirstApplication) {
    EXPECT_EQ(Focused(), "hlvApply");
    Dialogs.Expect("是否确定撤销？", "否");
    Press(Qt::Key_Return);
    EXPECT_THAT(Line->All(kWithdraw), IsEmpty());
    Dialogs.Expect("是否确定撤销？", "是");
    Dialogs.Expect("客户申请撤销成功");
    Press(Qt::Key_Return);
    ASSERT_EQ(Line->All(kWithdraw).size(), 1);
    EXPECT_EQ(Line->Last(kWithdraw)["vexaapply_id"], "SQ000001");
    // After a successful withdrawal the focus returns to the account, ready for the next client.
    EXPECT_EQ(Focused(), "hedZrID");
}

TEST_F(Withdraw, ARefusalStopsNoOtherWithdrawalButTheSuccessMessage) {
    Tick("hlvApply", 0);
    Dialogs.Expect("是否确定撤销？", "否");
    Click("hbtWithdraw");
    EXPECT_THAT(Line->All(kWithdraw), IsEmpty());

    Tick("hlvApply", 0);
    Tick("hlvApply", 1);
    // The refusal meets the first of the two rows. SQ000002 is still withdrawn and only SQ000001
    // stays open, but no success message may follow.
    Line->Next(kWithdraw, TReply::Refusal(4, "已成交"));
    Dialogs.Expect("是否确定撤销？", "是");
    Dialogs.Expect("已成交");
    Click("hbtWithdraw");
    EXPECT_THAT(Ids("hlvApply"), ElementsAre("SQ000001"));
}

TEST_F(Withdraw, TheFiltersGoOutAsShown) {
    EXPECT_EQ(Line->Last(215655).Values("finance_type in_str exchange_type en_refpreapply_status"), "|| |0");
    Type("edtstockcode", "600001");
    Type("edtsrc", "SQ1");
    Choose("hcmbfinancetype", "0");
    Choose("hcmbapplymode", "1");
    Click("btnQuery");
    // Choosing funds locks the code field without emptying it, and the query still sends the
    // 600001 that it shows.
    EXPECT_FALSE(IsUsable("edtstockcode"));
    EXPECT_EQ(Line->Last(215655).Values("finance_type in_str stock_code vexaapply_id"), "0|1|600001|");
}

TEST_F(Withdraw, WithoutAClientNothingIsListedForTheLastOneAndNothingIsWithdrawn) {
    Dialogs.Expect("该客户的资产账号状态为");
    // This account is refused, so the query goes out with no client at all instead of naming the
    // previous one.
    Enter("hedZrID", "80000005");
    Click("btnQuery");
    EXPECT_EQ(Line->Last(215655).Values("fund_account client_id"), "|");

    // Rows can be listed without a client, so both ways to withdraw must stop by themselves: the
    // double-click asks for the account, the button checks the entered one again.
    Dialogs.Expect("请先输入客户的账号！");
    DoubleClickRow("hlvApply", 0);
    Tick("hlvApply", 0);
    Dialogs.Expect("该客户的资产账号状态为");
    Click("hbtWithdraw");
    EXPECT_THAT(Line->All(kWithdraw), IsEmpty());

    Click("btnClose");
    Click("btnClose");
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace vexa::test
