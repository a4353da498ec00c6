/*
 * Drives the bid application window through its controls and checks both what it shows and what it
 * sends. A test serves a client, fills the form by typing or by double-clicking a quote, and then
 * files the application or is stopped by a message. Dialogs are announced before the click or key
 * that raises them, because they are answered while that action is still running. Replies that
 * differ from the usual ones are queued on Line beforehand.
 */
#include "windows/applications/ApplyTest.h"

namespace vexa::test {
namespace {

constexpr int kSubmit = 215652;
// Values joins the fields with bars in this order, so a change here shifts the expected strings of
// the tests that use it.
constexpr const char* kFiled =
    "fund_account client_id stock_account exchange_type stock_code vexa_term vexasrcgroup_id entrust_amount "
    "vexaapply_rate vexaused_rate vexaunused_rate";

class Bid : public ApplyTest {
protected:
    // Relies on the double click leaving the focus on the rate: 0.09 and Enter go there, and 2000
    // goes into the quantity. No Enter follows the quantity, so the caller decides how the
    // application is submitted.
    void TakeQuote(const QString& quote) {
        DoubleClickRow("hlvHQ", RowOf("hlvHQ", quote));
        Keys({"0.09"});
        TypeOn("2000");
    }
};

TEST_F(Bid, AnApplicationIsFiledWithEnterAlone) {
    Serve<TfrmVexaBidApply>();
    Keys({"1", "SLYH", "28", "G01", "0.0901", "1500"});
    // The letters SLYH are resolved to a security, G01 to its group name, and 1500 to capitals.
    // Joining the three texts checks them in one comparison.
    EXPECT_EQ(Text("edtstockname") + Text("lbsrcname") + Text("lblCurrencyInWords"), "示例银行自有券源壹仟伍佰");

    // Declining must keep the form as it is, so that the next Enter asks again and files the same
    // 1500.
    Dialogs.Expect("是否确定申请？", "否");
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("edtEntrustNum"), "1500");
    ExpectFiling("申请数量：1500.00");
    Press(Qt::Key_Return);

    // Exactly one request shows that the declined confirmation sent nothing. The rates 0.082 and
    // 0.021 were not typed; they belong to the listed quote.
    ASSERT_EQ(Line->All(kSubmit).size(), 1);
    EXPECT_EQ(Line->Last(kSubmit).Values(kFiled),
              "80000001|1080000001|A080000001|1|600001|28|G01|1500|0.0901|0.082|0.021");
    EXPECT_EQ(Header("hlvBidApp"),
              "申请方式|申请编号|来源编号|交易类别|证券代码|证券名称|期限天数|使用利率|占用未使用利率|申请占用利率|"
              "申请数量|申请状态");
    EXPECT_THAT(Rows("hlvBidApp"),
                ElementsAre(HasText("|SQ000005|G01|上海|600001|示例银行|28|0.0820|0.0210|0.0901|1500|")));
    // The form is empty again after filing, so a second press stops at the first missing field
    // instead of filing twice.
    ExpectRefusal("交易类别不能为空！");
}

TEST_F(Bid, AnEnterHeldDownDoesNotAnswerTheConfirmation) {
    Serve<TfrmVexaBidApply>();
    TakeQuote("600002");
    // An empty text with Enter leaves the quantity at 2000 and moves on; the Enter after it raises
    // the confirmation.
    Keys({""});
    Dialogs.Expect("是否确定申请？", [](const TControls& dialog) {
        dialog.PressHeld(Qt::Key_Return);
        ASSERT_TRUE(dialog.Root().isVisible());
        TDialogs::PressButton(dialog.Root(), "否");
    });
    Press(Qt::Key_Return);
    EXPECT_THAT(Line->All(kSubmit), IsEmpty());
}

TEST_F(Bid, WithoutAListedQuoteTheRatesThatGoWithItAreZero) {
    Serve<TfrmVexaBidApply>();
    // Narrowing the list to 600002 takes the quote for 600001 off it. The same entries that
    // brought 0.082 and 0.021 in the first test now give 0 and 0.
    Type("edtQStockCode", "600002");
    Click("btnQuery");
    Click("HcmbExchtype");
    Keys({"1", "600001", "28", "G01", "0.0901", "1500"});
    EXPECT_EQ(File(kSubmit).Values("stock_code vexa_term vexaused_rate vexaunused_rate"), "600001|28|0|0");
}

TEST_F(Bid, ADoubleClickedQuoteIsFiledRatherThanTheSecurityCheckedBefore) {
    // Both values of setting 21030 must give the same result. 600001 on exchange 1 is checked
    // first, so a leftover of it would show in the request in place of 000003 on exchange 2.
    for (const char* freeTerm : {"0", "1"}) {
        Configure(21030, freeTerm);
        Serve<TfrmVexaBidApply>();
        Keys({"1", "600001"});
        TakeQuote("000003");
        EXPECT_EQ(Line->Last(215659).Values("exchange_type stock_code vexa_term vexasrcgroup_id"), "2|000003|28|G01");
        EXPECT_EQ(Text("lbb1") + '|' + Text("lbbl1") + '|' + Text("lbRate"), "0.096|40000|0.092");
        EXPECT_EQ(Find("shpb1").maximumWidth(), 100);
        EXPECT_EQ(File(kSubmit).Values(kFiled), "80000001|1080000001|0080000001|2|000003|28|G01|2000|0.09|0.085|0.025");
    }
}

TEST_F(Bid, AQuoteForTheSameCodeOnAnotherExchangeIsCheckedAgainOnTheQuotesExchange) {
    Serve<TfrmVexaBidApply>();
    Dialogs.Expect("选择证券代码", [](const TControls& dialog) { dialog.DoubleClickRow("hlbStockCode", 0); });
    Keys({"1", "000008"});
    // No chooser is announced here: the quote already names its exchange, so 2 replaces the
    // exchange picked in row 0 without asking.
    TakeQuote("000008");
    EXPECT_EQ(File(kSubmit).Values("exchange_type stock_code"), "2|000008");

    // The same code typed over the quote's is the operator's, and the chooser settles it.
    TakeQuote("000008");
    Dialogs.Expect("选择证券代码", [](const TControls& dialog) { dialog.DoubleClickRow("hlbStockCode", 1); });
    Enter("edtstockcode", "000008");
    EXPECT_EQ(Focused() + '|' + Text("edtstockname"), "hcmbApplyTerm|同码深股");
}

TEST_F(Bid, ARefusedSecurityIsNeverFiled) {
    Serve<TfrmVexaBidApply>();
    const std::pair<const char*, const char*> refusals[] = {{"999999", "证券代码不存在!"},
                                                            {"600007", "标的证券不存在!"},
                                                            {"600006", "无效标的证券!状态为:暂停"},
                                                            {"600004", "此证券代码已停牌！"},
                                                            {"600005", "此证券代码状态异常[退市]!"}};
    // An accepted code comes first, so that a refused one cannot be filed under the security
    // checked before it. Each refusal is expected twice, once on entry and once on 确定.
    Keys({"1", "600001"});
    for (const auto& [code, text] : refusals) {
        Dialogs.Expect(text);
        Enter("edtstockcode", code);
        EXPECT_EQ(Focused(), "edtstockcode");
        ExpectRefusal(text);
    }
    Dialogs.Expect("标的证券不存在!");
    Enter("edtstockcode", "000003");
    EXPECT_EQ(Text("HcmbExchtype") + Text("edtstockcode") + Text("edtstockname"), "");
}

TEST_F(Bid, TheQuantityIsCheckedAlsoWhenOnlyTheButtonIsPressed) {
    Serve<TfrmVexaBidApply>();
    TakeQuote("600002");
    // Each quantity breaks one rule: 1050 is above the minimum but no multiple of 100, while 900
    // is a multiple of 100 but below 1000.
    Type("edtEntrustNum", "1050");
    ExpectRefusal("申请数量应为100整数倍!");
    Type("edtEntrustNum", "900");
    ExpectRefusal("单笔申请数量不能低于1000!");
}

TEST_F(Bid, WithoutAHolderAccountTheLastOneIsNotSent) {
    Serve<TfrmVexaBidApply>();
    TakeQuote("600002");
    // This filing leaves a holder account behind; the second client has none, so stock_account
    // must go out empty.
    File(kSubmit);
    Enter("hedZrID", "80000009");
    TakeQuote("600002");
    EXPECT_EQ(File(kSubmit).Values("fund_account stock_account"), "80000009|");
}

TEST_F(Bid, ARefusedSubmissionShowsNoSuccess) {
    Serve<TfrmVexaBidApply>();
    TakeQuote("600002");
    Line->Next(kSubmit, TReply::Refusal(5, "额度不足"));
    // File cannot be used here, as it would expect the success message after the answer.
    Dialogs.Expect("是否确定申请？", "是");
    ExpectRefusal("额度不足");
    EXPECT_EQ(Text("edtEntrustNum"), "");
}

TEST_F(Bid, TheQuotesAreFiltered) {
    Serve<TfrmVexaBidApply>();
    Choose("cbbSrcNO", "G02");
    Type("edtPreAppTerm", "14");
    Click("btnQuery");
    EXPECT_EQ(Text("lbgroupname"), "约定券源");
    EXPECT_THAT(Rows("hlvHQ"), ElementsAre(HasText("G02|约定券源|600001|示例银行|14|0.0810|0.0220|0.0870|50000|")));

    Choose("cbbSrcNO", "全部");
    Click("btnQuery");
    EXPECT_THAT(Column("hlvHQ", "来源编号"), ElementsAre("G01", "G02"));

    Type("edtPreAppTerm", "x");
    Dialogs.Expect("期限天数应为整数!");
    Click("btnQuery");
    Type("edtPreAppTerm", "0");
    Click("btnQuery");
    EXPECT_THAT(Rows("hlvHQ"), IsEmpty());
    // The two valid filters are the ones that reach the line. The term x is stopped by its
    // message, and 0 empties the list without a request.
    EXPECT_EQ(Line->All(215651).size(), 2);
}

}  // namespace
}  // namespace vexa::test
