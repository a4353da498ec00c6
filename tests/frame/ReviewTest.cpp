/*
 * Runs a form's CheckAudit against scripted replies and checks what is sent, which dialogs appear
 * and which code comes back. The answer to submission 121000 steers the flow: a success ends it
 * with 0, refusal 120182 sends the business function itself and then a closing submission, and
 * refusal 120183 first opens a dialog whose password goes out with 121042. Replies queued with
 * Next are used up one by one before the standing reply set with Always applies. Dialogs have to
 * be announced before the call that raises them.
 */
#include "frame/FrameTest.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kReviewed = 215654;

class Review : public FrameTest {
protected:
    // The account and the content set here come back in the expected requests, as 801 and 内容. Both
    // functions succeed by default, so a test scripts only what differs.
    Review() {
        form.ResetFieldList({{"fund_account", "801"}, {"op_content", "内容"}});
        // CheckAudit sends this function itself once a submission is answered with 120182, so it
        // needs a standing reply too.
        Line->Always(kReviewed, TReply::NoRows());
        Line->Always(121000, TReply::NoRows());
    }

    // The bracketed text is data, not only a message: process number 41 comes back as process_id
    // in 121042, and 1002 is the operator that the dialog proposes.
    void AskForCounterReview() { Line->Next(121000, TReply::Refusal(120183, " 需临柜复核[流程号=41,复核柜员=1002] ")); }

    /// The audit_action and audit_check of each submission.
    QStringList Submissions() const {
        QStringList submissions;
        for (const TSentRequest& request : Line->All(121000)) submissions << request.Values("audit_action audit_check");
        return submissions;
    }

    TTestForm& form = *Open<TTestForm>();
};

TEST_F(Review, AFunctionThatIsNotOnTheListPassesWithoutARequest) {
    // The result 0 means that the caller may go on, and here it comes without anything being sent.
    EXPECT_EQ(form.CheckAudit(215652, true, true), 0);
    EXPECT_THAT(Line->Sent, IsEmpty());
}

TEST_F(Review, TheSubmissionCarriesTheBusinessRequestWithoutItsContent) {
    EXPECT_EQ(form.CheckAudit(kReviewed, true, true), 0);
    const TSentRequest request = Line->Last(121000);
    const QString business = QByteArray::fromBase64(request["business_data"].toLatin1());
    // The length after R is that of the decoded bytes, not of the longer base64 text, which is why
    // it is computed from the decoded value.
    EXPECT_EQ(request.Layout,
              "op_branch_no:I operator_no:S18 user_type:S1 menu_id:I function_id:I branch_no:I money_type:S3 "
              "risk_level:I audit_action:S1 fund_account:S18 client_id:S18 client_group:I room_code:I "
              "stock_account:S15 exchange_type:S4 stock_code:S6 stock_price:F3 occur_amount:F2 occur_balance:F2 "
              "pre_serial_no:I asset:F2 market_value:F2 audit_check:S1 dll_name:S32 op_content:S2000 business_data:R" +
                  QString::number(business.size()));
    // The empty place between the bars is client_id, since the form has an account but no client.
    EXPECT_EQ(request.Values("function_id fund_account client_id dll_name op_content"), "215654|801||frame|内容");
    EXPECT_THAT(business, HasText(R"(["fund_account","S",256])"));
    EXPECT_THAT(business, testing::Not(HasText("op_content")));
}

TEST_F(Review, AFailedSubmissionIsShownOnce) {
    // A refusal returns its own code, 9, and a line that stays silent returns -1. Each raises
    // exactly one dialog.
    Line->Next(121000, TReply::Refusal(9, "无权限"));
    Line->Next(121000, TReply::Silence());
    Dialogs.Expect("无权限");
    EXPECT_EQ(form.CheckAudit(kReviewed, true, true), 9);
    Dialogs.Expect("数据包接收失败");
    EXPECT_EQ(form.CheckAudit(kReviewed, true, true), -1);
}

TEST_F(Review, ProceedingSendsTheFunctionWithItsMarkerAndThenClosesTheReview) {
    Line->Next(121000, TReply::Refusal(120182, ""));
    EXPECT_EQ(form.CheckAudit(kReviewed, true, true), 0);
    // The closing submission comes last, after the function has succeeded. It differs from the
    // first one in audit_check, 1 instead of 0.
    EXPECT_THAT(Line->Functions(), ElementsAre(121000, kReviewed, 121000));
    EXPECT_EQ(Line->Last(kReviewed)["audit_action"], "4");
    EXPECT_THAT(Submissions(), ElementsAre("0|0", "0|1"));
}

TEST_F(Review, ProceedingEndsAtARefusedFunctionOrAFurtherLevel) {
    // The first check stops at the refused function with 5 and sends no closing submission, so
    // 121000 is counted once. By the second check that refusal is used up: the function succeeds,
    // the closing submission meets 120182 again, and the level 2 in its text goes into the
    // message.
    Line->Always(121000, TReply::Refusal(120182, "需要复核[级别=2]"));
    Line->Next(kReviewed, TReply::Refusal(5, "额度不足"));
    Dialogs.Expect("额度不足");
    EXPECT_EQ(form.CheckAudit(kReviewed, true, true), 5);
    EXPECT_EQ(Line->All(121000).size(), 1);

    Dialogs.Expect("本操作需要第2级复核后才能执行！");
    EXPECT_EQ(form.CheckAudit(kReviewed, true, true), 120182);
}

TEST_F(Review, TheCounterReviewClosesOnlyWithAPasswordAcceptedForTheOperatorShown) {
    AskForCounterReview();
    // This answers the second submission, 2|0. The third, 2|1, gets the standing success.
    Line->Next(121000, TReply::Refusal(120182, ""));
    Line->Next(121042, TReply::Refusal(3, "密码错误"));
    Line->Always(121042, TReply::NoRows());
    // The first OK finds no password and the second one's is refused. The password "right" is
    // accepted, but for 1002; after the change to 1003 it no longer counts, so the next OK again
    // reports an empty password. Only "third", accepted for 1003, closes the dialog.
    Dialogs.Expect("临柜复核", [](const TControls& dialog) {
        EXPECT_EQ(dialog.Text("hedOperator"), "1002");
        dialog.Click("hbtnOK");
        dialog.Type("hedPassword", "wrong");
        dialog.Click("hbtnOK");
        dialog.Enter("hedPassword", "right");
        dialog.Type("hedOperator", "1003");
        dialog.Click("hbtnOK");
        dialog.Type("hedPassword", "third");
        dialog.Click("hbtnOK");
    });
    // These messages appear while the dialog above is still open, so they are announced after it
    // and in the order of the clicks.
    for (const char* text : {"密码不能为空！", "密码错误", "密码不能为空！"}) Dialogs.Expect(text);

    EXPECT_EQ(form.CheckAudit(kReviewed, true, true), 0);
    EXPECT_THAT(Submissions(), ElementsAre("0|0", "2|0", "2|1"));
    const TSentRequest registration = Line->Last(121042);
    EXPECT_EQ(registration.Values("audit_operator_no auditop_password process_id fund_account"), "1003|third|41|801");
    EXPECT_EQ(registration.Node, 1);
    EXPECT_EQ(registration.Layout,
              "op_branch_no:I operator_no:S18 user_type:S1 op_station:S64 op_entrust_way:S1 menu_id:I function_id:I "
              "op_password:S15 audit_branch_no:I audit_operator_no:S18 auditop_password:S15 process_id:I audit_level:I "
              "occur_date:I task_serial_no:I audit_remark:S255 risk_level:I fund_account:S18 client_id:S18 "
              "client_name:S60 dll_name:S32 op_content:S2000");
}

TEST_F(Review, AFailedExtraCheckKeepsTheDialogOpenAndCancelEndsTheReview) {
    AskForCounterReview();
    // With the value 3 only the first three characters of the password are sent: 12345 goes out as
    // 123.
    Configure(1334, "3");
    Line->Always(121042, TReply::NoRows());
    Dialogs.Expect("身份证号", [](const TControls& dialog) {
        // One pair of caption and value is passed to CheckAudit, so the second value field has no
        // use.
        EXPECT_FALSE(dialog.IsUsable("hedValue2"));
        dialog.Enter("hedPassword", "12345");
        // The value expected is 990. The password is accepted, yet 991 keeps the dialog open.
        dialog.Type("hedValue1", "991");
        dialog.Click("hbtnOK");
        ASSERT_TRUE(dialog.Root().isVisible());
        dialog.Press(Qt::Key_Escape);
    });
    // Cancelling hands back the refusal code of the submission, and no further submission follows
    // the first.
    EXPECT_EQ(form.CheckAudit(kReviewed, true, true, {"身份证号", "990"}), 120183);
    EXPECT_EQ(Line->Last(121042)["auditop_password"], "123");
    EXPECT_THAT(Submissions(), ElementsAre("0|0"));
}

}  // namespace
}  // namespace vexa::test
