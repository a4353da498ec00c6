/*
 * Puts typed security codes, stock lookups and margin checks through a scripted counterparty, and
 * compares both the results and the requests that were sent. Replies are queued with Line->Next
 * and dialogs with Dialogs.Expect before the call that meets them, because requests and modal
 * dialogs are dealt with while that call is still running. A function without a queued reply is
 * answered by the demo back office, so many of the expected names and codes are its data.
 * Line->Last then shows the newest request of a function, and a dialog that nobody expected fails
 * the test.
 */
#include "reference/ChoseCode.h"
#include "reference/RefMargin.h"
#include "reference/RefStock.h"
#include "support/CounterTest.h"

namespace vexa::test {
namespace {

class Security : public CounterTest {
protected:
    /// The code and the exchange that the text is settled to.
    QString Settled(const QString& typed) {
        // The mark shows whether the hint was touched: blank text returns "|?", so the chooser
        // left it alone.
        TZr08Edit edit;
        edit.Hint = "?";
        edit.setText(typed);
        ChooseStockCode(form, edit);
        // A null character in the hint becomes '-', which tells "no exchange" apart from an empty
        // hint: 999999 gives "999999|-".
        return edit.text() + '|' + edit.Hint.replace(QChar(), '-');
    }

    // The keys go in order to whatever has the focus in the dialog. The last one has to close it,
    // since TDialogs fails a dialog that stays open.
    void ExpectChooser(std::vector<Qt::Key> keys) {
        Dialogs.Expect("选择证券代码", [keys = std::move(keys)](const TControls& dialog) {
            for (const Qt::Key key : keys) dialog.Press(key);
        });
    }

    // Opened while the fixture is being built, so a change to Settings in a test body comes too
    // late for this window.
    TBusiForm& form = *Open<TBusiForm>();
};

TEST_F(Security, ATextThatNamesOneSecurityNeedsNoChooser) {
    EXPECT_EQ(Settled(" "), "|?");
    EXPECT_EQ(Settled(" 600001 "), "600001|1");
    EXPECT_EQ(Settled("999999"), "999999|-");
    EXPECT_EQ(Settled("YBKJ"), "000003|2");
    // Letters travel in spell_code and leave stock_code empty, hence nothing after the bar.
    EXPECT_EQ(Line->Last(112029).Values("spell_code stock_code"), "YBKJ|");
    EXPECT_EQ(Line->Last(112029).Layout,
              "op_branch_no:I operator_no:S18 op_password:S15 op_station:S64 op_entrust_way:S1 function_id:I menu_id:I "
              "op_password:S15 spell_code:S6 stock_code:S6 stock_name:S32 exchange_type:S4");

    const auto row = [](const char* code, const char* exchange) {
        return QVariantMap{{"stock_code", code}, {"stock_name", "名"}, {"exchange_type", exchange}};
    };
    // Two rows come back, but only the second has exactly the typed code. It wins over 007001,
    // which merely starts with 00700, and no chooser opens.
    Line->Next(112029, TReply::With({row("007001", "1"), row("00700", "2")}));
    EXPECT_EQ(Settled("00700"), "00700|2");
}

TEST_F(Security, TheChooserIsWorkedByKeyAndMouse) {
    // The demo has 000008 on exchanges 1 and 2. Return takes the first row, Down and Space the
    // second, and Escape clears both the text and the exchange.
    ExpectChooser({Qt::Key_Return});
    EXPECT_EQ(Settled("000008"), "000008|1");
    ExpectChooser({Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(Settled("000008"), "000008|2");
    ExpectChooser({Qt::Key_Escape});
    EXPECT_EQ(Settled("000008"), "|-");

    Dialogs.Expect("选择证券代码", [](const TControls& dialog) {
        EXPECT_EQ(dialog.Rows("hlbStockCode").value(1), "600002|示例能源|上海|1");
        dialog.DoubleClickRow("hlbStockCode", 1);
    });
    EXPECT_EQ(Settled("SL"), "600002|1");
    // Closing the window differs from Escape: the typed code stays and only the exchange is
    // cleared.
    Dialogs.Expect("选择证券代码", [](const TControls& dialog) { dialog.Root().close(); });
    EXPECT_EQ(Settled("000008"), "000008|-");
}

TEST_F(Security, TheReferenceDataComesWithARowOrNotAtAll) {
    TRefStock stock(form);
    stock.exchange_type = '1';
    stock.stock_code = "688001";
    Line->Next(112028, TReply::NoRows());
    EXPECT_FALSE(stock.QueryStockInfo());
    // Only the first character of "e1" is kept, as the "e" after the name below shows. The amount
    // is beyond 32 bits and must not make the query fail.
    Line->Next(112028, TReply::DemoWith({{"stock_type", "e1"}, {"high_amount", 99999999999.0}}));
    EXPECT_TRUE(stock.QueryStockInfo());
    EXPECT_EQ(stock.stock_name + stock.stock_type, "示例芯片e");
    EXPECT_EQ(Line->Last(112028).Layout,
              "op_branch_no:I operator_no:S18 op_password:S15 op_station:S64 op_entrust_way:S1 function_id:I menu_id:I "
              "exchange_type:S4 stock_code:S6 stock_type:S4 action_in:I");

    // With two equal items the later one is found, and an item must match in exchange as well as
    // in code.
    const TRefStockList list{{stock, stock}};
    EXPECT_EQ(list.FindStock("688001", "1"), &list.Items[1]);
    EXPECT_EQ(list.FindStock("688001", "2"), nullptr);
}

TEST_F(Security, TheStatusCheckDoesNotDependOnItsQuotation) {
    TRefMargin margin(form, '7');
    margin.exchange_type = '1';
    // The quotation never arrives, which costs an error dialog but not the check: its result and
    // the status come from function 216327.
    Line->Next(400, TReply::Silence());
    Dialogs.Expect("错误\n数据包接收失败");
    EXPECT_TRUE(margin.CheckStockCode("600004", "11"));
    EXPECT_EQ(margin.stkcode_status, '1');
    const TSentRequest quotation = Line->Last(400);
    EXPECT_EQ(quotation.Values("exchange_type stock_code"), "1|600004");
    EXPECT_EQ(std::tuple(quotation.Branch, quotation.Node, quotation.Timeout), std::tuple(0, 0, 10000));

    Line->Next(216327, TReply::NoRows());
    EXPECT_FALSE(margin.CheckStockCode("600001", "0"));
    // With "0" as the second argument the exchange goes out empty; with "11" the object's own is
    // sent, as the last test shows with "2".
    EXPECT_EQ(Line->Last(216327)["exchange_type"], "");
    EXPECT_EQ(Line->Last(216327).Layout,
              "op_branch_no:I operator_no:S18 user_type:S1 op_password:S15 op_station:S64 op_entrust_way:S1 menu_id:I "
              "function_id:I branch_no:I client_id:S18 entrust_prop:S3 other_code:S6 entrust_type:S1 exchange_type:S4 "
              "stock_account:S15 stock_code:S6 entrust_bs:S1 action_in:I");
}

TEST_F(Security, TheCheckRunsOnTheNodeOfTheLastCurrentVersion) {
    const auto node = [](int id, const char* version) {
        return QVariantMap{{"sysnode_id", id}, {"sysnode_version", version}};
    };
    // The constructor asks for the nodes, so the reply must be queued before the object is made.
    // Node 7 is the last with version "0"; node 8 comes later, but its version is "2".
    Line->Next(110131, TReply::With({node(5, " 0 "), node(6, "1"), node(7, "0"), node(8, "2")}));
    EXPECT_EQ(TRefMargin(form, '7').SysNodeId, 7);
    EXPECT_EQ(Line->Last(110131).Layout,
              "op_branch_no:I operator_no:S18 user_type:S1 op_password:S10 op_station:S64 op_entrust_way:S1 "
              "function_id:I menu_id:I audit_action:S1 branch_no:I sysnode_id_t:I subsys_id:I subsys_name:S64");
    EXPECT_EQ(Line->Last(110131).Values("audit_action subsys_id"), "0|6");

    // Node 3 is the fallback when no row has version "0", when the row lacks its sysnode_id, and
    // when the query is refused.
    Line->Next(110131, TReply::With({node(5, "1")}));
    EXPECT_EQ(TRefMargin(form, '7').SysNodeId, 3);
    Line->Next(110131, TReply::With({{{"sysnode_version", "0"}}}));
    EXPECT_EQ(TRefMargin(form, '7').SysNodeId, 3);
    Line->Next(110131, TReply::Refusal(1, "无此子系统"));
    Dialogs.Expect("无此子系统");
    EXPECT_EQ(TRefMargin(form, '7').SysNodeId, 3);
}

TEST_F(Security, AQuotationWithoutAllItsLevelsHasNone) {
    TRefMargin margin(form, '7');
    // An invalid value takes sale_amount5 out of the reply. That one gap zeroes the prices that
    // did arrive, 10 and 9.9, while the check itself still succeeds.
    Line->Next(400,
               TReply::DemoWith(
                   {{"sale_amount5", QVariant()}, {"buy_price1", 9.9}, {"last_price", 10}, {"stock_interest", -1}}));
    ASSERT_TRUE(margin.CheckStockCode("600001", "1"));
    EXPECT_EQ(std::tuple(margin.Quote.last_price, margin.Quote.buy_price1, margin.Quote.stock_interest),
              std::tuple(10, 0, 0));

    // A refused quotation is cleared, all but its interest.
    Line->Next(400, TReply::DemoWith({{"stock_interest", 0.5}}));
    ASSERT_TRUE(margin.QueryQuote());
    // The refusal is reported by the return value alone; a dialog here would be unexpected and
    // fail the test.
    Line->Next(400, TReply::Refusal(1, "无行情"));
    EXPECT_FALSE(margin.QueryQuote());
    EXPECT_EQ(std::tuple(margin.Quote.last_price, margin.Quote.stock_interest), std::tuple(0, 0.5));
}

TEST_F(Security, AFailedCheckStillAsksForTheQuotationOfTheLastGoodOne) {
    TRefMargin margin(form, '7');
    margin.exchange_type = '2';
    Line->Next(216327, TReply::Refusal(301, "证券代码不存在"));
    Dialogs.Expect("证券代码不存在");
    EXPECT_FALSE(margin.CheckStockCode("600001", "10"));
    // No check has succeeded yet, so the quotation is asked for with both fields blank, although
    // the exchange was set to '2' before the call.
    EXPECT_EQ(Line->Last(400).Values("exchange_type stock_code"), "|");

    margin.exchange_type = '2';
    ASSERT_TRUE(margin.CheckStockCode("000008", "11"));
    EXPECT_EQ(Line->Last(216327)["exchange_type"], "2");
    Line->Next(216327, TReply::Refusal(301, "证券代码不存在"));
    Dialogs.Expect("证券代码不存在");
    // The code 999999 leaves no trace: the quotation and the name remain those of 000008, the last
    // good check.
    EXPECT_FALSE(margin.CheckStockCode("999999", "11"));
    EXPECT_EQ(Line->Last(400).Values("exchange_type stock_code"), "2|000008");
    EXPECT_EQ(margin.stock_name, "同码深股");
}

}  // namespace
}  // namespace vexa::test
