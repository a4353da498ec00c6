/*
 * Drives the window for negotiated and refinanced applications through its controls and checks
 * what it shows and which requests leave it. A test opens the window, fills the panel by keyboard,
 * by combo choice or by double-clicking a rate row, and then reads the filed request by its
 * function number. Expected dialogs and special replies are queued, so they must be announced
 * before the step that triggers them. Ordinary replies come from the demo data, which a test can
 * change with SQL before the window opens or between two steps.
 */
#include "windows/applications/ApplyTest.h"

namespace vexa::test {
namespace {

constexpr int kNego = 215653;
constexpr int kRef = 215654;
// Values joins the fields in this order with '|'. "1|1|600001|A080000001|14|3000|0|0.1|0.07|0.019"
// therefore reads as finance type 1, exchange 1, code, account, term 14, quantity 3000, amount 0
// and the three rates. Reordering the names breaks each expectation built on them.
constexpr const char* kFiled =
    "finance_type exchange_type stock_code stock_account vexa_term entrust_amount entrust_balance vexaapply_rate "
    "vexaused_rate vexaunused_rate";

class Nego : public ApplyTest {
protected:
    Nego() { Settings.Review = {1}; }

    // The two rate lists sit on different pages, so the right page is brought up before the row is
    // double-clicked. A list name other than "hlvNegoRate" selects the reference page.
    void TakeRate(const QString& list, const QString& row) {
        ShowPage(list == "hlvNegoRate" ? "rztbshtTabRate" : "rztbrefRate");
        DoubleClickRow(list, RowOf(list, row));
    }

    QString Rates() const { return Text("edtApplyRate") + '|' + Text("edtUsedRate") + '|' + Text("edtUnusedRate"); }
};

TEST_F(Nego, NegotiatedSecuritiesAreFiledWithEnterAloneAndTheRatesShown) {
    Serve<TfrmVexaNegoApply>();
    Keys({"1", "1", "1", "600001", "G02", "3", "14"});
    EXPECT_EQ(Rates(), "0.084|0.079|0.019");
    // The typed 0.1 and 0.07 replace the proposed 0.084 and 0.079, while the empty entry keeps
    // 0.019. The trailing blank of "ZH9 " must not reach the request.
    Keys({"0.1", "0.07", "", "20260105", "ZH9 ", "3000"});
    ExpectFiling("申请数量：3000");
    Press(Qt::Key_Return);

    EXPECT_EQ(Line->Last(kNego).Values(kFiled), "1|1|600001|A080000001|14|3000|0|0.1|0.07|0.019");
    EXPECT_EQ(Line->Last(kNego).Values("vexasrcgroup_id nego_term_type valid_date vexacomgroup_id"),
              "G02|3|20260105|ZH9");
    // The quota type follows from mode and finance type: the tests here expect "g" for negotiated
    // securities, "f" for negotiated funds and "i" for refinanced securities.
    EXPECT_EQ(Line->Last(156283)["refquota_type"], "g");
    EXPECT_THAT(Column("hlvNoBidAPP", "申请编号"), ElementsAre("SQ000005"));
}

TEST_F(Nego, RefinancedFundsAreFiledWithEnterAloneWithinTheMaximum) {
    Serve<TfrmVexaNegoApply>();
    Keys({"2", "0"});
    TypeOn("14");
    Keys({""});
    EXPECT_EQ(Text("Label6") + Text("lbMaxPreAppBalance"), "可申请金额5,000,000");
    // The maximum is inclusive: 5010000 exceeds 5,000,000 and is refused, while exactly 5000000 is
    // filed.
    Dialogs.Expect("已超出客户最大可申请金额!");
    Keys({"5010000"});
    Enter("edtEntrustNum", "5000000");
    ExpectFiling("申请金额：5000000.00");
    Press(Qt::Key_Return);
    // Funds have no security, so exchange, code and account go out as single blanks and the
    // quantity as 0; the size travels in entrust_balance.
    EXPECT_EQ(Line->Last(kRef).Values(kFiled), "0| | | |14|0|5000000|0.052|0.047|0.007");
}

TEST_F(Nego, EachKindOfRateRowLeadsToAnApplication) {
    // Both values of setting 21030 must lead to identical filings. The setting is made before the
    // window is served, once for each round.
    for (const char* freeTerm : {"0", "1"}) {
        Configure(21030, freeTerm);
        Serve<TfrmVexaNegoApply>();
        TakeRate("hlvNegoRate", "600001|G02|28");
        Keys({"3"});
        Type("edtEntrustNum", "2000");
        EXPECT_EQ(File(kNego).Values(kFiled + QString(" vexasrcgroup_id nego_term_type valid_date")),
                  "1|1|600001|A080000001|28|2000|0|0.085|0.078|0.018|G02|3|20990909");
        EXPECT_EQ(Line->Last(156283)["refquota_type"], "g");

        TakeRate("hlvNegoRate", "G03|7");
        // After a funds row is taken, typing goes straight into the amount: 200000 is filed as
        // entrust_balance, with quantity 0.
        TypeOn("200000");
        EXPECT_EQ(File(kNego).Values(kFiled + QString(" vexasrcgroup_id nego_term_type")),
                  "0| | | |7|0|200000|0.061|0.056|0.011|G03|0");
        EXPECT_EQ(Line->Last(156283)["refquota_type"], "f");

        TakeRate("hlvRefRate", "000003|14");
        TypeOn("4000");
        EXPECT_EQ(File(kRef).Values(kFiled), "1|2|000003|0080000001|14|4000|0|0.074|0.069|0.014");
        EXPECT_EQ(Line->Last(156283)["refquota_type"], "i");
    }
}

TEST_F(Nego, ARateRowOfACodeOnTwoExchangesIsCheckedOnTheRowsExchange) {
    // Adds a rate on exchange 2 for a code that exists on both exchanges. The name and the account
    // expected below belong to that exchange, so a check by code alone would not be enough.
    Line->Demo.Query("INSERT INTO rate VALUES ('2', '1', '', '000008', '2', 14, 0.075, 0.07, 0.015, '')");
    Serve<TfrmVexaNegoApply>();
    TakeRate("hlvRefRate", "000008|14");
    EXPECT_EQ(Text("edtstockname"), "同码深股");
    TypeOn("4000");
    EXPECT_EQ(File(kRef).Values(kFiled), "1|2|000008|0080000001|14|4000|0|0.075|0.07|0.015");
}

TEST_F(Nego, ANewFinanceTypeChecksTheKeptCodeAtOnceAndFilesWhatIsEnteredAfterIt) {
    Serve<TfrmVexaNegoApply>();
    Choose("hcmbapplymode", "2");
    Choose("HcmbExchtype", "1");
    Enter("hedstockcode", "600001");
    Choose("hcmbfinancetype", "1");
    EXPECT_EQ(Text("hedstockcode") + '|' + Text("edtstockname"), "600001|示例银行");
    EXPECT_EQ(Line->Last(156283)["refquota_type"], "i");

    Choose("hcmbApplyTerm", "14");
    // A refinancing shows its apply rate only; the used and unused rates, 0.067 and 0.016, still
    // have to be in the request.
    EXPECT_EQ(Rates(), "0.072||");
    Type("edtEntrustNum", "4000");
    // Forgetting the requests sent so far lets the last expectation prove that filing does not
    // look the security up again: the check made on the change of finance type still counts.
    Line->Sent.clear();
    EXPECT_EQ(File(kRef).Values(kFiled), "1|1|600001|A080000001|14|4000|0|0.072|0.067|0.016");
    EXPECT_THAT(Line->All(112028), IsEmpty());
}

TEST_F(Nego, ANewFinanceTypeShapesThePanelForTheKeptNegotiatedCode) {
    Serve<TfrmVexaNegoApply>();
    Choose("hcmbapplymode", "1");
    Choose("HcmbExchtype", "1");
    Enter("hedstockcode", "600001");
    Choose("hcmbfinancetype", "1");
    // A negotiated term is typed freely and its rate can be edited, so the edit replaces the combo
    // box as soon as the finance type is known.
    EXPECT_TRUE(IsUsable("edtApplyTerm") && !IsUsable("hcmbApplyTerm"));
    EXPECT_FALSE(Find<QLineEdit>("edtApplyRate").isReadOnly());
    EXPECT_EQ(Rates(), "|0|0");
    EXPECT_EQ(Line->Last(156283)["refquota_type"], "g");

    Choose("cbbSrc", "G01");
    Choose("cbbNegoTermType", "1");
    Enter("edtApplyTerm", "14");
    EXPECT_EQ(Rates(), "0.084|0.079|0.019");
    Type("edtEntrustNum", "4000");
    const TSentRequest filed = File(kNego);
    EXPECT_EQ(filed.Values(kFiled), "1|1|600001|A080000001|14|4000|0|0.084|0.079|0.019");
    EXPECT_EQ(filed.Values("vexasrcgroup_id nego_term_type"), "G01|1");
    EXPECT_EQ(Line->Last(156283)["refquota_type"], "g");
}

TEST_F(Nego, AKeptCodeIsCheckedOnTheExchangeThatItWasSettledTo) {
    Line->Demo.Query("INSERT INTO rate VALUES ('2', '1', '', '000008', '2', 14, 0.075, 0.07, 0.015, '')");
    // Picks the second row of the chooser, the security on exchange 2, whose name and account are
    // expected below.
    const auto chooseShenzhen = [](const TControls& dialog) { dialog.DoubleClickRow("hlbStockCode", 1); };
    Serve<TfrmVexaNegoApply>();
    Choose("hcmbapplymode", "2");
    Choose("HcmbExchtype", "2");
    Dialogs.Expect("选择证券代码", chooseShenzhen);
    Enter("hedstockcode", "000008");
    Choose("hcmbfinancetype", "1");
    EXPECT_EQ(Line->Last(112028).Values("exchange_type stock_code"), "2|000008");
    EXPECT_EQ(Text("edtstockname"), "同码深股");
    Choose("hcmbApplyTerm", "14");
    Type("edtEntrustNum", "4000");
    EXPECT_EQ(File(kRef).Values(kFiled), "1|2|000008|0080000001|14|4000|0|0.075|0.07|0.015");
    // One 112029 request for the whole sequence: changing the finance type of a settled code must
    // not start the choice again.
    EXPECT_EQ(Line->All(112029).size(), 1);

    // A code that was typed and never settled goes through the chooser, as Enter on it would.
    Choose("hcmbapplymode", "2");
    Choose("HcmbExchtype", "2");
    Type("hedstockcode", "000008");
    Dialogs.Expect("选择证券代码", chooseShenzhen);
    Choose("hcmbfinancetype", "1");
    EXPECT_EQ(Text("edtstockname"), "同码深股");
}

TEST_F(Nego, AKeptCodeThatItsNewCheckRefusesIsNeverFiled) {
    Serve<TfrmVexaNegoApply>();
    Choose("hcmbapplymode", "2");
    Choose("HcmbExchtype", "1");
    Enter("hedstockcode", "600001");
    // The security is suspended only after its first check has passed, so the refusal can come
    // only from the new check that the finance type causes.
    Line->Demo.Query("UPDATE security SET stkcode_status = '1' WHERE stock_code = '600001'");
    Dialogs.Expect("此证券代码已停牌！");
    Choose("hcmbfinancetype", "1");
    EXPECT_EQ(Focused() + '|' + Text("hedstockcode"), "hedstockcode|600001");

    ExpectRefusal("此证券代码已停牌！");
    EXPECT_THAT(Line->All(kRef), IsEmpty());
}

TEST_F(Nego, ARateTypedAfterADoubleClickIsNotReplaced) {
    Serve<TfrmVexaNegoApply>();
    TakeRate("hlvNegoRate", "600001|G01|14");
    Keys({"1"});
    // The typed rate has to survive the entry of the quantity that follows; the rate proposed for
    // the row must not come back over it.
    Type("edtApplyRate", "0.2");
    Type("edtEntrustNum", "2000");
    EXPECT_EQ(File(kNego)["vexaapply_rate"], "0.2");
}

TEST_F(Nego, AnEmptyValidDateIsFiledAsNoEnd) {
    Serve<TfrmVexaNegoApply>();
    TakeRate("hlvNegoRate", "G03|7");
    Type("hedValidDate", "");
    Type("edtEntrustNum", "200000");
    EXPECT_EQ(File(kNego)["valid_date"], "20990909");
}

TEST_F(Nego, ARateRowThatIsNotCopiedLeavesThePanelsSecurity) {
    Serve<TfrmVexaNegoApply>();
    TakeRate("hlvRefRate", "600001|14");
    TypeOn("4000");
    // This row is passed over without a dialog. The empty reply queued next is meant for the
    // 000003 row, so the test covers two ways in which a row is not copied.
    TakeRate("hlvRefRate", "688001");
    Line->Next(112028, TReply::NoRows());
    Dialogs.Expect("证券代码不存在!");
    TakeRate("hlvRefRate", "000003");
    EXPECT_EQ(File(kRef).Values("exchange_type stock_code"), "1|600001");
}

TEST_F(Nego, ARateForAnySecurityLeavesTheSecurityToTheOperator) {
    Serve<TfrmVexaNegoApply>();
    TakeRate("hlvRefRate", "600001|14");
    // The "!" row is valid for any security. Taking it must clear the 600001 copied before, which
    // shows in the refusal for a missing exchange.
    TakeRate("hlvRefRate", "!|182");
    ExpectRefusal("交易类别不能为空！");
    Keys({"1", "600002"});
    // Typing "18" is enough to settle the term on 182, as the filed term and its rate 0.089 show.
    TypeOn("18");
    Keys({"", "2000"});
    EXPECT_EQ(File(kRef).Values("stock_code vexa_term vexaapply_rate"), "600002|182|0.089");
}

TEST_F(Nego, NoRateOutlivesItsTermOrItsFinanceType) {
    Serve<TfrmVexaNegoApply>();
    TakeRate("hlvRefRate", "600001|14");
    TypeOn("4000");
    // The rate request for 28 days fails once. The rates must then be empty instead of keeping
    // those of 14 days, and choosing 28 again later must ask anew and show 0.073.
    Line->Next(156334, TReply::Refusal(1, "不行"));
    Dialogs.Expect("不行");
    Choose("hcmbApplyTerm", "28");
    EXPECT_EQ(Rates(), "||");
    Dialogs.Expect("转融通申请期限利率不存在!");
    Choose("hcmbApplyTerm", "7");
    Choose("hcmbApplyTerm", "28");
    EXPECT_EQ(Rates(), "0.073||");

    Choose("hcmbfinancetype", "0");
    EXPECT_EQ(Rates() + Text("edtEntrustNum") + Text("hedstockcode"), "||");
    EXPECT_EQ(Text("lblentrustamount") + Text("Label5"), "申请金额元");
}

TEST_F(Nego, TheMaximumIsThatOfThePresentClientOrZero) {
    Serve<TfrmVexaNegoApply>();
    TakeRate("hlvRefRate", "600001|14");
    EXPECT_EQ(Text("lbMaxPreAppBalance"), "50,000");

    Enter("hedZrID", "80000002");
    // When the maximum cannot be read it counts as 0, not as the 50,000 of the previous client, so
    // even 2000 is refused.
    Line->Next(215660, TReply::Refusal(1, "不行"));
    Dialogs.Expect("不行");
    TakeRate("hlvRefRate", "600001|14");
    EXPECT_EQ(Text("lbMaxPreAppBalance"), "0");
    TypeOn("2000");
    ExpectRefusal("已超出客户最大可申请数量!");
    // The failed answer is not final: the same 2000 is filed on the next attempt, and the last
    // maximum request names the present client.
    File(kRef);
    EXPECT_EQ(Line->Last(215660).Values("fund_account stock_code vexa_term"), "80000002|600001|14");
}

TEST_F(Nego, AQuantityIsCheckedAgainForAnotherSecurity) {
    Configure(21038, "0");
    Serve<TfrmVexaNegoApply>();
    TakeRate("hlvRefRate", "600001|14");
    // 500000 is accepted for 600001 but exceeds the 400000 allowed for 688001, so a size that was
    // already checked has to be checked again at filing.
    Keys({"500000"});
    Enter("hedstockcode", "688001");
    Keys({"14", "0.05"});
    ExpectRefusal("单笔申请数量不能超过400000!");
    EXPECT_THAT(Line->All(215660), IsEmpty());
}

TEST_F(Nego, AStarMarketStockIsRefinancedWithinTheMarketsBounds) {
    Serve<TfrmVexaNegoApply>();
    Keys({"2", "1", "1", "688001"});
    // Without market parameters the term 7 only brings a message. The next entry gets the
    // parameters, so 6 is refused and 10 accepted; for the rate, 0.1201 is refused while the bound
    // 0.12 itself passes.
    Line->Next(156257, TReply::NoRows());
    Dialogs.Expect("未查询到对应的市场化约定申报参数！");
    Enter("edtApplyTerm", "7");
    Dialogs.Expect("期限天数超过转融通申请允许的有效范围，请检查！");
    Enter("edtApplyTerm", "6");
    Enter("edtApplyTerm", "10");
    Dialogs.Expect("申请占用利率超过转融通申请允许的有效范围，请检查！");
    Enter("edtApplyRate", "0.1201");
    Enter("edtApplyRate", "0.12");
    Keys({"0.03", "", "2000"});
    EXPECT_EQ(File(kRef).Values(kFiled), "1|1|688001|A080000001|10|2000|0|0.12|0.03|0");
    EXPECT_EQ(Line->Last(156257).Values("ref_type stock_type init_date"), "1| |20260105");
}

TEST_F(Nego, TheSecurityTheTermAndTheDateAreRefusedWithTheirReasons) {
    Serve<TfrmVexaNegoApply>();
    Keys({"1", "1", "2"});
    Dialogs.Expect("请选择对应市场的证券代码！");
    Keys({"600001"});
    Line->Next(156283, TReply::NoRows());
    Dialogs.Expect("未查询到对应的转融通限额参数！");
    Enter("hedstockcode", "000003");
    Keys({""});

    // Both values lie just outside the permitted 1 to 182 days. The term 182 is within the range
    // but has no rate, which gives a different message.
    for (const char* term : {"0", "183"}) {
        Dialogs.Expect("期限天数超过议价申请允许的有效范围，请检查！");
        Enter("edtApplyTerm", term);
    }
    Dialogs.Expect("议价申请期限利率不存在!");
    Enter("edtApplyTerm", "182");

    // The silent reply brings a receive error first. The date is still refused, being one day
    // before 20260105, and the field is emptied.
    Line->Next(156201, TReply::Silence());
    Dialogs.Expect("数据包接收失败");
    Dialogs.Expect("有效日期不能小于当前日期！");
    Enter("hedValidDate", "20260104");
    EXPECT_EQ(Text("hedValidDate"), "");
}

TEST_F(Nego, TheListsShowTheirColumnsInOrder) {
    Serve<TfrmVexaNegoApply>("80000002");
    const std::tuple<const char*, const char*, const char*> lists[] = {
        {"hlvNegoRate",
         "申请方式|资产账号|客户名称|金融类别|证券代码|来源编号|期限天数|使用利率|占用未使用利率|议价利率|"
         "T+0可融券数量|T+3可融券数量|备注",
         "议价|80000002|样例投资|证券|688001|G01|14|0.0950|0.0350|0.1000|50000|120000|科创板"},
        {"hlvRefRate", "申请方式|券商编号▲|金融类别|证券代码|期限天数|使用利率|占用未使用利率|转融通利率|备注▲",
         "转融通|1|证券|!|182|0.0860|0.0260|0.0890|任意证券"},
        {"hlvNoBidAPP",
         "申请方式|申请编号|交易类别|金融类别|证券代码|证券名称|来源编号|期限天数|申请金额|申请数量|使用利率|"
         "占用未使用利率|申请占用利率|申请状态|议价期限类型|资券组合编号",
         "转融通|SQ000003|深圳|证券|000003|样本科技||14|0.00|20000|0.0000|0.0000|0.0740|已受理|固定期限|"}};
    for (const auto& [list, header, row] : lists) {
        EXPECT_EQ(Header(list), header);
        EXPECT_THAT(Rows(list), testing::Contains(row));
    }
}

// Opens the window without a client, so that the account can be entered in another form. The rate
// request must carry the resolved 80000001, with finance type and code empty and term 0.
TEST_F(Nego, TheRatesAreAskedForTheResolvedAccountNotForWhatWasTyped) {
    Open<TfrmVexaNegoApply>();
    Press(Qt::Key_Up);
    Enter("hedZrID", "990000198001010119");
    EXPECT_EQ(Line->Last(156334).Values("fund_account finance_type stock_code vexa_term action_in"), "80000001|||0|1");
    EXPECT_THAT(Rows("hlvNegoRate"), testing::Contains(HasText("|80000001|张示例|")));
}

}  // namespace
}  // namespace vexa::test
