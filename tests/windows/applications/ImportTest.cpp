/*
 * Drives the bulk import pages of the bid and the non-bid window, from a workbook to the filed
 * applications. An import reads the sheet, rejects bad rows with a reason in the log and lists the
 * accepted ones; 确定 then sends those in batches and shows a second log. The fixtures share `file`,
 * `titles`, `button` and `log`: the derived constructors set the page's own values, and each
 * import or save replaces the log. Expected dialogs are queued in the order they appear, before
 * the click that starts them.
 */
#include <QRegularExpression>

#include "platform/Paths.h"
#include "support/Workbooks.h"
#include "windows/applications/ApplyTest.h"

namespace vexa::test {
namespace {

constexpr int kBatch = 215664;

using TSheet = std::vector<QVariantList>;

/// The row with some cells changed, by their columns from 1.
QVariantList With(QVariantList row, const std::map<int, QVariant>& changes) {
    // The row is a copy, so `good` stays unchanged between cases. The column must already exist,
    // since indexing does not lengthen the list.
    for (const auto& [column, value] : changes) row[column - 1] = value;
    return row;
}

class ImportTest : public ApplyTest {
protected:
    /// Imports the file; `outcome` is expected after the confirmation.
    void ImportFile(const std::function<void()>& outcome) {
        // The file dialog, the confirmation and the outcome all run inside the click at the end,
        // so they are queued first and in this order.
        Dialogs.ExpectFile(file);
        Dialogs.Expect("确认使用 " + file + " 批量导入" + subject + "申请信息？");
        outcome();
        Click(button);
    }

    /// Imports the rows under the titles, and gives the log.
    QString Import(TSheet rows) {
        rows.insert(rows.begin(), titles);
        WriteWorkbook(file, rows);
        ImportFile([this] { ExpectLog(); });
        return log;
    }

    /// Imports a workbook, and gives its log's counts and reasons; then saves it, and gives the applications filed.
    std::pair<QStringList, QStringList> ImportAndSave(const QString& path) {
        file = path;
        ImportFile([this] { ExpectLog(); });
        // Keeps the counts and the reasons and drops the lines that describe each rejected row.
        QStringList outcome = log.split('\n').filter(QRegularExpression("^(\\d+/\\d+|\\[错误\\]:.*)$"));

        // The row count serves as the last serial number, which holds as long as serial numbers
        // run from 1 without gaps. Rows above it are those filed by this save.
        const int before = Line->Demo.Query("SELECT count(*) AS n FROM application").front()["n"].toInt();
        outcome << Save().section('\n', 0, 1).split('\n');
        QStringList filed;
        for (const QVariantMap& row : Line->Demo.Query(
                 "SELECT vexaapply_mode || ' ' || fund_account || ' ' || finance_type || ' ' || stock_code AS filed "
                 "FROM application WHERE serial_no > :before ORDER BY serial_no",
                 {{"before", before}}))
            filed << row["filed"].toString();
        return {outcome, filed};
    }

    QString Save() {
        ExpectLog();
        // The log is filled while the click runs, when the dialog's handler reads it, so it must
        // be returned afterwards.
        Click("btnOK");
        return log;
    }

    /// Keeps the log as "fetched/processed" and its lines after the date.
    void ExpectLog() {
        Dialogs.Expect("执行日志", [this](const TControls& dialog) {
            log = dialog.Text("lblgetNum") + '/' + dialog.Text("lblDoneNum") + '\n' +
                  dialog.Text("rtfShow").section('\n', 1);
            dialog.Click("btnCancel");
        });
    }

    /// Each row is rejected, for its own reason.
    void ExpectReasons(const QVariantList& good,
                       const std::vector<std::pair<std::map<int, QVariant>, QString>>& cases) {
        for (const auto& [changes, reason] : cases) {
            // 1/0 means one row read and none accepted. The prefix and the closing line break pin
            // the whole reason, so a message with more text after it does not match.
            EXPECT_THAT(Import({With(good, changes)}), HasText("1/0\n[错误]:" + reason + '\n'));
        }
    }

    // ImportAndSave points this at a sample workbook. Do not call Import after it in the same
    // test, because Import writes to this path and would replace the sample.
    QString file = HostDir() + "rows.xlsx";
    QString subject;
    QString button;
    QVariantList titles;
    QString log;
};

class BidImport : public ImportTest {
protected:
    BidImport() {
        subject = "竞价";
        button = "btnImport";
        // Imports succeed with the padded first title, so spaces around a title do not count.
        titles = {" 资产账号 ", "来源组编号", "证券代码", "交易类别", "期限天数", "申请数量", "申请利率"};
        Open<TfrmVexaBidApply>();
        ShowPage("TabSheet1");
    }

    // The code is a text because a number cell would lose the leading zeros of 000003.
    const QVariantList good{80000002, "G01", "000003", 2, 28, 2000, 0.09};
};

class NegoImport : public ImportTest {
protected:
    NegoImport() {
        subject = "非竞价";
        button = "btnImp";
        titles = {"资产账号", "申请方式", "来源组编号",   "金融类别", "交易类别",       "证券代码",     "期限天数",
                  "申请金额", "申请数量", "申请占用利率", "使用利率", "占用未使用利率", "议价期限类型", "资券组合编号"};
        Open<TfrmVexaNegoApply>();
        ShowPage("rztbshetNegoApplyImp");
    }

    // Follows the 14 titles; the tests change cells by these column numbers. The five empty cells
    // at the end are the three rates, 议价期限类型 and 资券组合编号.
    const QVariantList good{80000001, 1, "G01", 1, 1, "600001", 14, 300000, 2000, {}, {}, {}, {}, {}};
};

TEST_F(BidImport, AcceptedRowsAreShownAndSavedOnce) {
    EXPECT_FALSE(IsUsable("btnOK"));
    // Reading ends at the blank row: the good row after it is not counted, which leaves two read
    // and one accepted. The quantity 150 breaks both quantity rules, and the minimum is the one
    // reported.
    EXPECT_EQ(Import({good, With(good, {{6, 150}}), {}, good}),
              "2/1\n[错误]:单笔申请数量不能低于1000!\n资产账号：80000002 来源组编号：G01 证券代码:000003 期限天数:28天 "
              "申请数量:150");
    EXPECT_THAT(Rows("hlvBIdAppImp"), ElementsAre("80000002|G01|深圳|000003|样本科技|28|0.0850|0.0250|0.0900|2000"));

    Line->Sent.clear();
    EXPECT_EQ(Save(), "1/1\n[提示]:操作成功！");
    // The batch goes out first, and then the quotes are queried again.
    EXPECT_THAT(Line->Functions(), ElementsAre(kBatch, 215651));
    // Skips the first ten fields; the rest fixes the names, order, types and widths of the batch's
    // columns.
    EXPECT_EQ(Line->Last(kBatch).Layout.section(' ', 10),
              "vexasrcgroup_id:S32 fund_account:S18 client_id:S18 stock_account:S18 stock_code:S6 exchange_type:S4 "
              "stock_type:S4 vexaapply_mode:S1 finance_type:S1 entrust_amount:F6 vexaapply_rate:F6 entrust_balance:F6 "
              "vexa_term:I vexaused_rate:F6 vexaunused_rate:F6");
    EXPECT_EQ(Line->Last(kBatch).Values(
                  "function_id branch_no client_id stock_account vexaapply_mode finance_type entrust_amount"),
              "215664|8|1080000002|0080000002|0|1|2000");
    // Saved rows leave the list and the button is disabled, so they cannot be sent a second time.
    EXPECT_THAT(Rows("hlvBIdAppImp"), IsEmpty());
    EXPECT_FALSE(IsUsable("btnOK"));
}

TEST_F(BidImport, EachRejectedRowHasItsOwnReason) {
    // Codes beginning with 600 also set column 4 to 1, since `good` is on exchange 2 and would
    // fail there for another reason. A term of 15 is unknown, whereas 7 passes that check and
    // fails later because no quote has it.
    ExpectReasons(good, {
                            {{{1, 80000007}}, "该资产账户不是信用账户，80000007]"},
                            {{{2, {}}}, "导入的来源组编号不能为空！[]"},
                            {{{4, {}}}, "导入的交易类别不能为空！"},
                            {{{4, "!"}}, "导入的交易类别不存在![!]"},
                            {{{3, " "}}, "证券代码不能为空！[ ]"},
                            {{{3, "999999"}}, "证券代码不存在！[999999]"},
                            {{{3, "600007"}, {4, 1}}, "标的证券不存在！[600007]"},
                            {{{3, "600006"}, {4, 1}}, "无效标的证券!状态为:暂停[600006]"},
                            {{{3, "600004"}, {4, 1}}, "此证券代码已停牌！"},
                            {{{5, 0}}, "导入的期限天数不能为空！"},
                            {{{5, 15}}, "导入的期限天数不存在![15]"},
                            {{{7, 1}}, "申请利率非法"},
                            {{{6, -1}}, "申请数量非法！[-1]"},
                            {{{6, 1050}}, "申请数量应为100整数倍!"},
                            {{{5, 7}}, "该条信息在行情中不存在！"},
                        });
    // Here the unchanged good row is rejected because one query about it returns nothing. Next
    // replaces a single reply, so it is queued anew for each function.
    for (const auto& [function, reason] : {std::pair{156500, "获取资产账户信息失败！[80000002]"},
                                           {156502, "获取客户 信息失败！[80000002]"},
                                           {216327, "证券状态查询失败！[000003]"}}) {
        Line->Next(function, TReply::NoRows());
        ExpectReasons(good, {{{}, reason}});
    }
    EXPECT_FALSE(IsUsable("btnOK"));
}

TEST_F(BidImport, RowsAreCountedNotLinesAndACancelledImportChangesNothing) {
    // The refused account writes two error lines for one row, yet the count stays at two read and
    // one accepted.
    Line->Next(156500, TReply::Refusal(1, "无此账号"));
    EXPECT_THAT(Import({good, good}), HasText("2/1\n[错误]:资产账户：80000002->无此账号\n[错误]:无此账号\n"));
    // An empty name stands for a cancelled file dialog. The row accepted before it must still be
    // there to save.
    Dialogs.ExpectFile("");
    Click(button);
    EXPECT_EQ(Save(), "1/1\n[提示]:操作成功！");
}

TEST_F(BidImport, AFailedImportLeavesNoRowsToSave) {
    // An empty sheet marks the case where the file is no workbook at all. A text as the term or a
    // fractional quantity fails the whole file, including the good row above it.
    const std::pair<TSheet, const char*> failures[] = {
        {{titles, good, With(good, {{5, "x"}})}, "文件导入失败，请检查数据格式！"},
        {{titles, good, With(good, {{6, 2000.5}})}, "文件导入失败，请检查数据格式！"},
        {{With(titles, {{7, "利率"}}), good}, "文件格式不正确，请检查！"},
        {{titles}, "竞价申请信息记录不存在，请检查！"},
        {{}, "文件读取失败，请检查！"},
    };
    for (const auto& failure : failures) {
        // A successful import comes first, so that there are accepted rows for the failing one to
        // remove.
        Import({good});
        failure.first.empty() ? WriteFile(file, "not a workbook") : WriteWorkbook(file, failure.first);
        ImportFile([&] { Dialogs.Expect(failure.second); });
        EXPECT_THAT(Rows("hlvBIdAppImp"), IsEmpty());
        EXPECT_FALSE(IsUsable("btnOK"));
    }
}

TEST_F(BidImport, TheNextSingleApplicationIsStillTheWindowsOwn) {
    ShowPage("rztbshtTabSheetapply");
    Enter("hedZrID", "90000001");
    // The single application is filled in before the import, whose rows belong to 80000002 in
    // branch 8. Filing afterwards must still send 90000001 and branch 9.
    Keys({"1", "600001", "14", "G01", "0.09", "1000"});
    ShowPage("TabSheet1");
    Import({good});
    ShowPage("rztbshtTabSheetapply");

    EXPECT_EQ(static_cast<TBusiForm&>(Root()).GetCommonInfo().FundAccount, "90000001");
    EXPECT_EQ(File(215652).Values("fund_account client_id branch_no stock_code vexaused_rate"),
              "90000001|1090000001|9|600001|0.08");
    ShowPage("TabSheet1");
    EXPECT_THAT(Rows("hlvBIdAppImp"), IsEmpty());  // rows that can no longer be saved are not shown
    EXPECT_FALSE(IsUsable("btnOK"));
}

TEST_F(BidImport, RowsGoInGroupsOfOneTenAndAHundred) {
    // The largest group that fits is taken first: 21 rows go as 10, 10 and 1, and 101 as 100 and
    // 1, while 2 rows go one by one.
    const std::pair<int, std::vector<qsizetype>> cases[] = {
        {2, {1, 1}}, {10, {10}}, {21, {10, 10, 1}}, {101, {100, 1}}};
    for (const auto& [count, groups] : cases) {
        Import(TSheet(count, good));
        Line->Sent.clear();
        Save();
        std::vector<qsizetype> sent;
        for (const TSentRequest& request : Line->All(kBatch)) sent.push_back(request.Rows.size());
        EXPECT_EQ(sent, groups);
    }
}

TEST_F(BidImport, TheLogAccountsForEveryRowThatWasNotFiled) {
    Import({good, good, good, good, With(good, {{1, 80000008}})});
    // Five rows make five requests of one row each, and these replies answer the first four. The
    // fifth row gets the usual reply and fails because of its account, 80000008.
    for (const TReply& reply :
         {TReply::Refusal(7, "系统忙"), TReply::Silence(), TReply(), TReply::With({{{"other", 1}}})})
        Line->Next(kBatch, reply);
    Dialogs.Expect("数据包接收失败");
    const QStringList lines = Save().split('\n');

    const QString row = "资产账号：80000002 来源组编号：G01 证券代码:000003 期限天数:28天 申请数量:2000";
    const QString unknown = "[错误]:请求未得到应答，结果未知，请查询核对！";
    // One row counts as filed. Each of the other four takes two lines, the reason and the row,
    // which with the counts makes nine. An outcome that is not known is reported as such, so the
    // operator queries before filing again.
    EXPECT_THAT(lines, ElementsAre("5/1", "[错误]:7系统忙", row, unknown, row, unknown, row, HasText("[错误]:"),
                                   HasText("80000008")));
    // A failed request does not stop the ones after it.
    EXPECT_EQ(Line->All(kBatch).size(), 5);
}

void ExpectBidSample(const std::pair<QStringList, QStringList>& outcome) {
    const auto& [log, filed] = outcome;
    // Of eight rows three are accepted, and the other five give one reason each; saving then files
    // 3 of 3.
    EXPECT_THAT(log, ElementsAre("8/3", "[错误]:该资产账户不是信用账户，80000007]", "[错误]:此证券代码已停牌！",
                                 "[错误]:单笔申请数量不能低于1000!", "[错误]:该条信息在行情中不存在！",
                                 "[错误]:申请利率非法", "3/3", "[提示]:操作成功！"));
    // Mode, account, finance type and code. The first and third are alike, so equal rows are filed
    // separately.
    EXPECT_THAT(filed, ElementsAre("0 80000001 1 600001", "0 80000002 1 000003", "0 80000001 1 600001"));
}

TEST_F(BidImport, TheSampleShowsItsBadRowsAndFilesTheGoodOnes) {
    ExpectBidSample(ImportAndSave(SAMPLES_FOLDER "bid.xlsx"));
}

TEST_F(BidImport, TheSampleInExcel95sFormatIsReadAndFiledAlike) {
    ExpectBidSample(ImportAndSave(FIXTURES_FOLDER "applications/bid-excel95.xls"));  // by scripts/make-excel95
}

TEST_F(NegoImport, TheSampleShowsItsBadRowsAndFilesTheGoodOnes) {
    const auto [log, filed] = ImportAndSave(SAMPLES_FOLDER "negotiated.xlsx");
    EXPECT_THAT(log, ElementsAre("9/4", "[错误]:申请方式不合法！[3]", "[错误]:期限天数违反议价申请的标准：1<=183<=182",
                                 "[错误]:获取证券账户失败！", "[错误]:申请数量应小于最大可申请数量！[50000]",
                                 "[错误]:非议价申请不支持资券组合编号", "4/4", "[提示]:操作成功！"));
    // Applications with finance type 0 have no security code, which leaves the blank at the end of
    // their text.
    EXPECT_THAT(filed, ElementsAre("1 80000001 1 600001", "1 80000001 0 ", "2 80000002 1 000003", "2 80000001 0 "));
}

TEST_F(NegoImport, RatesComeFromTheSheetOrTheBackOfficeAsEachKindAllows) {
    // The 0 in column 11 of the first row is kept as the used rate, while the empty rates are
    // filled in as 0.084 and 0.019, and " ZH1 " loses its spaces. The 0.5 in the second and third
    // rows is not used: 0.062 and 0.072 are sent. For 688001 the sheet's own 0.05 and 0.01 are
    // sent.
    EXPECT_EQ(
        Import({With(good, {{11, 0}, {13, 2}, {14, " ZH1 "}}), With(good, {{3, "G03"}, {4, 0}, {10, 0.5}, {13, 3}}),
                With(good, {{2, 2}, {10, 0.5}}), With(good, {{2, 2}, {6, "688001"}, {7, 10}, {10, 0.05}, {12, 0.01}})}),
        "4/4\n[提示]:操作成功！");
    // No client was entered in the window, so the account and branch come from the imported row.
    EXPECT_EQ(Line->Last(156334).Values("fund_account branch_no"), "80000001|8");

    // Leaving the page and returning must keep the accepted rows, as nothing was filed in between.
    ShowPage("rztbshtNegoApply");
    ShowPage("rztbshetNegoApplyImp");
    Line->Sent.clear();
    Save();
    QStringList sent;
    for (const TSentRequest& request : Line->Sent) {
        sent << request.Values(
            "vexaapply_mode vexasrcgroup_id stock_code entrust_amount entrust_balance vexaapply_rate "
            "vexaused_rate vexaunused_rate nego_term_type vexacomgroup_id");
    }
    EXPECT_THAT(sent, ElementsAre("1|G01|600001|2000|0|0.084|0|0.019|2|ZH1", "1|G03||0|300000|0.062|0.057|0.012|0|",
                                  "2||600001|2000|0|0.072|0.067|0.016|0|", "2||688001|2000|0|0.05|0|0.01|0|"));
    EXPECT_EQ(
        Line->Last(kBatch).Layout.section(' ', 21),
        "vexaused_rate:F6 vexaunused_rate:F6 entrust_balance:F6 nego_term_type:S1 vexa_term:I vexacomgroup_id:S64");
}

TEST_F(NegoImport, EachRejectedRowHasItsOwnReason) {
    // Column 2 set to 2 chooses the kind with upper limits, so 60000 exceeds 50000 and 6000000
    // exceeds 5000000. Column 4 set to 0 makes the amount count instead of the quantity. 688001
    // has checks of its own: a rate must be given, and for kind 2 the term must lie from 7 to 182
    // days.
    ExpectReasons(
        good,
        {
            {{{1, {}}}, "资产账号不能为空！"},
            {{{2, 3}}, "申请方式不合法！[3]"},
            {{{4, {}}}, "金融类别不能为空！"},
            {{{4, 5}}, "导入的金融类别不合法！[5]"},
            {{{3, {}}}, "导入的来源组编号不能为空！[]"},
            {{{1, 80000009}}, "获取证券账户失败！"},
            {{{13, 4}}, "导入的议价期限类型不合法！[4]"},
            {{{7, 15}}, "议价利率不存在！"},
            {{{6, "688001"}}, "议价利率未填写！"},
            {{{6, "688001"}, {10, 0.1}, {7, 183}}, "期限天数违反议价申请的标准：1<=183<=182"},
            {{{10, 1.5}}, "申请利率违反标准：0<1.5<=1"},
            {{{12, -0.1}}, "占用未使用利率违反标准：0<=-0.1<=1"},
            {{{4, 0}, {8, 105000}}, "申请金额应为10000整数倍!"},
            {{{2, 2}, {4, 0}, {8, 6000000}}, "申请金额应小于最大可用金额![5000000]"},
            {{{2, 2}, {9, 60000}}, "申请数量应小于最大可申请数量！[50000]"},
            {{{2, 2}, {7, 7}}, "转融通利率不存在！"},
            {{{2, 2}, {14, "ZH1"}}, "非议价申请不支持资券组合编号"},
            {{{2, 2}, {6, "688001"}, {10, 0.1}, {7, 6}}, "期限天数违反科创板转融通申请的标准：7<=6<=182"},
            {{{2, 2}, {6, "688001"}, {10, 0.2}}, "申请占用利率违反科创板转融通申报标准：0.025<=0.2<=0.12且0.2>0.01"},
        });
}

TEST_F(NegoImport, ARowIsRejectedWhenItsLimitsCannotBeHad) {
    WriteWorkbook(file, {titles, With(good, {{2, 2}}), With(good, {{2, 2}, {6, "688001"}, {10, 0.1}})});
    // Always holds for both clicks below, unlike Next. Answering 否 ends the first import before a
    // file is asked for.
    Line->Always(156257, TReply::NoRows());
    Dialogs.Expect("科创板无法进行转融通申请，是否继续操作？", "否");
    Click(button);

    Line->Next(215660, TReply::Refusal(1, "不行"));
    Dialogs.Expect("是否继续操作？", "是");
    // The refusal text appears during the import, ahead of the log. Neither row is accepted: the
    // first lacks its maximum quantity, the second the parameters for 688001.
    ImportFile([this] {
        Dialogs.Expect("不行");
        ExpectLog();
    });
    EXPECT_THAT(log.split('\n'),
                ElementsAre("2/0", "[错误]:最大可申请数量获取失败！",
                            HasText("来源组编号： 证券代码:600001 期限天数:14天 申请数量:2000 申请金额:300000 "
                                    "申请占用利率:0 使用利率:0 占用未使用利率:0 议价期限类型:"),
                            "[错误]:市场化约定申报参数不存在！", HasText("688001")));
}

TEST_F(NegoImport, AnEmptySaveSaysOnlyThat) {
    Import({With(good, {{1, 80000008}})});
    // The sheet's amount of 300000 is logged as 0, because an application for securities goes by
    // quantity.
    EXPECT_THAT(Save(), HasText("来源组编号：G01 证券代码:600001期限天数14天申请数量:2000 申请金额:0"));
    // The row was not filed, yet it is not kept for another try. The button still responds here,
    // and the message takes the place of a second request.
    ExpectRefusal("非竞价利率没有数据，无需保存!");
    EXPECT_EQ(Line->All(kBatch).size(), 1);
}

}  // namespace
}  // namespace vexa::test
