/*
 * Covers the window that extends compacts, from the list of open compacts to the filed extension
 * and its log. The fixture opens the window and runs the query, so each test starts with six
 * compacts listed and none ticked. Ticks and the shared input fields together decide what is sent,
 * and many tests check that neither outlives the selection or page it was meant for. Further tests
 * follow a compact to its refinancing and back.
 */
#include "windows/compacts/CompactTest.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kApplyQuery = 215655;
constexpr int kRefinancingQuery = 215853;
constexpr const char* kTerms = "cashcompact_id delay_date vexaapply_rate entrust_amount action_in";
constexpr const char* kAtPresentRates = "展期利率不输或为0,默认按照原有利率展期,是否确定申请？";

// The query belongs to the setup because ticks and double-clicks address rows by their position in
// the filled list.
class PostponeWindow : public CompactTest {
protected:
    void SetUp() override {
        OpenPostpone();
        Click("hbQry");
    }
};

TEST_F(PostponeWindow, ListsEveryOpenCompactWithWhatCanStillBeExtended) {
    EXPECT_THAT(Listed(), ElementsAre("HY0001", "HY0002", "HY0003", "HY0004", "HY0005", "HY0006"));
    EXPECT_EQ(Header("lvCompact"),
              "合约编号▲|资产账户|来源组编号|金融类别|证券代码|占用利率|合约金额|归还金额|开始日期|计息结束日期|"
              "到期日期|展期次数|可展期数量");
    EXPECT_EQ(Rows("lvCompact")[0],
              "HY0001|80000001|G03|资金||0.0630|1,000,000.00|200,000.00|20251222|20260119|20260119|0|0.00");

    // Changes one field of the demo reply to show how the remainder is reached. HY0002 has 10000
    // with 2000 returned, so a further 6000 leaves the 2,000.00 shown.
    Line->Next(kCompactQuery, TReply::DemoWith({{"entrust_amount2", 6000}}));
    Click("hbQry");
    EXPECT_THAT(Column("lvCompact", "可展期数量"), ElementsAre("0.00", "2,000.00", "0.00", "2,000.00", "0.00", "0.00"));
}

TEST_F(PostponeWindow, AnExtensionIsFiledLoggedAndThenListed) {
    Tick("lvCompact", 1);
    Tick("lvCompact", 2);
    Enter("HedReturn", "14");
    // Each Enter moves on to the next field, rate and then quantity, so the final Enter below is
    // what files.
    for (const char* text : {"0.035", "1000"}) {
        TypeOn(text);
        Press(Qt::Key_Return);
    }
    Dialogs.Expect("确认\n是否确定申请？", "是");
    ExpectLog();
    Press(Qt::Key_Return);

    const TSentRequest request = Line->Last(kFilePostpone);
    // The comparison covers the whole layout: names, types, widths and order of the fields. A
    // field added or moved in the request must be changed here too.
    EXPECT_EQ(request.Layout,
              kOperatorBlock +
                  QString("valid_date:I vexaoccuped_rate:F8 vexapreend_rate:F8 cashcompact_id:S32 fund_account:S18 "
                          "client_id:S18 occuped_integral:F2 finance_type:S1 exchange_type:S4 stock_type:S4 "
                          "stock_code:S6 stock_account:S20 vexasrcgroup_id:S32 delay_date:I vexa_term:I "
                          "compact_balance:F2 compact_amount:F2 return_balance:F2 return_amount:F2 interest_end_date:I "
                          "create_date:I action_in:I vexaapply_rate:F8 entrust_amount:F2"));
    EXPECT_THAT(SentValues(kFilePostpone, kTerms), ElementsAre("HY0002|14|0.035|1000|0", "HY0003|14|0.035|1000|0"));
    EXPECT_EQ(request.Values("function_id valid_date vexaoccuped_rate vexapreend_rate fund_account client_id "
                             "stock_account vexa_term compact_amount return_amount create_date"),
              "215662|20260119|0.088|0.01|80000001|1080000001|A080000001|28|10000|2000|20251222");
    // Both extensions are logged as sent, and the failed one is named again in a second section.
    // Its line is left open here and checked by its beginning below, so the wording of the error
    // is not fixed.
    EXPECT_THAT(Log, ElementsAre("批量导入所有记录信息：",
                                 "组合合约展期[头寸合约编号= HY0002， 展期天数= 14， 展期利率= 0.0350]",
                                 "组合合约展期[头寸合约编号= HY0003， 展期天数= 14， 展期利率= 0.0350]", " ",
                                 "批量导入失败记录信息：", testing::_, " "));
    EXPECT_TRUE(Log.value(5).startsWith("合约编号= HY0003， 错误号= "));
    // Filing empties the list and resets the inputs, so the same compacts cannot be extended again
    // without a new query.
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(Text("HedReturn") + '|' + Text("edtVexaApplyRate") + '|' + Text("edtEntrustAmount"), "||0");

    ShowPage("rztsApplyInfo");
    Click("btnQuery");
    EXPECT_EQ(Line->Last(kApplyQuery).Values("fund_account in_str"), "|3");
    EXPECT_EQ(Header("lvApplyInfo"),
              "申请方式|申请编号|合约编号|来源组编号|金融类别|证券代码|证券名称|展期天数|申请利率|到期时间|申请状态|"
              "展期数量");
    // Only HY0002 is listed, since HY0003 failed. The new end is the old one plus the days:
    // 20260119 and 14 days give 20260202.
    EXPECT_THAT(Rows("lvApplyInfo"),
                ElementsAre("展期|SQ000005|HY0002|G01|证券|600001|示例银行|14|0.0350|20260202|未处理|1000.00"));

    Line->Next(kApplyQuery, TReply::Refusal(7, "系统繁忙"));
    Dialogs.Expect("系统繁忙");
    Click("btnQuery");
    // A refused query must not leave the earlier rows standing as if they were current.
    EXPECT_THAT(Rows("lvApplyInfo"), IsEmpty());
}

TEST_F(PostponeWindow, NothingIsSentWithoutTicksSoundInputsAndAYes) {
    Dialogs.Expect("请至少选中一条记录！");
    Click("hbtOK");

    Tick("lvCompact", 1);
    Type("edtVexaApplyRate", "3.5");
    Dialogs.Expect("展期利率不能大于1！");
    Click("hbtOK");

    // A rate of zero counts as no rate: it leads to the question about keeping the present rates,
    // just as the empty field does below.
    Type("edtVexaApplyRate", "0.0");
    Dialogs.Expect(kAtPresentRates, "否");
    Click("hbtOK");
    EXPECT_THAT(Line->All(kFilePostpone), IsEmpty());

    Type("edtVexaApplyRate", "");
    Dialogs.Expect(kAtPresentRates, "是");
    Line->Next(kFilePostpone, TReply::Refusal(7, "系统繁忙"));
    Dialogs.Expect("保存失败，请检查");
    ExpectLog();
    Click("hbtOK");
    // Inputs left empty go out as 0, which for the rate means that the present one is kept.
    EXPECT_THAT(SentValues(kFilePostpone, kTerms), ElementsAre("HY0002|0|0|0|0"));
    EXPECT_THAT(Log, testing::Contains("合约编号= HY0002， 错误号= 7， 错误信息= 系统繁忙"));
}

TEST_F(PostponeWindow, RefusedDaysStayToBeCorrectedAndAreNeverFiledAsNone) {
    Tick("lvCompact", 1);
    ExpectKeptThroughRefusals("HedReturn", "999999999", "hbtOK", "展期天数不能大于214748364！", kFilePostpone);
}

TEST_F(PostponeWindow, AQuantityIsForTheSecuritiesThatWereTickedWhenItWasEntered) {
    const auto quantity = [this] { return Text("edtEntrustAmount") + (IsUsable("edtEntrustAmount") ? "" : " locked"); };
    Tick("lvCompact", 1);
    Type("edtEntrustAmount", "500");
    // Row 0 is a funds compact, for which no quantity applies: the 500 is dropped and the field
    // locked. Ticking the row again unticks it, which unlocks the field but does not bring the 500
    // back.
    Tick("lvCompact", 0);
    EXPECT_EQ(quantity(), "0 locked");
    Tick("lvCompact", 0);
    EXPECT_EQ(quantity(), "0");

    Type("edtEntrustAmount", "500");
    // Selecting all rows includes the funds compacts and locks the field; a new query clears the
    // ticks and unlocks it.
    Click("htballClick");
    EXPECT_EQ(quantity(), "0 locked");
    Click("hbQry");
    EXPECT_EQ(quantity(), "0");
}

TEST_F(PostponeWindow, ACompactLeadsToItsRefinancingAndThatToItsCompacts) {
    // If the refinancing cannot be read, the window stays on the compacts, where the double-click
    // can be repeated.
    Line->Next(kRefinancingQuery, TReply::Refusal(7, "系统繁忙"));
    Dialogs.Expect("系统繁忙");
    DoubleClickRow("lvCompact", 1);
    EXPECT_TRUE(IsUsable("lvCompact"));

    DoubleClickRow("lvCompact", 1);
    EXPECT_EQ(Line->Last(kRefinancingQuery)["cashcompact_id"], "HY0002");
    EXPECT_THAT(
        Rows("lvRefbcompact"),
        ElementsAre(
            "示例证券|8|JR0002||20251222|80000001|1080000001|借入合约|转融券|未了结|28|ZJJR0002||上海|600001|股票|"
            "0|50000|0|0|20260119|0|0|未展期||0.04|0|0|0|0|未申请"));
    EXPECT_EQ(Visible("lvRefbcompact pnlCashCompact"), "lvRefbcompact");

    ClickRow("lvRefbcompact", 0);
    // The way back asks by compact_id with action_in 1 and leaves cashcompact_id empty, so the
    // answer holds all compacts of that refinancing and not just the one it was reached from.
    EXPECT_EQ(Line->Last(kCompactQuery).Values("compact_id action_in cashcompact_id"), "JR0002|1|");
    EXPECT_EQ(Visible("pnlEnTitle hlvCashcompact"), "pnlEnTitle hlvCashcompact");
    Line->Next(kCompactQuery, TReply::Refusal(7, "系统繁忙"));
    Dialogs.Expect("系统繁忙");
    ClickRow("lvRefbcompact", 0);
    // Here a refusal keeps the rows of the click before, which belong to the same refinancing.
    EXPECT_THAT(Column("hlvCashcompact", "专项头寸合约编号"), ElementsAre("HY0002", "HY0004"));

    ShowPage("rztsCashcompact");
    EXPECT_EQ(Listed().size(), 6);
    // A refinancing with a clearing date is left out. The page still opens, and both of its lists
    // must be empty instead of showing the rows of HY0002.
    Line->Next(kRefinancingQuery, TReply::DemoWith({{"date_clear", 20260102}}));
    DoubleClickRow("lvCompact", 0);
    EXPECT_TRUE(IsUsable("lvRefbcompact"));
    EXPECT_THAT(Rows("lvRefbcompact") + Rows("hlvCashcompact"), IsEmpty());
}

TEST_F(PostponeWindow, EachPageShowsItsOwnControlsAndKeepsWhatWasEntered) {
    const QString controls =
        "hedCombID hedZrID hbQry btnQuery lblStockCode line HedReturn lbUnit edtVexaApplyRate lblamount htballClick "
        "htbImport hbtOK pnlCashCompact";
    const QString compactPage =
        "hedZrID hbQry lblStockCode line HedReturn lbUnit edtVexaApplyRate lblamount htballClick hbtOK";
    // The pages share one set of controls. The first page comes third here, after pages that hide
    // most of them, so the loop also proves that they come back.
    const std::pair<QString, QString> pages[] = {
        {"rztsApplyInfo", "hedZrID btnQuery line"},
        {"rztsRefbcompact", "line pnlCashCompact"},
        {"rztsCashcompact", compactPage},
        {"rztsBatchPost", "edtVexaApplyRate lblamount htbImport hbtOK"},
        {"rztsCombination",
         "hedCombID hedZrID hbQry lblStockCode line HedReturn lbUnit edtVexaApplyRate lblamount hbtOK"},
    };
    EXPECT_EQ(Visible(controls), compactPage);
    Type("HedReturn", "14");
    Click("htboppClick");
    for (const auto& [page, shown] : pages) {
        ActivatePage(page);
        EXPECT_EQ(Visible(controls), shown) << page;
    }
    EXPECT_EQ(Text("HedReturn"), "14");
    // Clicking into the field empties it for a new entry; changing pages alone must not.
    Click("HedReturn");
    EXPECT_EQ(Text("HedReturn"), "");

    Click("hbtCancle");
    EXPECT_FALSE(IsOpen());
}

TEST_F(PostponeWindow, ACombinationComesWithAllItsCompactsTicked) {
    ActivatePage("rztsCombination");
    // The list is shown by hand before its row is double-clicked, and Settle lets the window take
    // up the change first.
    Find("lvCombination").show();
    Settle();
    DoubleClickRow("lvCombination", 0);
    Type("HedReturn", "7");
    Dialogs.Expect(kAtPresentRates, "是");
    ExpectLog();
    Click("hbtOK");
    // No compact is ticked by the test itself: both come from the double-clicked combination. Each
    // gets the 7 days, and the missing rate goes out as 0.
    EXPECT_THAT(SentValues(kFilePostpone, kTerms), ElementsAre("HY0001|7|0|0|0", "HY0002|7|0|0|0"));
}

}  // namespace
}  // namespace vexa::test
