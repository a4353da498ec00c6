/*
 * Checks whether a client may be served at this counter, as decided when an account is entered or
 * CheckClientIdentity is called. Clients of the own branch pass at once, those of a listed branch
 * depend on zone, business type and menu right, and others go through a chain of queries that ends
 * in the identity dialog or a refusal. Settings and rights are partly kept between checks, so the
 * order of checks within a test matters. Tests script single answers, announce the dialogs in
 * order and compare the requests sent.
 */
#include "identity/IdentityTest.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kDialog = "客户身份验证";

class Check : public IdentityTest {
protected:
    void CloseFunctionToOtherBranches() { Settings.Functions.at(0).Flags = "00"; }

    /// Whether the check, which is then cancelled, gets as far as its dialog.
    void ExpectDialogFor(const QString& account) {
        // The second argument names the button that answers the dialog.
        Dialogs.Expect(kDialog, "取消");
        EXPECT_FALSE(Serves(account));
    }

    void ExpectRefusal(const QString& account, const QString& text) {
        Dialogs.Expect(text);
        EXPECT_FALSE(Serves(account)) << text;
    }

    QStringList ConfigsRead() const {
        QStringList numbers;
        for (const TSentRequest& request : Line->All(110006)) numbers << request["config_no"];
        // Setting 1129 is left out, so the expected lists in the tests do not name it.
        numbers.removeAll("1129");
        return numbers;
    }
};

TEST_F(Check, AClientOfTheOwnBranchPassesAtOnce) {
    EXPECT_TRUE(Serves("80000001"));
    // Functions gives the complete traffic, including the settings read through 110006, which
    // Asked leaves out.
    EXPECT_THAT(Line->Functions(), ElementsAre(110006, 156500, 110131, 110006, 110131, 110131));
}

TEST_F(Check, AClientOfAListedBranchPassesOnEitherMenuRight) {
    // This answer grants function 1, not the one needed, so the first query fails and the second
    // one decides.
    Line->Next(120054, TReply::With({{{"function_id", 1}}}));
    EXPECT_TRUE(Serves("90000001"));
    EXPECT_THAT(Asked(), ElementsAre(110103, 110103, 120054, 120054));

    const auto rights = Line->All(120054);
    EXPECT_EQ(rights[0].Layout,
              "operator_no:S18 op_branch_no:I user_type:S1 op_station:S64 op_entrust_way:S1 op_password:S15 "
              "audit_action:S1 op_menu_id:I rights_type:S1 rights_kind:S1 order_type:S1 user_id:S18 branch_no:I "
              "menu_id:I function_id:I");
    const char* values = "op_branch_no rights_type branch_no op_menu_id user_id function_id";
    // The right is asked first as an operator of the client's branch 9, then as one of the own
    // branch 8 with rights_type 1.
    EXPECT_EQ(rights[0].Values(values), "9| |9|850302|1001|120054");
    EXPECT_EQ(rights[1].Values(values), "8|1|9|850302|1001|120054");

    Line->Always(120054, TReply::NoRows());
    ExpectDialogFor("90000001");
}

TEST_F(Check, AListedBranchInAnotherZonePassesButAFailedZoneQueryAdmitsNobody) {
    // The client's zone and the operator's are asked one after the other. Since the 7 differs from
    // the standing answer, the client passes and no menu right is asked.
    Line->Next(110103, TReply::With({{{"branch_zone", 7}}}));
    EXPECT_TRUE(Serves("90000001"));
    EXPECT_THAT(Asked(), ElementsAre(110103, 110103));

    // A zone that could not be read must not be taken for a different zone, which would let the
    // client in.
    Line->Next(110103, TReply::Silence());
    Dialogs.Expect("数据包接收失败");
    ExpectDialogFor("90000001");
}

TEST_F(Check, AFunctionClosedToOtherBranchesGoesByItsBusinessType) {
    CloseFunctionToOtherBranches();
    EXPECT_TRUE(Serves("90000001"));
    EXPECT_EQ(Line->Last(120031).Layout,
              "operator_no:S18 op_branch_no:I user_type:S1 op_station:S64 op_entrust_way:S1 op_password:S15 "
              "audit_action:S1 branch_no:I menu_id:I function_id:I function_id_b:I");
    EXPECT_EQ(Line->Last(120031).Values("op_branch_no branch_no function_id function_id_b"), "8|9|120031|216704");

    Line->Always(120054, TReply::NoRows());
    // With business type 1 the client passes although the menu right has just been taken away.
    Line->Next(120031, TReply::DemoWith({{"func_busi_type", "1"}}));
    EXPECT_TRUE(Serves("90000001"));

    // If the type cannot be read, the menu right decides, and it is lacking here.
    Line->Next(120031, TReply::Refusal(1, "系统忙"));
    Dialogs.Expect("系统忙");
    ExpectRefusal("90000001", "该操作员没有[9]营业部此菜单操作权限！");
    // Branch 12 is not a listed branch, so a closed function is refused there outright.
    ExpectRefusal("12000001", "该业务[function_id:216704]不允许Pelmora！");
}

TEST_F(Check, AZoneAnswerWithoutRowsAdmitsNobody) {
    // An empty answer is no proof of another zone, so the client still has to be verified.
    Line->Next(110103, TReply::NoRows());
    ExpectDialogFor("90000001");
}

TEST_F(Check, ABusinessTypeAnswerWithoutRowsAsksForTheMenuRight) {
    CloseFunctionToOtherBranches();
    Line->Always(120054, TReply::NoRows());
    // An answer without rows is treated like a refused one: the menu right decides.
    Line->Next(120031, TReply::NoRows());
    ExpectRefusal("90000001", "该操作员没有[9]营业部此菜单操作权限！");
}

TEST_F(Check, TheCrossBranchChainAsksInOrder) {
    ExpectDialogFor("12000001");
    // The order counts, since each step can end the chain. The two zone queries are for the two
    // branches to be compared.
    EXPECT_THAT(Asked(), ElementsAre(156502, 143322, 120150, 110103, 110103, 120038, 156501));

    // The password stands before the station here, and the station has 255 places, unlike in the
    // layouts of 120054 and 120031.
    const QString header =
        "operator_no:S18 op_branch_no:I user_type:S1 op_password:S15 op_station:S255 op_entrust_way:S1 branch_no:I "
        "menu_id:I function_id:I ";
    EXPECT_EQ(Line->Last(110103).Layout, header + "action_in:I");
    EXPECT_EQ(Line->Last(120150).Layout, header + "action_in:I");
    EXPECT_EQ(Line->Last(120038).Layout, header + "audit_action:S1 user_id:S18");
    EXPECT_EQ(Line->Last(110103).Values("branch_no function_id"), "12|0");
    EXPECT_EQ(Line->Last(110103).Timeout, 10000);

    const TSentRequest agreements = Line->Last(143322);
    EXPECT_EQ(agreements.Values("branch_no function_id client_id"), "12|143322|1012000001");
    // The agreement query is also routed to the client's branch, not only filled with its number.
    EXPECT_EQ(agreements.Branch, 12);
    EXPECT_EQ(agreements.Timeout, 5000);
}

TEST_F(Check, EachLinkOfTheChainRefusesInTheNameOfTheService) {
    // Setting 1400 supplies the name that the refusals use for the service.
    Configure(1400, "一柜通");
    ExpectRefusal("15000001", "客户与操作员所属营业部不在一个区域，不允许一柜通！");
    ExpectRefusal("12000008", "该客户禁止一柜通！");

    // The text of this refusal is replaced by a general one, while that of 156501 below is shown
    // as it came.
    Line->Next(156502, TReply::Refusal(1, "不显示"));
    ExpectRefusal("12000001", "客户信息获取失败！");
    Line->Next(156501, TReply::Refusal(1, "账户读取失败"));
    ExpectRefusal("12000001", "账户读取失败");
    // Both branches now report zone 0. Although the numbers are equal, 0 does not count as a
    // common zone.
    Line->Always(110103, TReply::With({{{"branch_zone", 0}}}));
    ExpectRefusal("12000001", "不在一个区域");
}

TEST_F(Check, FunctionsOutsideTheServiceAreLeftToTheOperator) {
    // The rows name the functions of the menu that the service does not cover, and the question
    // lists them.
    Line->Always(120150, TReply::With({{{"function_id", "7"}, {"function_name", "销户"}}}));
    Dialogs.Expect("该菜单下存在未启用Pelmora的功能,是否继续操作？\n\r7:销户\n\r", "是");
    ExpectDialogFor("12000001");

    Line->Next(120150, TReply::Refusal(1, "系统忙"));
    Dialogs.Expect("系统忙");
    // Return presses the default button, which has to be the one that declines. The question is
    // asked even though the list could not be read.
    Dialogs.Expect("是否继续操作", [](const TControls& question) { question.Press(Qt::Key_Return); });
    EXPECT_FALSE(Serves("12000001"));
}

TEST_F(Check, AnUnsignedAgreementIsAskedAboutOrRefusedAsConfigured) {
    // By default the operator decides. Setting 1405 with 1 turns the question into a refusal.
    Dialogs.Expect("该客户未签署《Pelmora业务约定书》，是否继续操作？", "否");
    EXPECT_FALSE(Serves("12000007"));
    Dialogs.Expect("是否继续操作？", "是");
    ExpectDialogFor("12000007");

    Configure(1405, "1");
    ExpectRefusal("12000007", "该客户未签署《Pelmora业务约定书》，不允许通办！");

    // The 0 in the ini file switches the agreement check off and wins over setting 1405, which is
    // still 1.
    WriteHostFile("Trade/Data/vuduvir20.ini", "[SUB_PUBLIC]\nCLIENT_TRANSBRANCH_AGREEMENT_SIGNED=0");
    ExpectDialogFor("12000007");
    Remove("Trade/Data/vuduvir20.ini");
    EXPECT_FALSE(Serves("12000001"));
}

TEST_F(Check, AnAgreementRuleThatCouldNotBeReadRefusesAnUnsignedClient) {
    // If the rule cannot be read, the strict reading applies to an unsigned client, while a signed
    // one goes on to the dialog.
    RefuseConfig(1405);
    Dialogs.Expect("系统繁忙");
    ExpectRefusal("12000007", "该客户未签署《Pelmora业务约定书》，不允许通办！");
    // The message comes again because the failed read was not kept.
    Dialogs.Expect("系统繁忙");
    ExpectDialogFor("12000001");
}

TEST_F(Check, TheRightAloneCanDecideAndIsKeptOnceAnswered) {
    Configure(1400, " ");
    // With this setting the operator's right alone decides, so even branch 15, which is refused
    // elsewhere for its zone, can pass.
    Configure(1402, "1");
    // Silence is not an answer and is not kept: the next check asks again and passes. The one
    // after that asks nothing.
    Line->Next(120038, TReply::Silence());
    Dialogs.Expect("数据包接收失败");
    ExpectRefusal("15000001", "该操作员没有Pelmora权限！");
    EXPECT_TRUE(Serves("15000001"));
    EXPECT_TRUE(Serves("15000001"));
    EXPECT_THAT(Asked(), IsEmpty());
    // Only the last check is covered. It reads 1335 and the blank 1400 again, but no longer 1402.
    EXPECT_THAT(ConfigsRead(), ElementsAre("1335", "1400"));
}

TEST_F(Check, AnAnswerWithoutRightsIsKeptLikeTheSettings) {
    // An answer without rows does count as an answer: it means no right.
    Line->Next(120038, TReply::NoRows());
    ExpectRefusal("12000001", "该操作员没有Pelmora权限！");
    EXPECT_THAT(ConfigsRead(), ElementsAre("1335", "1400", "1402", "1403", "1405"));
    ExpectRefusal("12000001", "该操作员没有Pelmora权限！");
    // The second check still reads 1335 and 1405; the values of 1400, 1402 and 1403 are kept from
    // the first.
    EXPECT_THAT(ConfigsRead(), ElementsAre("1335", "1405"));
}

TEST_F(Check, APasswordClassMenuRefusesAnIndividualWithoutAnIdCard) {
    // The menu has to be set before the check, which goes by its class.
    MenuId = 140216;
    ExpectRefusal("12000009", "个人户非身份证开户，密码类菜单不允许Pelmora！");
}

TEST_F(Check, WithoutAnEditTheAccountIsGivenAndItsBranchLookedUp) {
    const auto check = [&](const QString& account, int branch) {
        return CheckClientIdentity(Form(), nullptr, kBusiness, nullptr, '0', account, branch);
    };
    // Blanks around the account are dropped, and branch 0 means that the branch is looked up.
    EXPECT_TRUE(check(" 80000001 ", 0));
    // With the branch given there is no lookup, so it goes unnoticed that this account does not
    // exist. With branch 0 below, the lookup fails and refuses it.
    EXPECT_TRUE(check("99999999", 8));

    Configure(1402, "1");
    Dialogs.Expect("资产账户不存在");
    EXPECT_FALSE(check("99999999", 0));
    Dialogs.Expect("未取到客户资产账号，不允许操作！");
    EXPECT_FALSE(check(" ", 8));
}

TEST_F(Check, AnIdNumberLeadsToTheAccountThatTheOperatorChooses) {
    Form().Account->SetInputWay(iwIdNo);
    // One step down picks the second account of the client, 80000013.
    Dialogs.Expect("选择资产账号", [](const TControls& chooser) {
        chooser.Press(Qt::Key_Down);
        chooser.Press(Qt::Key_Return);
    });
    EXPECT_TRUE(Serves("990000198003030113"));
    EXPECT_EQ(Form().Fund->fund_account, "80000013");
    EXPECT_THAT(Asked(), ElementsAre(156501, 156503));
}

TEST_F(Check, ACardReadInTheEditIsUploadedOnceItsClientIsKnown) {
    LayCard({{"id_no", "990000198001010119"}, {"end_date", "长期"}});
    EXPECT_TRUE(ServesCardHolder());
    // The upload goes out before the lookups of the check, already with the client id found for
    // the number on the card.
    EXPECT_THAT(Asked(), ElementsAre(143053, 156501, 156503));
    EXPECT_THAT(Line->Last(143053).Layout, HasText("id_no:S40"));
    EXPECT_EQ(Line->Last(143053).Values("client_id client_gender birthday id_begindate id_enddate"),
              "1080000001|0|19900101|20160101|30001231");

    // Here a failed upload refuses the client, whereas ReadCard on the device only reports it.
    Line->Next(143053, TReply::Refusal(1, "上传失败"));
    Dialogs.Expect("上传失败");
    EXPECT_FALSE(ServesCardHolder());
}

TEST_F(Check, WithoutTheArchiveModuleNobodyIsVerified) {
    // The module is required before the dialog, so its absence ends in a refusal.
    Remove(kArchiveModule);
    ExpectRefusal("12000001", "找不到档案公用模块，请和管理员联系！");
}

TEST_F(Check, ACheckBegunInsideAnotherLeavesNothingBehindForIt) {
    const auto create = [](QWidget* owner) { return new TClientForm(owner); };
    Start({{1, "甲", create}, {2, "乙", create}});
    // The second window is opened first, so that the first one is active when its account is
    // entered.
    auto& second = static_cast<TClientForm&>(*OpenItem(2));
    auto& first = static_cast<TClientForm&>(*OpenItem(1));

    // While the first check waits for 120150, a whole second check runs in the other window.
    Line->Next(120150, TReply::After([&] {
                   OpenItem(2);
                   Enter("account", "12000005");
               }));
    // The inner check shows its dialog first, because the outer one is still waiting for its
    // answer. It is completed, and the outer one cancelled.
    Dialogs.Expect(kDialog, [](const TControls& dialog) {
        dialog.Choose("hcmbjudgetype", "2");
        dialog.Enter("hedidno", "YYZZ0005");
        dialog.Click("btnOk");
    });
    Dialogs.Expect(kDialog, [](const TControls& dialog) {
        // Two ways to verify are offered for the individual of the outer check; the choices of the
        // inner client must not have stayed behind.
        EXPECT_EQ(dialog.Find<QComboBox>("hcmbjudgetype").count(), 2) << "the ways of an individual";
        dialog.Click("btnCancel");
    });
    Enter("account", "12000001");
    EXPECT_TRUE(second.Account->IsAccepted());
    EXPECT_FALSE(first.Account->IsAccepted());
}

}  // namespace
}  // namespace vexa::test
