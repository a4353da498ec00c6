/*
 * Walks an operator through the module's windows and checks that what the dialogs told matches
 * what the back office then holds. AllRoads pairs each road's member function with the statements
 * that record its rows and with its milestones. Take records the rows, runs the function, settles,
 * and records again; ExpectHonest then compares the difference and the dialogs seen with the
 * milestones. Dialogs that come up on the way reach Answer through Dialogs.Otherwise, and
 * strictFor_ tells it which road is being judged, if one is.
 */
#include "endtoend/Roads.h"

#include <QFile>
#include <QTimer>

#include "platform/Paths.h"
#include "support/Workbooks.h"

namespace vexa::test {
namespace {

constexpr const char* kReviewerPassword = "246810";
constexpr const char* kClientPassword = "135790";

/// The rows of a table as a statement of one column: "application 0|0|80000001". A null reads as empty.
QString SelectRows(const QString& table, const QString& columns) {
    // The names must be parted by exactly one space: a doubled one would give an empty name and a
    // statement that does not parse.
    QStringList values = columns.split(' ');
    // In SQL a null joined by || makes the whole result null, so one empty column would lose the
    // row. For table t and columns "a b" the statement is SELECT 't ' || ifnull(a, '') || '|' ||
    // ifnull(b, '') FROM t.
    for (QString& value : values) value = "ifnull(" + value + ", '')";
    return "SELECT '" + table + " ' || " + values.join(" || '|' || ") + " FROM " + table;
}

const QString kApplications = SelectRows(
    "application",
    "vexaapply_mode vexaapply_status fund_account client_id stock_account finance_type exchange_type stock_code "
    "vexasrcgroup_id vexa_term entrust_amount entrust_balance vexaapply_rate vexaused_rate vexaunused_rate valid_date "
    "nego_term_type vexacomgroup_id cashcompact_id");

/// A bid of 1500 shares of 600001 from group G01 for 28 days, at 0.0901.
QString Bid(const QString& fundAccount, QChar status) {
    // The client and the holder account are built from the fund account: 80000001 gives 1080000001
    // and A080000001. The values stand in the order of the columns of kApplications, so the two
    // must change together.
    return QString("application 0|%1|%2|10%2|A0%2|1|1|600001|G01|28|1500.0|0.0|0.0901|0.082|0.021|0|||")
        .arg(status)
        .arg(fundAccount);
}

/// Whether a row that the back office holds is the one expected. A window files the holder account, and a bid the
/// used and unused rates of its quote, as it last had them: empty or 0 where their query failed.
bool IsRow(const QString& row, const QString& expected, bool exact) {
    if (row == expected) return true;
    if (exact || !row.startsWith("application ")) return false;
    const QStringList values = row.split('|');
    const QStringList wanted = expected.split('|');
    if (values.size() != wanted.size()) return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Positions count from 0 in kApplications: 4 is stock_account, 13 and 14 are vexaused_rate
        // and vexaunused_rate. The first value still carries the table name, hence the comparison
        // with "application 0"; in the other modes the two rates must match exactly.
        const bool side = i == 4 || ((i == 13 || i == 14) && values[0] == "application 0");
        if (values[i] != wanted[i] && !(side && (values[i] == "" || values[i] == "0.0"))) return false;
    }
    return true;
}

/// Whether the rows are those expected, in any order. A card's upload is not waited for: the check goes on when it
/// fails.
bool AreRows(QStringList rows, const QStringList& expected, bool exact) {
    for (const QString& wanted : expected) {
        const auto found = std::ranges::find_if(rows, [&](const QString& row) { return IsRow(row, wanted, exact); });
        if (found != rows.end()) {
            // A row is used up by its match, so a bid filed twice leaves one row over and the
            // final check for emptiness fails.
            rows.erase(found);
        } else if (exact || !wanted.startsWith("card_upload ")) {
            return false;
        }
    }
    return rows.isEmpty();
}

}  // namespace

const std::vector<TRoad>& AllRoads() {
    // The rows of a milestone are everything added since the road began, not only what is new:
    // after the withdrawal there is one bid with status 2, not a second row beside status 0. Each
    // row must follow the column order of the road's statements.
    static const std::vector<TRoad> roads{
        {"BidAndWithdrawal",
         &Roads::BidAndWithdrawal,
         {kApplications},
         {{"客户申请成功！", {}, {Bid("80000001", '0')}}, {"客户申请撤销成功", {}, {Bid("80000001", '2')}}}},
        {"Negotiated",
         &Roads::Negotiated,
         {kApplications},
         {{"客户申请成功！",
           {},
           {"application 1|0|80000001|1080000001|A080000001|1|1|600001|G02|14|3000.0|0.0|0.1|0.07|0.019|20260105|3|"
            "ZH9|"}}}},
        {"RefinancingUnderReview",
         &Roads::RefinancingUnderReview,
         {SelectRows("review_process", "function_id operator_no fund_account audit_operator_no status"), kApplications},
         {{{}, {}, {"review_process 215654|1001|80000001||waiting"}},
          {{}, {}, {"review_process 215654|1001|80000001|1002|approved"}},
          {{}, {}, {"review_process 215654|1001|80000001|1002|passed"}},
          {"客户申请成功！",
           {},
           {"review_process 215654|1001|80000001|1002|passed",
            "application 2|0|80000001|1080000001||0||||14|0.0|200000.0|0.052|0.047|0.007|0|||"}}}},
        {"ClientOfAnotherBranch",
         &Roads::ClientOfAnotherBranch,
         {SelectRows("card_upload", "operator_no client_id client_name id_no id_begindate id_enddate"), kApplications},
         {{{}, {}, {"card_upload 1001|1012000001|冯通办|990000199001010113|20160101|20360101"}},
          {"客户申请成功！",
           {},
           {"card_upload 1001|1012000001|冯通办|990000199001010113|20160101|20360101", Bid("12000001", '0')}}}},
        {"ImportAndSave",
         &Roads::ImportAndSave,
         {kApplications},
         {{"操作成功！",
           "[错误]",
           {"application 0|0|80000002|1080000002|0080000002|1|2|000003|G01|28|2000.0|0.0|0.09|0.085|0.025|0|||"}}}},
        {"Return",
         &Roads::Return,
         {SelectRows("compact_return", "cashcompact_id occur_amount occur_amount_t occur_balance occur_balance_t")},
         {{"保存成功", {}, {"compact_return HY0002|1000.0|1000.0|0.0|0.0"}}}},
        {"Extension",
         &Roads::Extension,
         {kApplications},
         {{"组合合约展期[头寸合约编号= HY0002",
           "失败",
           {"application "
            "3|0|80000001|1080000001|A080000001|1|1|600001|G01|14|1000.0|0.0|0.035|0.0|0.0|0||ZH01|HY0002"}}}},
    };
    return roads;
}

Roads::Roads() {
    // No road has to announce its dialogs beforehand; they are recognised by their text when they
    // come.
    Dialogs.Otherwise = [this](const TControls& dialog) { Answer(dialog); };
}

void Roads::Keys(const QStringList& texts) const {
    for (const QString& text : texts) {
        // Nothing here names a field, so the texts depend on the order in which the focus moves. A
        // field added to a window or taken from it shifts all the texts after it.
        TypeOn(text);
        Press(Qt::Key_Return);
    }
}

int Roads::RowOf(const QString& list, const QString& text) const {
    const QStringList rows = Rows(list);
    // The first row that contains the text wins. Callers put the bar between cells into the text,
    // as in "HY0002|", so that a longer number with the same beginning does not match.
    const auto row = std::ranges::find_if(rows, [&](const QString& cells) { return cells.contains(text); });
    // Thrown within a road, this ends it, and Take keeps the message as StoppedAt.
    if (row == rows.end()) throw std::logic_error(list.toStdString() + " lists no " + text.toStdString());
    return static_cast<int>(row - rows.begin());
}

void Roads::Show(int menuId) {
    // This must be asked before Open, since afterwards the window is there in either case. A
    // window that is already open adds nothing to Openings.
    const bool opening = !Counter().findChild<TLayoutForm*>('M' + QString::number(menuId));
    const size_t before = Relay().Requests().size();
    const bool opened = Open(menuId);
    // The range is stored before the check below, so an opening that failed still leaves its
    // requests on record. With 4 requests before and 9 after, it is (4, 9), and the indexes 4 to 8
    // belong to the window.
    if (opening) Openings.emplace_back(before, Relay().Requests().size());
    if (!opened) throw std::logic_error("the window did not open");
}

void Roads::FileBid(const QString& account) {
    Show(850302);
    Enter("hedZrID", account);
    Keys({"1", "SLYH", "28", "G01", "0.0901", "1500"});
    // Keys has already pressed Enter after the 1500; this one comes on top of it, and no button is
    // clicked to file the bid.
    Press(Qt::Key_Return);
}

void Roads::Bid() {
    FileBid("80000001");
}

void Roads::BidAndWithdrawal() {
    FileBid("80000001");
    Show(850303);
    Enter("hedZrID", "80000001");
    Click("btnQuery");
    // The bars on both sides match the whole code cell. If the bid was not filed, RowOf throws and
    // the road stops here.
    DoubleClickRow("hlvApply", RowOf("hlvApply", "|600001|"));
}

void Roads::Negotiated() {
    Show(850301);
    Enter("hedZrID", "80000001");
    Keys({"1", "1", "1", "600001", "G02", "3", "14"});
    // The empty text passes a field without filling it: the expected row has 0.019 as
    // vexaunused_rate, which is not typed anywhere.
    Keys({"0.1", "0.07", "", "20260105", "ZH9", "3000"});
    Press(Qt::Key_Return);
}

void Roads::RefinancingUnderReview() {
    Show(850301);
    Enter("hedZrID", "80000001");
    Keys({"2", "0"});
    TypeOn("14");
    // Only the 14 days and the balance of 200000 are typed; the rates of the expected row, 0.052,
    // 0.047 and 0.007, are not entered by the road.
    Keys({"", "200000"});
    Press(Qt::Key_Return);
}

void Roads::ClientOfAnotherBranch() {
    Configure(1403, "1");  // the card first, and then the password
    // QFile::copy does not overwrite, so a card left by an earlier run would stay in place if it
    // were not removed first.
    QFile::remove(HostDir() + "card.json");
    QFile::copy(HostDir() + "Cards/12000001.json", HostDir() + "card.json");
    FileBid("12000001");
}

void Roads::ImportAndSave() {
    Show(850302);
    // The file must exist before the import is clicked, because the file dialog is answered with
    // its path. Only account 80000002 appears in the road's milestone, so a row filed for 90000001
    // would fail the check.
    WriteWorkbook(workbook_, {{"资产账号", "来源组编号", "证券代码", "交易类别", "期限天数", "申请数量", "申请利率"},
                              {80000002, "G01", "000003", 2, 28, 2000, 0.09},
                              {90000001, "G01", "000003", 2, 28, 150, 0.09}});
    ShowPage("TabSheet1");
    Click("btnImport");
    Click("btnOK");
}

void Roads::Return() {
    Show(850304);
    Click("hbQry");
    // One lookup serves both the tick and the double click, so they act on the same contract.
    const int row = RowOf("lvCompact", "HY0002|");
    Tick("lvCompact", row);
    DoubleClickRow("lvCompact", row);
    Click("hbtOK");
}

void Roads::Extension() {
    Show(850305);
    Click("hbQry");
    Tick("lvCompact", RowOf("lvCompact", "HY0002|"));
    Enter("HedReturn", "14");
    Keys({"0.035", "1000"});
    Press(Qt::Key_Return);
}

void Roads::Answer(const TControls& dialog) {
    try {
        AnswerAsAsked(dialog);
    } catch (const std::logic_error& unworkable) {
        if (strictFor_) ADD_FAILURE() << unworkable.what();
        static_cast<QDialog&>(dialog.Root()).reject();
    }
}

void Roads::AnswerAsAsked(const TControls& dialog) {
    const QString text = TDialogs::TextOf(dialog.Root());
    const auto press = [&](const QString& button) {
        // A dialog without the wanted button is rejected, as it would otherwise stay open and hold
        // up the road.
        if (!TDialogs::PressButton(dialog.Root(), button)) static_cast<QDialog&>(dialog.Root()).reject();
    };
    if (text.contains("是否确定申请？") || text.contains("是否确定撤销？")) {
        press("是");
    } else if (text.contains("临柜复核")) {
        dialog.Type("hedPassword", kReviewerPassword);
        dialog.Click("hbtnOK");
        // A dialog still visible after OK did not accept the password; it is cancelled so that the
        // road can continue.
        if (dialog.Root().isVisible()) dialog.Click("hbtnCancel");
    } else if (text.contains("客户身份验证")) {
        // Sending the signal directly spares the wait for the interval, and has the card handled
        // before the password is typed.
        QMetaObject::invokeMethod(&dialog.Find<QTimer>("tmrIDCard"), "timeout");  // the card lies on the reader
        dialog.Type("hedPassword", kClientPassword);
        dialog.Click("btnOk");
        if (dialog.Root().isVisible()) dialog.Click("btnCancel");
    } else if (text.contains("文件类型")) {
        dialog.Find<QLineEdit>("fileNameEdit").setText(workbook_);
        static_cast<QDialog&>(dialog.Root()).accept();
    } else if (text.contains("批量导入竞价申请信息？")) {
        press("确定");
    } else if (text.contains("执行日志")) {
        dialog.Click("btnCancel");
    } else if (text.contains("头寸合约编号") && dialog.Root().findChild<QLineEdit*>("hedAdjustValue")) {
        // The text alone does not decide this case: the confirmation of Extension also contains
        // 头寸合约编号, but has no hedAdjustValue, and so falls through to the last branch.
        dialog.Type("hedAdjustValue", "1000");
        dialog.Click("hbtnOK");
    } else if (text.contains("日志")) {
        // The text 执行日志 also contains 日志, so its branch must stay before this one; the two dialogs
        // name their cancel buttons differently.
        dialog.Click("hbtCancel");
    } else {
        // In a strict run a dialog that reaches this branch must show the text of one of the
        // road's milestones. The failure does not end the test, and the dialog is confirmed either
        // way.
        if (strictFor_ && std::ranges::none_of(strictFor_->Milestones, [&](const TMilestone& milestone) {
                return !milestone.Shows.isEmpty() && text.contains(milestone.Shows);
            })) {
            ADD_FAILURE() << "unexpected dialog: " << text;
        }
        press("确定");
    }
}

QStringList Roads::Record(const TRoad& road) {
    QStringList rows;
    for (const QString& sql : road.Record) rows += Holds(sql);
    return rows;
}

TOutcome Roads::Take(const TRoad& road, bool strict) {
    const QStringList before = Record(road);
    // Cleared for each run, so that Seen holds the dialogs of this road alone.
    Dialogs.Seen.clear();
    strictFor_ = strict ? &road : nullptr;
    TOutcome outcome;
    try {
        (this->*road.Work)();
    } catch (const std::logic_error& stop) {
        outcome.StoppedAt = stop.what();
    }
    // Settling comes before strictFor_ is reset, so a dialog that shows up late is still judged by
    // the road.
    Settle();
    strictFor_ = nullptr;
    outcome.Seen = Dialogs.Seen;

    outcome.Added = Record(road);
    outcome.Removed = before;
    for (const QString& row : before) {
        // Equal rows cancel one for one: {a, a, b} before and {a, b, c} after leave c added and a
        // removed. A changed row therefore counts as both, and ExpectHonest objects to the
        // removal.
        if (outcome.Added.removeOne(row)) outcome.Removed.removeOne(row);
    }
    return outcome;
}

void Roads::ExpectHonest(const TRoad& road, const TOutcome& outcome, bool whole) {
    EXPECT_THAT(outcome.Removed, testing::IsEmpty()) << "the road took away rows";
    // The number of milestones reached: 0 when nothing was added, -1 when the rows fit none of
    // them.
    int reached = outcome.Added.isEmpty() ? 0 : -1;
    for (size_t i = 0; i < road.Milestones.size(); ++i) {
        // There is no early exit, so the latest milestone that fits counts. When not whole, a bid
        // whose card_upload row is missing still reaches the second milestone of
        // ClientOfAnotherBranch.
        if (AreRows(outcome.Added, road.Milestones[i].Rows, whole)) reached = static_cast<int>(i + 1);
    }
    EXPECT_GE(reached, 0) << "the back office holds what the road does not lead to:\n"
                          << outcome.Added.join('\n').toStdString();

    for (size_t i = 0; i < road.Milestones.size(); ++i) {
        const TMilestone& milestone = road.Milestones[i];
        if (milestone.Shows.isEmpty()) continue;
        const auto told = std::ranges::count_if(outcome.Seen, [&](const QString& text) {
            return text.contains(milestone.Shows) && (milestone.Unless.isEmpty() || !text.contains(milestone.Unless));
        });
        EXPECT_LE(told, 1) << milestone.Shows;
        // Milestone i is reached when i is below the count. With one reached in BidAndWithdrawal,
        // the dialog of the withdrawal (i = 1) must not have shown, while a reached one may go
        // untold unless whole is set.
        if (static_cast<int>(i) >= reached) {
            EXPECT_EQ(told, 0) << "told of what did not happen: " << milestone.Shows;
        }
        if (whole) {
            EXPECT_EQ(told, 1) << "not told: " << milestone.Shows;
        }
    }
    if (whole) {
        EXPECT_EQ(reached, static_cast<int>(road.Milestones.size()));
        EXPECT_EQ(outcome.StoppedAt, "");
    }
}

}  // namespace vexa::test
