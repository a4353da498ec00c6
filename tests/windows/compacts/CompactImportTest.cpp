/*
 * Imports batches of returns and extensions from workbooks and follows their rows into the list,
 * the requests and the log. A test writes a workbook into a temporary folder, queues the file
 * choice, the confirmation and the outcome, and then starts the import. Much of the checking
 * concerns which rows are accepted, and that rows of an earlier or abandoned import are never
 * filed.
 */
#include <QTemporaryDir>

#include "support/Workbooks.h"
#include "windows/compacts/CompactTest.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TSheetRows = std::vector<QVariantList>;

const QVariantList kReturnTitles{"记录条数", "券商编号", "操作类型", "金融类别", "头寸性质",   "资产账户",
                                 "交易类别", "证券代码", "归还数量", "归还金额", "来源组编号", "专项头寸合约编号"};
const QVariantList kReturnRow{1, 1, "0", "1", "2", "80000001", "1", "600001", 100.9, 0, "G01", "HY0002"};

// The title must be one of kReturnTitles; an unknown one gives index -1 and an access outside the
// row.
QVariantList ReturnRowWith(const QString& title, const QVariant& value) {
    QVariantList row = kReturnRow;
    row[kReturnTitles.indexOf(title)] = value;
    return row;
}

class CompactImport : public CompactTest {
protected:
    void StartReturn() {
        OpenReturn();
        ActivatePage("rztsBatchReturn");
    }

    void ExpectImport(const TSheetRows& rows, const QString& outcome, const QString& kind = "归还") {
        // Without rows the file stays as it is, which lets a test import something that is no
        // workbook.
        if (!rows.empty()) WriteWorkbook(File, rows);
        Dialogs.ExpectFile(File);
        Dialogs.Expect("确认使用 " + File + " 批量" + kind + "信息导入?");
        Dialogs.Expect(outcome);
    }

    void ImportReturns(const TSheetRows& rows, const QString& outcome) {
        ExpectImport(rows, outcome);
        Click("htbImport");
    }

    // Must be declared before File, whose initializer takes its path from this folder. The folder
    // is removed together with the fixture.
    QTemporaryDir Folder;
    QString File = Folder.filePath("批量.xlsx");
};

TEST_F(CompactImport, ReturnsAreReadUpToTheFirstRowWithoutANumberAndFiledOnce) {
    StartReturn();
    // Seven rows are read. Rows lacking an operation type, account, source group or compact
    // number, and the one with quantity 0, make the five failures; the first row and number 7 are
    // the two successes. The row without a number ends the reading, so the good row after it is
    // not counted.
    ImportReturns({kReturnTitles,
                   kReturnRow,
                   ReturnRowWith("操作类型", {}),
                   ReturnRowWith("资产账户", " "),
                   ReturnRowWith("来源组编号", {}),
                   ReturnRowWith("专项头寸合约编号", {}),
                   ReturnRowWith("归还数量", 0),
                   {7, 1, "7", 0, "0", 80000001, {}, {}, 0, 99.99, "G03", "HY0001"},
                   {{}, "合计"},
                   kReturnRow},
                  "文件导入完成，成功导入：2条；失败导入：5");
    EXPECT_EQ(Header("lvImport"), QVariant(kReturnTitles).toStringList().join('|'));
    EXPECT_THAT(Rows("lvImport"),
                ElementsAre("1|示例证券|从核心头寸划出|证券|专项头寸|80000001|上海|600001|100.00|0.00|G01|HY0002",
                            "7|示例证券|错误操作类型|资金|核心头寸|80000001|||0.00|99.00|G03|HY0001"));

    // The first press files the batch and empties it, so the second finds nothing to send.
    for (const char* message : {"保存成功", "请至少选中一条记录！"}) {
        Dialogs.Expect(message);
        Click("hbtOK");
    }
    EXPECT_THAT(SentValues(kFileReturn, "cashcompact_id finance_type occur_amount occur_balance vexa_term"),
                ElementsAre("HY0002|1|100|0|0", "HY0001|0|0|99|0"));
    EXPECT_THAT(Rows("lvImport"), IsEmpty());
}

TEST_F(CompactImport, ASheetThatDoesNotBeginWithTheRecordNumberGivesAnEmptyBatch) {
    StartReturn();
    for (const char* firstTitle : {"来源组编号", "备注"}) {
        // An additional first column moves the record number to second place. All the needed
        // titles are still there, yet the result is 0 imported and 0 failed, not an error.
        ImportReturns({QVariantList{firstTitle} + kReturnTitles, QVariantList{"G01"} + kReturnRow},
                      "成功导入：0条；失败导入：0");
        Dialogs.Expect("没有数据，无需保存!");
        Click("hbtOK");
    }
    EXPECT_THAT(Line->All(kFileReturn), IsEmpty());
}

TEST_F(CompactImport, NoRowOfAnImportThatFailedOrWasGivenUpGoesOut) {
    const std::function<void()> endings[] = {
        [&] {
            // One unreadable quantity rejects the whole file, including the good row before it.
            ImportReturns({kReturnTitles, kReturnRow, ReturnRowWith("归还数量", "一百")},
                          "文件导入失败，请检查数据格式！");
        },
        [&] { ImportReturns({kReturnTitles}, "批量股份头寸划拨记录不存在，请检查！"); },
        [&] {
            WriteFile(File, "no workbook");
            ImportReturns({}, "文件读取失败，请检查！");
        },
        [&] {
            Dialogs.ExpectFile(File);
            Dialogs.Expect("确认使用", "取消");
            Click("htbImport");
        },
        [&] { SendWindowMessage(Root(), kMsgNotify, ntActivate, 0); },
        [&] { ActivatePage("rztsCompact"); },
    };
    OpenReturn();
    // Stays in force for all rounds, unlike Next, because each round files once.
    Line->Always(kFileReturn, TReply::NoRows());
    for (const auto& end : endings) {
        ActivatePage("rztsCompact");
        Click("hbQry");
        // Gives the OK button something legitimate to file. If the imported HY0002 survived an
        // ending, it would appear among the sent numbers beside HY0004.
        Tick("lvCompact", 3);
        ActivatePage("rztsBatchReturn");
        ImportReturns({kReturnTitles, kReturnRow}, "成功导入：1条");
        end();
        EXPECT_THAT(Rows("lvImport"), IsEmpty());
        ExpectLog();
        Click("hbtOK");
    }
    EXPECT_EQ(SentValues(kFileReturn, "cashcompact_id"), QStringList(std::size(endings), "HY0004"));
}

TEST_F(CompactImport, ImportedExtensionsBringTheirOwnDays) {
    TCompactForm& window = OpenPostpone();
    // Days typed on the panel must not affect the batch: the row goes out with its own 7 days.
    Type("HedReturn", "99");
    ActivatePage("rztsBatchPost");
    Click("htbImport");  // bound to nothing

    // Titles are found by name, whatever their order and surrounding blanks, and a column that is
    // not needed is ignored. Row 2 fails for its 0 days and row 3 for its blank source group.
    ExpectImport({{" 记录条数 ", "展期天数", "备注", "合约编号", "来源组编号"},
                  {1, 7, "加急", "HY0002", "G01"},
                  {2, 0, {}, "HY0001", "G03"},
                  {3, 7, {}, "HY0001", " "}},
                 "成功导入：1条；失败导入：2", "展期");
    window.htbImportClick();
    Type("edtVexaApplyRate", "0.04");
    Dialogs.Expect("是否确定申请？", "是");
    ExpectLog();
    Click("hbtOK");
    // The filed row stays in the list, as the last expectation shows, but it no longer counts as
    // selected and cannot go out twice.
    Dialogs.Expect("请至少选中一条记录！");
    Click("hbtOK");

    EXPECT_THAT(
        SentValues(kFilePostpone, "cashcompact_id vexasrcgroup_id delay_date action_in vexaapply_rate finance_type"),
        ElementsAre("HY0002|G01|7|1|0.04|"));
    EXPECT_THAT(Log, ElementsAre("批量导入所有记录信息：", "组合合约展期[头寸合约编号= HY0002， 展期天数= 7]", " "));
    EXPECT_EQ(Header("lvImport"), "记录条数|来源组编号▲|合约编号|展期天数");
    EXPECT_THAT(Rows("lvImport"), ElementsAre("1|G01|HY0002|7"));
}

}  // namespace
}  // namespace vexa::test
