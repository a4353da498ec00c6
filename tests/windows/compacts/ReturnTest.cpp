/*
 * Drives the return window by widget name against a demo database and checks the lists, the
 * requests sent and the log. A test usually queries, ticks rows, may edit what is to be returned,
 * and saves, then reads the outcome from Line or Log. Replies given to Line->Next and dialogs
 * announced to Dialogs are used up by later actions, so both are set up before the click that
 * needs them. Saving writes to the demo, so a later query in the same test sees what earlier saves
 * returned.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/Gbk.h"
#include "windows/compacts/CompactTest.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Read with SentValues, these give id, money, quantity: HY0001|1500.75|0 returns money and
// HY0002|0|500 returns securities.
constexpr const char* kReturned = "cashcompact_id occur_balance occur_amount";

class ReturnWindow : public CompactTest {
protected:
    void SetUp() override { OpenReturn(); }

    void QueryAndTick(std::initializer_list<int> rows) {
        Click("hbQry");
        for (const int row : rows) Tick("lvCompact", row);
    }

    /// Replaces the demo's compacts by N001, N002 and so on, and ticks them all.
    void TickNewCompacts(int count) {
        Line->Demo.Query("DELETE FROM cash_compact");
        for (int n = 1; n <= count; ++n) {
            // No source group or stock is set, and finance type 0 makes each one a money compact
            // of 100. Three digits keep the ids in numeric order up to N999.
            Line->Demo.Query(
                "INSERT INTO cash_compact (cashcompact_id, fund_account, finance_type, compact_balance) "
                "VALUES (printf('N%03d', :n), '80000001', '0', 100)",
                {{"n", n}});
        }
        Click("hbQry");
        Click("htballClick");
    }

    void Edit(int row, const QString& value, const QString& button = "hbtnOK") {
        // This label appears in both the money and the quantity editor, so one helper serves
        // either kind of row. The steps must be lodged before the double click that opens the
        // editor.
        Dialogs.Expect("头寸合约编号", [=](const TControls& editor) {
            editor.Type("hedAdjustValue", value);
            editor.Click(button);
        });
        DoubleClickRow("lvCompact", row);
    }

    // Also serves for refusals: pass the text of the message that should appear in place of the
    // success message.
    void Save(const QString& message = "保存成功") {
        Dialogs.Expect(message);
        Click("hbtOK");
    }
};

TEST_F(ReturnWindow, ListsTheOpenCompactsThatAreFreeOfTheirCombination) {
    Click("hbQry");
    EXPECT_THAT(Listed(), ElementsAre("HY0001", "HY0002", "HY0003", "HY0004", "HY0005"));
    EXPECT_EQ(Header("lvCompact"),
              "合约编号|申请编号|资产账号|客户编号|来源组编号|证券账户|证券代码|金融类别|合约数量|归还数量|未归还数量|"
              "本次归还数量|"
              "合约金额|归还金额|未归还金额|本次归还金额|合约利息|已偿还利息|合约期限|合约类别|合约状态|到期日期");
    // The quantity to return starts at all that is still open: 10000 less 2000 already returned
    // gives 8000. The money columns stay at 0.00 for a securities compact.
    EXPECT_EQ(Rows("lvCompact")[1],
              "HY0002|SQHY0002|80000001|1080000001|G01|A080000001|600001|证券|10000|2000|8000|8000|"
              "0.00|0.00|0.00|0.00|359.33|0.00|28|普通合约|部分归还|20260119");
    EXPECT_THAT(Rows("lvCompact")[0], HasText("|1000000.00|200000.00|800000.00|800000.00|"));
    EXPECT_THAT(Column("lvCombination", "组合编号"), ElementsAre("ZH01", "ZH02", "ZH03", "ZH04", "ZH05"));
    EXPECT_EQ(Rows("lvCombination")[0], "ZH01|80000001|1080000001|20260119|G03|自有资金");
}

TEST_F(ReturnWindow, EnterLeadsThroughTheCriteriaToTheQuery) {
    // The order of the texts is the order in which Enter moves the focus: compact id, account,
    // finance type, exchange, stock, date, source group.
    for (const char* text : {"HY0002", "80000001", "1", "1", "600001", "20260119", "G01"}) {
        TypeOn(text);
        Press(Qt::Key_Return);
    }
    // Seven Enters have walked through the criteria; this eighth one starts the query.
    Press(Qt::Key_Return);
    EXPECT_EQ(Line->Last(kCompactQuery)
                  .Values("cashcompact_id fund_account finance_type exchange_type stock_code valid_date "
                          "vexasrcgroup_id vexacomgroup_id"),
              "HY0002|80000001|1|1|600001|20260119|G01|");
    EXPECT_THAT(Listed(), ElementsAre("HY0002"));

    Click("hedCompactID");
    Click("hedZrID");
    EXPECT_EQ(Text("hedCompactID") + '|' + Text("hedZrID"), "|80000001");

    Choose("cbbFinanceType", "0");
    // Finance type 0 locks exchange and stock. Going back to 1 unlocks them, but the 1 and 600001
    // typed earlier are gone.
    EXPECT_FALSE(IsUsable("cbbExchangeType") || IsUsable("hedStockCode"));
    Choose("cbbFinanceType", "1");
    EXPECT_TRUE(IsUsable("cbbExchangeType") && IsUsable("hedStockCode"));
    EXPECT_EQ(Text("cbbExchangeType") + Text("hedStockCode"), "");
}

TEST_F(ReturnWindow, ARefusedCriterionStaysToBeCorrectedWhetherRefusedByClickOrByKey) {
    // The value has the eight digits of a date but names month 13 and day 40.
    ExpectKeptThroughRefusals("hedEndDate", "20261340", "hbQry", "到期日期不是有效的日期！", kCompactQuery);
}

TEST_F(ReturnWindow, FilesTheTickedCompactsWithTheValuesOnShow) {
    QueryAndTick({0, 2, 3, 4});
    // Inverts the ticks: rows 0, 2, 3 and 4 become row 1 alone. Ticking row 0 next leaves HY0001
    // and HY0002 to be sent.
    Click("htboppClick");
    Tick("lvCompact", 0);
    Edit(0, "1500.75");
    Edit(1, "500");
    // A cancelled edit must leave the earlier 500 in place.
    Edit(1, "7", "hbtnCancel");
    EXPECT_EQ(Column("lvCompact", "本次归还金额")[0], "1500.75");
    EXPECT_EQ(Column("lvCompact", "本次归还数量")[1], "500");
    Save();

    const TSentRequest request = Line->Last(kFileReturn);
    EXPECT_EQ(request.Layout,
              kOperatorBlock + QString("finance_type:S1 exchange_type:S4 stock_code:S6 occur_balance:F2 "
                                       "occur_amount:F2 fund_account:S18 vexa_term:I vexasrcgroup_id:S32 "
                                       "cashcompact_id:S32 real_buy_amount:F2"));
    EXPECT_EQ(request.Timeout, 50000);
    EXPECT_THAT(SentValues(kFileReturn, kReturned), ElementsAre("HY0001|1500.75|0", "HY0002|0|500"));
    // The index 1 picks the second record of the request, HY0002.
    EXPECT_EQ(request.Values("operator_no menu_id function_id branch_no finance_type exchange_type stock_code "
                             "fund_account vexa_term vexasrcgroup_id",
                             1),
              "1001|850304|215663|8|1|1|600001|80000001|28|G01");
    EXPECT_THAT(Rows("lvCompact") + Rows("lvCombination"), IsEmpty());

    // The successful save emptied both lists, so nothing is ticked now and no second request may
    // go out.
    Save("请至少选中一条记录！");
    EXPECT_EQ(Line->All(kFileReturn).size(), 1);
    Click("hbQry");
    // The demo has booked the return: 8000 less 500 leaves 7500.
    EXPECT_EQ(Column("lvCompact", "未归还数量")[1], "7500");
}

TEST_F(ReturnWindow, ARowStandsForItselfAloneWhenOthersShareItsId) {
    // Gives all listed rows the same id, so an edit or tick looked up by id instead of by row
    // would reach the others too.
    Line->Next(kCompactQuery, TReply::DemoWith({{"cashcompact_id", "HY0001"}}));
    QueryAndTick({0});
    Edit(0, "10.5");
    Save();
    EXPECT_THAT(SentValues(kFileReturn, kReturned), ElementsAre("HY0001|10.5|0"));
}

TEST_F(ReturnWindow, OnlyOneOfQuantityAndAmountGoesOutAndItIsTheOneThatWasEdited) {
    for (const char* financeType : {"0", "1", "2"}) {
        Line->Next(kCompactQuery, TReply::DemoWith({{"finance_type", financeType}, {"compact_amount", 900}}));
        // An answer without rows ends in the log, not in the success message, which is why Save
        // cannot be used here.
        Line->Next(kFileReturn, TReply::NoRows());
        QueryAndTick({0});
        Edit(0, "100");
        ExpectLog();
        Click("hbtOK");
    }
    // Types 0 and 2 send the 100 as money and type 1 sends it as quantity; the other field goes
    // out as 0.
    EXPECT_THAT(SentValues(kFileReturn, kReturned), ElementsAre("HY0001|100|0", "HY0001|0|100", "HY0001|100|0"));
}

TEST_F(ReturnWindow, NoTickSurvivesAQueryThatFails) {
    for (const auto& [reply, message] : {std::pair(TReply::Refusal(7, "系统繁忙"), "系统繁忙"),
                                         std::pair(TReply::DemoWith({{"date_clear", QVariant()}}), "date_clear")}) {
        QueryAndTick({0});
        // Queued only after QueryAndTick, whose own query would otherwise use up the reply and
        // leave no ticked rows to lose.
        Line->Next(kCompactQuery, reply);
        Dialogs.Expect(message);
        Click("hbQry");
        EXPECT_THAT(Rows("lvCompact") + Rows("lvCombination"), IsEmpty());
        Save("请至少选中一条记录！");
    }
}

TEST_F(ReturnWindow, TheEditorTakesAnyValueUpToWhatIsUnreturned) {
    // Shown joins title, value caption, limit caption and limit. TooMuch lies one smallest step
    // above Opening: 0.01 for money, 1 for a quantity.
    struct TCase {
        int Row;
        QString Shown, Opening, TooMuch, Refusal;
    };
    // 0.7 - 0.4 is a little less than 0.3.
    Line->Demo.Query(
        "UPDATE cash_compact SET compact_balance = 0.7, return_balance = 0.4 WHERE cashcompact_id = 'HY0001'");
    QueryAndTick({0, 1, 4});
    for (const TCase& c :
         {TCase{0, "资金确认金额修改|确认金额|最大金额|0.30", "0.3", "0.31", "超出最大金额！"},
          TCase{1, "股份确认数量修改|确认数量|最大数量|8000", "8000", "8001", "超出最大数量！"},
          TCase{4, "资金确认金额修改|确认金额|最大金额|12345678.90", "12345678.9", "12345678.91", "超出最大金额！"}}) {
        // Zero is accepted. The editor opened next must still offer the full unreturned value, not
        // this 0.
        Edit(c.Row, "0");
        Dialogs.Expect(Listed()[c.Row], [&](const TControls& editor) {
            EXPECT_EQ(QStringList({editor.Root().windowTitle(), editor.Text("lbAdjustCaption"),
                                   editor.Text("lbMaxCaption"), editor.Text("lbMaxValue")})
                          .join('|'),
                      c.Shown);
            EXPECT_EQ(editor.Text("hedAdjustValue"), c.Opening);
            editor.Type("hedAdjustValue", c.TooMuch);
            // Two attempts show that a refusal leaves the editor open with its text, and that the
            // same text is refused again.
            for (int attempt = 0; attempt < 2; ++attempt) {
                Dialogs.Expect(c.Refusal);
                editor.Click("hbtnOK");
            }
            // The minus sign does not reach the request: -0.3 goes out as 0.3.
            editor.Type("hedAdjustValue", '-' + c.Opening);
            editor.Click("hbtnOK");
        });
        DoubleClickRow("lvCompact", c.Row);
    }
    Save();
    EXPECT_THAT(SentValues(kFileReturn, kReturned),
                ElementsAre("HY0001|0.3|0", "HY0002|0|8000", "HY0005|12345678.9|0"));
}

TEST_F(ReturnWindow, GroupsGrowWithTheBatch) {
    // The group size depends on the number ticked: 5 at 9 compacts, 10 from 10 to 99, 50 from 100.
    // The last group takes the remainder, so 101 gives 50, 50 and 1.
    const std::map<int, std::vector<qsizetype>> cases = {
        {9, {5, 4}},     {10, {10}},         {12, {10, 2}}, {99, {10, 10, 10, 10, 10, 10, 10, 10, 10, 9}},
        {100, {50, 50}}, {101, {50, 50, 1}},
    };
    for (const auto& [count, groups] : cases) {
        TickNewCompacts(count);
        // Forgets the requests of the previous count, which would otherwise be added to these
        // sizes.
        Line->Sent.clear();
        Save();
        std::vector<qsizetype> sizes;
        for (const TSentRequest& request : Line->All(kFileReturn)) sizes.push_back(request.Rows.size());
        EXPECT_EQ(sizes, groups);
        // Counts the ids removed as repeats. With none, and sizes that add up to the count, each
        // compact went out exactly once.
        EXPECT_EQ(SentValues(kFileReturn, "cashcompact_id").removeDuplicates(), 0);
    }
}

TEST_F(ReturnWindow, EveryCompactOfAFailedRequestIsInTheLogAndNoneIsSentAgain) {
    // Makes four requests of 10, 10, 10 and 1. The first is refused, the second succeeds, the
    // third gets no answer and the fourth gets a row with a null field.
    TickNewCompacts(31);
    Line->Next(kFileReturn, TReply::Refusal(7, "系统繁忙"));
    Line->Next(kFileReturn, {});
    Line->Next(kFileReturn, TReply::Silence());
    Line->Next(kFileReturn, TReply::DemoWith({{"occur_amount_t", QVariant()}}));
    Dialogs.Expect("数据包接收失败");
    Dialogs.Expect("保存失败，请检查");
    ExpectLog();
    Click("hbtOK");

    EXPECT_EQ(Line->All(kFileReturn).size(), 4);
    EXPECT_EQ(Log.filter("错误号= 7， 错误信息= 系统繁忙").size(), 10);
    const QStringList unknown = Log.filter("结果未知");
    // Ten from the silent third request and one from the unreadable fourth: in both cases the
    // outcome cannot be known.
    ASSERT_EQ(unknown.size(), 11);
    EXPECT_EQ(unknown[0], "头寸合约编号= N021， 错误号= -1， 错误信息= 请求未得到应答，结果未知，请查询核对！");
    EXPECT_EQ(Log[1], "归还申请[头寸合约编号= N021， 来源组编号= ， 归还金额= 100.00]");
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(ReturnWindow, WhatWasTransferredIsComparedWithoutItsSign) {
    Line->Next(kFileReturn, TReply::DemoWith({{"occur_balance", 100}, {"occur_balance_t", -100}}));
    QueryAndTick({0});
    Save();

    Line->Next(kFileReturn, TReply::DemoWith({{"occur_balance", 100}, {"occur_balance_t", -90}}));
    // Row 0 is now HY0002, because the first save returned HY0001 in full. Against 100, -100
    // counts as complete, while -90 is logged as a partial 90.00.
    QueryAndTick({0});
    ExpectLog();
    Click("hbtOK");
    EXPECT_THAT(Log, ElementsAre("批量导入部分成功记录信息：",
                                 "头寸合约编号= HY0002， 预归还金额= 100.00， 实际归还金额= 90.00", " "));
}

TEST_F(ReturnWindow, TheLogShowsThreeColoursAndIsSavedAsItIsShown) {
    Line->Demo.Query(
        "INSERT INTO cash_compact (cashcompact_id, fund_account, finance_type, stock_code, vexasrcgroup_id, "
        "compact_amount, locked) VALUES ('HY0009', '80000001', '1', '600002', 'G02', 300, 1)");
    Line->Next(kFileReturn, {});
    // Six ticked compacts go out as five and one, so this error meets HY0009 alone. The tags in
    // its text must appear literally in the log.
    Line->Next(kFileReturn, TReply::DemoWith({{"error_no", 9}, {"error_info", "<b>锁定</b>"}}));
    Line->Demo.Query("UPDATE cash_compact SET locked = 0 WHERE cashcompact_id = 'HY0003'");
    Click("hbQry");
    Click("htballClick");

    const QTemporaryDir folder;
    QStringList colours;
    Dialogs.Expect("日志", [&](const TControls& log) {
        Log = log.Text("redtImportInfo").split('\n');
        const QTextDocument& text = *log.Find<QTextEdit>("redtImportInfo").document();
        for (QTextBlock line = text.begin(); line.isValid(); line = line.next()) {
            // Takes the colour of the first fragment in a line. An empty line would have none, but
            // the separators hold a space.
            colours << line.begin().fragment().charFormat().foreground().color().name();
        }
        // A file dialog left without a choice writes nothing and brings up no message.
        Dialogs.ExpectFile({});
        log.Click("hbtOK");
        Dialogs.ExpectFile("/proc");
        Dialogs.Expect("无法写入文件");
        log.Click("hbtOK");
        Dialogs.ExpectFile(folder.path() + '/');
        // The 2 is the first digit of the generated file name, fourteen digits long.
        Dialogs.Expect("保存成功" + folder.path() + "/2");
        log.Click("hbtOK");
    });
    Click("hbtOK");

    EXPECT_THAT(
        Log,
        ElementsAre("批量导入所有记录信息：",
                    "归还申请[头寸合约编号= HY0009， 来源组编号= G02， 证券代码= 600002， 归还数量= 300]", " ",
                    "批量导入部分成功记录信息：", "头寸合约编号= HY0004， 划拨数量= 8000， 实际划拨数量= 3000", " ",
                    "批量导入失败记录信息：", "头寸合约编号= HY0009， 错误号= 9， 错误信息= <b>锁定</b>", " "));
    // Each section has three lines, a heading, one entry and a separator: black for all records,
    // blue for partial success, red for failure.
    EXPECT_EQ(colours, QStringList(3, "#000000") + QStringList(3, "#0000ff") + QStringList(3, "#ff0000"));
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_THAT(files[0].toStdString(), testing::MatchesRegex("[0-9]{14}\\.txt"));
    EXPECT_EQ(ReadFile(folder.filePath(files[0])), ToGbk(Log.join("\r\n") + "\r\n"));
}

TEST_F(ReturnWindow, TheHiddenPagesAreReachedOnlyByCode) {
    const QString controls = "lblCompactID hedZrID lbCombID hedCombID hbQry htballClick htboppClick htbImport";
    QueryAndTick({0});
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Visible("rztsCompact " + controls), "rztsCompact lblCompactID hedZrID hbQry htballClick htboppClick");

    ActivatePage("rztsBatchReturn");
    EXPECT_EQ(Visible(controls), "htbImport");
    ActivatePage("rztsCombination");
    EXPECT_EQ(Visible(controls), "lblCompactID hedZrID lbCombID hedCombID hbQry");

    // The list is hidden on this page and must be shown before it can be double-clicked.
    Find("lvCombination").show();
    Settle();
    DoubleClickRow("lvCombination", 1);
    // The double click queries by combination alone: unused text criteria go out as a single space
    // and the date as 0.
    EXPECT_EQ(Line->Last(kCompactQuery).Values("finance_type vexacomgroup_id fund_account valid_date"), " |ZH02| |0");
    EXPECT_THAT(Listed(), ElementsAre("HY0003", "HY0004"));
    EXPECT_EQ(Visible("rztsCompact htballClick"), "rztsCompact htballClick");
}

TEST_F(ReturnWindow, CancelClearsAFullSetOfCriteriaAndOtherwiseCloses) {
    Click("hbQry");
    const QStringList edits{"hedCombID", "hedZrID", "hedStockCode", "hedEndDate", "hedSrcGrouoID", "hedCompactID"};
    // Set directly, since hedCombID is not visible on this page and cannot be typed into.
    for (const QString& edit : edits) Find<QLineEdit>(edit).setText("1");
    Click("hbtCancle");
    ASSERT_TRUE(IsOpen());
    for (const QString& edit : edits) EXPECT_EQ(Text(edit), "");
    EXPECT_THAT(Listed(), IsEmpty());

    // With only one of the six edits filled, the same button closes the window.
    Type("hedZrID", "80000001");
    Click("hbtCancle");
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace vexa::test
