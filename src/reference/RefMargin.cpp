/*
 * Checks a security with the back office and can fetch its quotation. CheckStockCode sends the
 * request fields held in the object and reads the answer back into the same object; QueryQuote
 * then asks with the exchange and code it finds there, so it belongs after the check. The
 * quotation goes into Quote and has no say in the result of the check. The constructor calls
 * LoadSysNode, so building an object already sends a request through the form.
 */
#include "reference/RefMargin.h"

#include <algorithm>

#include "reference/DirectCall.h"

namespace vexa {
namespace {

constexpr int kQuoteTimeout = 10000;

// When the first group cannot be read, the five price levels and stock_interest are not attempted
// either and keep what QueryQuote left in them.
void ReadQuote(const TAnswer& answer, TStockQuote& q) {
    try {
        answer.Read({FIELD(q, exchange_index), FIELD(q, last_price), FIELD(q, open_price), FIELD(q, close_price),
                     FIELD(q, high_price), FIELD(q, low_price), FIELD(q, business_balance), FIELD(q, business_amount)});
    } catch (const std::runtime_error&) {
        return;  // a quotation only informs, so a poor one must not fail the check
    }
    answer.ReadGuarded(
        {FIELD(q, buy_price1),   FIELD(q, buy_price2),   FIELD(q, buy_price3),   FIELD(q, buy_price4),
         FIELD(q, buy_price5),   FIELD(q, sale_price1),  FIELD(q, sale_price2),  FIELD(q, sale_price3),
         FIELD(q, sale_price4),  FIELD(q, sale_price5),  FIELD(q, buy_amount1),  FIELD(q, buy_amount2),
         FIELD(q, buy_amount3),  FIELD(q, buy_amount4),  FIELD(q, buy_amount5),  FIELD(q, sale_amount1),
         FIELD(q, sale_amount2), FIELD(q, sale_amount3), FIELD(q, sale_amount4), FIELD(q, sale_amount5)});
    answer.ReadGuarded({FIELD(q, stock_interest)});
    // A negative interest is stored as 0: -12.5 becomes 0, while 3.5 stays.
    q.stock_interest = std::max(q.stock_interest, 0.0);
}

}  // namespace

TRefMargin::TRefMargin(TBusiForm& form, QChar kind) : Form(form), Kind(kind) {
    LoadSysNode();
}

// With options "1" the exchange is cleared and the quotation fetched; with "01" the exchange is
// kept and no quotation is fetched. A missing second character counts as '0'.
bool TRefMargin::CheckStockCode(const QString& stockCode, const QString& options) {
    // Cleared before the request is packed, so the check goes out without a holder account, and a
    // failed check leaves no account of an earlier security behind.
    stock_account.clear();
    if (options.size() < 2 || options[1] == '0') exchange_type = {};

    const TOperatorHeader op(Form.GetCommonInfo(), 216327);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.UserType(),
                             op.OpPassword(15),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.MenuId(),
                             op.FunctionId(),
                             Int("branch_no", branch_no),
                             Str("client_id", 18, client_id),
                             Str("entrust_prop", 3, entrust_prop),
                             Str("other_code", 6, other_code),
                             Str("entrust_type", 1, entrust_type),
                             Str("exchange_type", 4, exchange_type),
                             Str("stock_account", 15, stock_account),
                             Str("stock_code", 6, stockCode),
                             Str("entrust_bs", 1, entrust_bs),
                             Int("action_in")};
    // An answer without a row counts as a failed check.
    const bool checked = Form.Call(216327, request) && Form.Answer().HasRow();
    if (checked) {
        Form.Answer().Read({FIELD(*this, exchange_type), FIELD(*this, stock_account), FIELD(*this, stock_code),
                            FIELD(*this, stock_name), FIELD(*this, notice_no), FIELD(*this, stock_type),
                            FIELD(*this, up_price), FIELD(*this, down_price), FIELD(*this, price_step),
                            FIELD(*this, money_type), FIELD(*this, store_unit), FIELD(*this, report_unit),
                            FIELD(*this, fund_direction), FIELD(*this, stock_direction), FIELD(*this, default_price),
                            FIELD(*this, par_value), FIELD(*this, stkcode_status)});
    }
    // Must come after the answer is read, because QueryQuote sends the members and not the
    // stockCode parameter. Its result is dropped.
    if (options.startsWith('1')) QueryQuote();
    return checked;
}

bool TRefMargin::QueryQuote() {
    // Everything in Quote but stock_interest goes back to zero, so a failed request leaves no old
    // prices on show.
    ClearQuote();
    Form.GetCommPacker().SetBranch(0);
    Form.GetCommPacker().SetSysNode(0);
    const TFields request = {Str("exchange_type", 4, exchange_type), Str("stock_code", 6, stock_code)};
    const TDirectResult result = CallDirectly(Form, 400, request, kQuoteTimeout, kQuoteTimeout);
    if (result == TDirectResult::NotSent) Form.MsgBox("数据包发送失败", "错误", kIconError);
    if (result == TDirectResult::NoReply) Form.MsgBox("数据包接收失败", "错误", kIconError);
    // Failing to send or to receive has been reported above; any other failure returns false
    // without a message from here.
    if (result != TDirectResult::Succeeded) return false;
    ReadQuote(Form.Answer(), Quote);
    // True says that the call succeeded. ReadQuote swallows an unreadable answer, so the prices
    // may still be zero.
    return true;
}

void TRefMargin::LoadSysNode() {
    // The fallback, set again on each call: it stands when the request fails or no row has version
    // "0".
    SysNodeId = 3;
    const TOperatorHeader op(Form.GetCommonInfo(), 110131);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.UserType(),
                             op.OpPassword(10),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.FunctionId(),
                             op.MenuId(),
                             Str("audit_action", 1, "0"),
                             Int("branch_no", Form.GetCommonInfo().BranchNo),
                             Int("sysnode_id_t", 0),
                             Int("subsys_id", 6),
                             Str("subsys_name", 64)};
    try {
        if (!Form.Call(110131, request)) return;
        const TAnswer answer = Form.Answer();
        answer.ForEachRow([&] {
            // The last matching row wins: if nodes 4 and 6 both have version "0", SysNodeId ends
            // as 6.
            if (answer.Text("sysnode_version").trimmed() == "0") SysNodeId = answer.Integer("sysnode_id");
        });
    } catch (const std::runtime_error&) {
        // The node is not needed to check a security, so it must not keep a window from opening.
    }
}

}  // namespace vexa
