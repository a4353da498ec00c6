/*
 * Sends requests from a test window and checks both ends: the layout, values and envelope that
 * reach the line, and the result and message that come of the reply. Line plays the other side,
 * with a standing reply for a function number and single replies that go before it. The later
 * tests use the same path through TSysConfigList and TSysArg, which build requests of their own.
 */
#include "frame/FrameTest.h"
#include "frame/SysArg.h"
#include "frame/SysConfig.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;

class RequestPath : public FrameTest {
protected:
    // The standing reply is a success without rows, so a test only states the replies that differ.
    RequestPath() { Line->Always(7, TReply::NoRows()); }

    int Send(bool showError, bool useFieldList, int timeout = 0) {
        // Three kinds of field: function_id and fund_account are packed without a value, and kept
        // brings its own, which must survive a field list that does not name it.
        Pack(form.GetBiz2Packer(), {Int("function_id"), Str("fund_account", 18), Str("kept", 4, "own")});
        return form.CallService(7, 0, showError, useFieldList, timeout);
    }

    std::array<int, 3> Envelope() const {
        return {Line->Sent.back().Branch, Line->Sent.back().Node, Line->Sent.back().Timeout};
    }

    TTestForm& form = *Open<TTestForm>();
};

TEST_F(RequestPath, TheFieldListFillsOnlyDeclaredFieldsAndAddressesTheEnvelope) {
    form.SetClientBranch(9);
    // The blanks around a name are dropped, and a name that was not packed is not sent. sysnode_id
    // and timeout go to the envelope instead of the fields, which gives node 5 and 9000, beside
    // the client's branch 9.
    form.ResetFieldList({{" fund_account ", "801"}, {"undeclared", 1}, {"sysnode_id", 5}, {"timeout", 9000}});
    EXPECT_EQ(Send(true, true), 0);
    EXPECT_EQ(Line->Last(7).Layout, "function_id:I fund_account:S18 kept:S4");
    EXPECT_EQ(Line->Last(7).Values("function_id fund_account kept"), "7|801|own");
    EXPECT_THAT(Envelope(), ElementsAre(9, 5, 9000));
    // The list is empty after the request: a text field then reads as empty and a number as 0.
    EXPECT_EQ(form.GetFieldValue(" fund_account ", 'S'), "");
    EXPECT_EQ(form.GetFieldValue(" fund_account ", 'I'), "0");

    Send(true, false, 100);
    EXPECT_EQ(Line->Last(7)["fund_account"], "");
    // Without the list the envelope falls back to the operator's branch 8 and node 2 and to the
    // caller's time-out of 100, although a client branch was set earlier.
    EXPECT_THAT(Envelope(), ElementsAre(8, 2, 100));

    form.ResetFieldList({{"function_id", 215652}});
    Send(true, true);
    // A function_id in the list wins over the 7 given to the call.
    EXPECT_EQ(Line->Last(7)["function_id"], "215652");
}

TEST_F(RequestPath, TheRequestHeaderHasItsOwnOrderAndTheClientsBranch) {
    form.SetClientBranch(9);
    form.PackRequestHeader();
    form.GetBiz2Packer().EndPack();
    form.CallService(7, 0, true, false, 0);
    EXPECT_EQ(Line->Last(7).Layout,
              "op_branch_no:I operator_no:S18 user_type:S1 op_station:S64 op_entrust_way:S1 menu_id:I function_id:I "
              "branch_no:I op_password:S15 audit_action:S1");
    // The field list is not used here, so function_id goes out as 0 although the call is for 7.
    // The client's branch 9 stands in branch_no, and op_branch_no keeps the operator's 8.
    EXPECT_EQ(Line->Last(7).Values("op_branch_no operator_no op_password function_id branch_no"), "8|1001|s3cret|0|9");
}

TEST_F(RequestPath, AFailureOfTheLineIsAlwaysShownAndNeverRetried) {
    const struct {
        TReply Reply;
        const char* Text;
        int Result;
    } cases[] = {
        {TReply::SendFailure(), "警告!\n数据包发送失败\n\r错  误  号:-2\n\r错误信息:链路不通", -1},
        {TReply::Silence(), "警告!\n数据包接收失败\n\r错  误  号:-2\n\r错误信息:链路不通", -1},
        {TReply::Unreadable(), "警告!\n-5:应答包无法解析", -5},
    };
    for (const auto& c : cases) {
        Line->Next(7, c.Reply);
        Dialogs.Expect(c.Text);
        // Errors are not asked to be shown, and yet the dialog is expected. ServiceError stays
        // false because it was the line that failed and not the service that refused.
        EXPECT_EQ(Send(false, false), c.Result);
        EXPECT_FALSE(form.ServiceError());
    }
    // Three cases and three requests: a retry would raise the number.
    EXPECT_EQ(Line->Sent.size(), 3);
}

TEST_F(RequestPath, ItWaitsOneSliceMoreThanTheTimeOutHolds) {
    Line->Always(7, TReply::Silence());
    // The counts fit slices of 5000, in whole division plus one: 4999 gives 0 + 1 and 30000 gives
    // 6 + 1. A time-out of 0 stands for a default that takes 2 slices.
    for (const auto& [timeout, slices] : {std::pair{4999, 1}, {0, 2}, {30000, 7}}) {
        Dialogs.Expect("数据包接收失败");
        Send(true, false, timeout);
        EXPECT_EQ(Line->Last(7).ReceiveCalls, slices);
    }
}

TEST_F(RequestPath, ARefusalIsShownWhenAskedForAndWithItsPathWhenTheHostWantsThat) {
    Line->Always(7, TReply::Refusal(31, "额度不足"));
    // No dialog is queued, as the refusal is not to be shown; its code comes back all the same.
    EXPECT_EQ(Send(false, false), 31);
    Dialogs.Expect("错  误  号:31\n\r错误信息:额度不足");
    Send(true, false);

    struct TWithPath : ICommandLine {
        bool ShowsErrorPath() override { return true; }
    };
    Registry().Set("G_CommandLine", std::make_shared<TWithPath>());
    Dialogs.Expect("错  误  号:31\n\r错误路径:F1()\n\r错误信息:额度不足");
    Send(true, false);

    // A refusal without a text must still show its number and return it.
    Line->Always(7, {.Kind = TReply::TKind::Given, .Code = 32});
    Dialogs.Expect("错  误  号:32");
    EXPECT_EQ(Send(true, false), 32);
}

TEST_F(RequestPath, ARefusalStaysOneWhenAnotherRequestSucceedsWhileItIsShown) {
    Line->Next(7, TReply::Refusal(9, "密码错误"));
    Dialogs.Expect("密码错误", [&](const TControls& message) {
        // This request succeeds while the message of the first is still open. The outer call must
        // return 9 nonetheless, so its result may not be read from state that the inner one has
        // overwritten.
        EXPECT_EQ(Send(true, false), 0);
        message.Press(Qt::Key_Return);
    });
    EXPECT_EQ(Send(true, false), 9);
}

TEST_F(RequestPath, AConfigurationValueComesFromTheOnlyRowOrTheRowOfItsBranch) {
    const auto row = [](int branch, int value) { return QVariantMap{{"branch_no", branch}, {"int_config", value}}; };
    // A single row counts whatever its branch. Among several, the row of the operator's branch 8
    // is taken, and branch 0 does not stand in for it. The -1 marks a case without a value, where
    // the variable must keep what it held.
    const std::pair<QList<QVariantMap>, int> cases[] = {
        {{row(3, 1)}, 1}, {{row(8, 2), row(0, 3)}, 2}, {{row(3, 4), row(0, 5)}, -1}, {{}, -1}};
    for (const auto& [rows, expected] : cases) {
        Line->Next(110006, TReply::With(rows));
        int value = -1;
        EXPECT_EQ(TSysConfigList(form).GetIntConfig(1129, value), expected != -1);
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(Line->Last(110006).Layout,
              "op_branch_no:I operator_no:S18 op_password:S10 op_station:S64 op_entrust_way:S1 function_id:I "
              "branch_no:I config_no:I");
}

TEST_F(RequestPath, TheBusinessDateIsAskedForUntilItIsKnown) {
    TSysArg arguments(form);
    Line->Next(110002, TReply::NoRows());
    Line->Next(110002, TReply::DemoWith({{"user_id", "A" + QString(20, u'申')}}));
    // An answer without rows gives 0 and is not remembered, so the next call asks again. The third
    // call is served from memory, which leaves two requests in all.
    EXPECT_EQ(arguments.GetInitDate(), 0);
    EXPECT_EQ(arguments.GetInitDate(), 20260105);
    EXPECT_EQ(arguments.GetInitDate(), 20260105);
    EXPECT_EQ(Line->Sent.size(), 2);
    // The text is cut between characters: in GBK the A and 14 characters take 1 + 28 = 29 bytes,
    // and a fifteenth would make 31.
    EXPECT_EQ(arguments.Info.user_id, "A" + QString(14, u'申'));
    EXPECT_EQ(Line->Last(110002).Layout,
              "op_branch_no:I operator_no:S32 op_password:S32 op_station:S32 op_entrust_way:S1 function_id:I");
}

}  // namespace
}  // namespace vexa::test
