#include "reference/ClientInfo.h"
#include "reference/RefStkHolder.h"
#include "support/CounterTest.h"

namespace vexa::test {
namespace {

using testing::IsEmpty;

class Client : public CounterTest {
protected:
    bool Resolve(const QString& input, QChar way = '1', const QString& exchange = "1") {
        return fund.QueryFundAccount(way, exchange, "B1", input, '0', false);
    }

    TBusiForm& form = *Open<TBusiForm>();
    TFund fund{form};
    TClientInfo client{form};
    TRefStkHolder holder{form};
    TZr08IDEdit edit;
};

TEST_F(Client, EachRequestHasItsOwnLayout) {
    ASSERT_TRUE(Resolve("80000004") && fund.LoadAccountInfo("80000004", '0', true) &&
                fund.LoadClientAccounts(edit, "1080000004", '0'));
    for (const char* account : {"80000001", "80000002"}) {
        ASSERT_TRUE(client.GetClientInfo(account, "", '0', true) &&
                    client.GetClientDetail(account, client.client_id, '0', true));
    }
    EXPECT_EQ(holder.MainStockAccount("80000001", '2'), "0080000001");

    const QString op = "op_branch_no:I operator_no:S18 user_type:S1 ";
    const QString station = "op_station:S64 op_entrust_way:S1 ";
    const std::pair<int, QString> layouts[] = {
        {110131, op + "op_password:S10 " + station + "function_id:I menu_id:I audit_action:S1 branch_no:I subsys_id:I"},
        {156500, op + "op_password:S10 " + station +
                     "menu_id:I function_id:I input_content:S1 check_type:S1 bank_no:S4 content_type:S6 "
                     "account_content:S255 branch_no:I refacct_type:S1"},
        {156501, op + station + "menu_id:I function_id:I fund_account:S18 refacct_type:S1"},
        {156502,
         op + "op_password:S10 " + station + "function_id:I menu_id:I fund_account:S18 client_id:S18 refacct_type:S1"},
        {156503, op + "op_password:S15 " + station +
                     "menu_id:I function_id:I branch_no:I audit_action:S1 client_id:S18 refacct_type:S1"},
        {156504, op + "op_password:S15 " + station +
                     "menu_id:I function_id:I branch_no:I fund_account:S18 client_id:S18 refacct_type:S1"},
        {156505,
         op + "op_password:S10 " + station +
             "function_id:I menu_id:I audit_action:S1 fund_account:S18 client_id:S18 branch_no:I refacct_type:S1"},
        {156506, "client_id:S18 action_in:I refacct_type:S1"},
        {156512, op + station +
                     "menu_id:I function_id:I branch_no:I op_password:S15 audit_action:S1 fund_account:S18 "
                     "exchange_type:S4 stock_account:S15 stock_code:S6 main_flag:S1 request_num:I refacct_type:S1"},
    };
    for (const auto& [function, layout] : layouts) EXPECT_EQ(Line->Last(function).Layout, layout);
}

TEST_F(Client, TheInputWayDecidesWhatGoesWithTheAccount) {
    const std::tuple<char, const char*, const char*> cases[] = {{'1', "1", "1|0|1|123"},
                                                                {'5', "1", "5|0|1|A000000123"},
                                                                {'5', "F3", "A|0|F3|123"},
                                                                {'4', "1", "4|B1||123"},
                                                                {'6', "1", "6|0|0|123"}};
    for (const auto& [way, exchange, sent] : cases) {
        Resolve("123", way, exchange);
        EXPECT_EQ(Line->Last(156500).Values("input_content bank_no content_type account_content"), sent);
    }
}

TEST_F(Client, AnErrorOrAnEmptyAnswerNeverLeavesTheEarlierClientStanding) {
    const TRCommonInfo& info = form.GetCommonInfo();
    for (const TReply& reply : {TReply::NoRows(), TReply::Refusal(1, "无此账号")}) {
        ASSERT_TRUE(Resolve("90000001"));
        EXPECT_EQ(info.FundAccount + '|' + info.ClientId + '|' + QString::number(info.ClientBranchNo),
                  "90000001|1090000001|9");
        Line->Intercept = [&](const TSentRequest& request) { return request.Function == 110006 ? TReply() : reply; };
        EXPECT_FALSE(client.GetClientInfo("80000001", "", '0', false));
        EXPECT_EQ(info.ClientId, "");
        EXPECT_FALSE(Resolve("80000001"));
        EXPECT_EQ(info.FundAccount + QString::number(form.InfoLevel), "0");
        EXPECT_FALSE(fund.LoadAccountInfo("80000001", '0', false));
        EXPECT_FALSE(client.GetOrganInfo("80000002", "", '0', false));
        Line->Intercept = nullptr;
    }
}

TEST_F(Client, AnOverlongAccountContentIsCutAtACharacterAndOutlivesAFailure) {
    Line->Next(156500, TReply::DemoWith({{"account_content", "A一二三四五六七八九"}}));
    ASSERT_TRUE(Resolve("80000001"));
    EXPECT_EQ(fund.account_content, "A一二三四五六七八");

    EXPECT_FALSE(Resolve("89999999"));
    EXPECT_EQ(fund.fund_account + '|' + form.GetCommonInfo().FundAccount, "80000001|");
}

TEST_F(Client, NoticesAreShownWhenTheSecondFlagAsksForThem) {
    struct TPopups : IPopupMsg {
        void Popup(const QString& title, const QString& subject, const QString& text) override {
            Shown << title + subject + text;
        }
        QStringList Shown;
    } popups;
    form.PopupMsg = &popups;
    const QString code = Settings.Dictionaries["criterion_prop"].firstKey();
    Line->Always(156506, TReply::With({{{"message_notes", "请补资料"}, {"criterion_prop", ""}},
                                       {{"message_notes", " "}, {"criterion_prop", code}}}));

    for (const auto& [flags, level] : {std::pair{"1", 1}, {"", 0}, {"x3", 0}}) {
        Line->Next(156500, TReply::DemoWith({{"info_str", flags}}));
        ASSERT_TRUE(Resolve("80000001"));
        EXPECT_EQ(form.InfoLevel, level);
    }
    EXPECT_THAT(popups.Shown, testing::ElementsAre("客户公告信息客户1080000001请补资料\r" +
                                                   Settings.Dictionaries["criterion_prop"][code] + '\r'));

    Line->Always(156506, TReply::With({{{"message_notes", " "}, {"criterion_prop", ""}}}));
    Line->Next(156500, TReply::DemoWith({{"info_str", "02"}}));
    ASSERT_TRUE(Resolve("80000001"));
    EXPECT_EQ(form.InfoLevel, 0);
    EXPECT_EQ(Line->All(156506).size(), 2);
    EXPECT_EQ(popups.Shown.size(), 1);
}

TEST_F(Client, TheAccountListReportsRefusalsButNotAFailedLine) {
    for (const TReply& reply : {TReply::SendFailure(), TReply::Silence(), TReply::Refusal(7, "不行"), TReply::NoRows()})
        Line->Next(156503, reply);
    Dialogs.Expect("错  误  号:7\n\r错误路径:F1()\n\r错误信息:不行");
    Dialogs.Expect("该客户号无对应资产账户！");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(fund.LoadClientAccounts(edit, "1080000003", '0'));
    EXPECT_EQ(Line->All(156503)[1].ReceiveCalls, 1);
}

TEST_F(Client, FieldsThatAnOlderBackOfficeLacksTakeTheirDefaults) {
    Line->Next(156502, TReply::DemoWith({{"aml_risk_level", QVariant()}}));
    Line->Next(156505, TReply::DemoWith({{"sub_organ_flag", QVariant()}, {"address", "某路"}}));
    ASSERT_TRUE(client.GetClientInfo("12000005", "", '0', true) && client.GetClientDetail("12000005", "", '0', true));
    EXPECT_EQ(client.OrganInfo.organ_code + '|' + client.OrganInfo.business_licence + '|' + client.id_address + '|' +
                  client.address,
              "ZZJG0005| | |某路");

    Line->Next(156504, TReply::DemoWith({{"income", "abc"}, {"certificate_id", "C1"}, {"work_date", QVariant()}}));
    ASSERT_TRUE(client.GetClientInfo("80000001", "", '0', true) && client.GetClientDetail("80000001", "", '0', true));
    EXPECT_EQ(client.income, 0);
    EXPECT_EQ(client.certificate_id, "");
    EXPECT_FALSE(client.GetOrganDetail("80000001", "", '0', true));
}

TEST_F(Client, AHolderAccountThatIsNotListedIsSkippedAndAFailureKeepsNone) {
    Line->Next(156512, TReply::DemoWith({{"holder_status", "3"}}));
    EXPECT_TRUE(holder.LoadStkAccounts("80000001", '1', "", '1', "", '0'));
    EXPECT_THAT(holder.Accounts, IsEmpty());

    EXPECT_EQ(holder.MainStockAccount("80000001", '1'), "A080000001");
    Line->Next(156512, TReply::Refusal(1, "不行"));
    Dialogs.Expect("不行");
    EXPECT_EQ(holder.MainStockAccount("80000002", '1'), "");
}

}  // namespace
}  // namespace vexa::test
