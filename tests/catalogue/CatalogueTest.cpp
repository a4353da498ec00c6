/*
 * Checks what the catalogue's calls put on the line and what they keep of the answers. A test
 * scripts replies on Line, calls a method of TVexaApply or TCashInfo or a function by its number,
 * and then looks at the last request, the return value and the rows or quotas left in the object.
 * Dialogs names the messages that a failure has to show. One fixture leaves the settings as they
 * are; the other puts the submissions on the list that sends 121000 first, and reads the fields
 * from that request.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "catalogue/CashInfo.h"
#include "catalogue/Catalogue.h"
#include "catalogue/VexaApply.h"
#include "support/CounterTest.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Catalogue : public CounterTest {
protected:
    // Members are initialized in the order of their declaration, so form has to stand before
    // apply, which is built on it.
    TBusiForm& form = *Open<TBusiForm>();
    TVexaApply apply{form};
};

// The back office relies on each of these, also on those that no window runs.
TEST_F(Catalogue, EveryFunctionHasItsLayoutAndTimeOut) {
    // These fields open the layout of each function in the table. The table's own texts therefore
    // start with a blank, or are empty as for 156201, so that the two parts can simply be joined.
    const QString header =
        "op_branch_no:I operator_no:S18 user_type:S1 op_password:S15 op_station:S255 op_entrust_way:S1 menu_id:I "
        "function_id:I branch_no:I audit_action:S1";
    const struct {
        int Function;
        int Timeout;
        const char* Fields;
    } layouts[] = {
        {215650, 5000,
         " fund_account:S18 finance_type:S1 vexa_term:I stock_code:S6 exchange_type:S4 vexaapply_mode:S1 action_in:I"},
        {215651, 5000, " vexasrcgroup_id:S32 stock_code:S6 vexa_term:I exchange_type:S4"},
        {215652, 30000,
         " vexasrcgroup_id:S32 fund_account:S18 client_id:S18 stock_account:S20 finance_type:S1 vexa_term:I "
         "stock_code:S6 exchange_type:S4 stock_type:S4 entrust_amount:F2 vexaapply_rate:F8 vexaused_rate:F8 "
         "vexaunused_rate:F8"},
        {215653, 30000,
         " fund_account:S18 client_id:S18 stock_account:S20 finance_type:S1 vexa_term:I stock_code:S6 exchange_type:S4 "
         "stock_type:S4 entrust_amount:F2 entrust_balance:F2 vexaapply_rate:F8 vexasrcgroup_id:S32 vexaused_rate:F8 "
         "vexaunused_rate:F8 valid_date:I nego_term_type:S1 vexacomgroup_id:S64"},
        {215654, 30000,
         " fund_account:S18 client_id:S18 stock_account:S20 finance_type:S1 vexa_term:I stock_code:S6 exchange_type:S4 "
         "stock_type:S4 entrust_amount:F2 entrust_balance:F2 vexaapply_rate:F8 vexaused_rate:F8 vexaunused_rate:F8"},
        {215655, 5000,
         " client_id:S18 fund_account:S18 vexaapply_id:S16 finance_type:S1 exchange_type:S4 stock_code:S6 "
         "en_refpreapply_status:S255 in_str:S128"},
        {215656, 30000, " fund_account:S18 client_id:S18"},
        {215657, 30000, " fund_account:S18 client_id:S18 stock_code:S6 exchange_type:S4"},
        {215658, 5000, " vexa_term:I stock_code:S6 finance_type:S1 fund_account:S18 client_id:S18 vexaapply_id:S16"},
        {215659, 5000, " vexasrcgroup_id:S32 stock_code:S6 vexa_term:I exchange_type:S4"},
        {215660, 30000,
         " fund_account:S18 client_id:S18 vexasrcgroup_id:S32 vexaapply_mode:S1 finance_type:S1 vexa_term:I "
         "stock_code:S6 exchange_type:S4"},
        {215662, 30000,
         " valid_date:I vexaoccuped_rate:F8 vexapreend_rate:F8 cashcompact_id:S32 fund_account:S18 client_id:S18 "
         "occuped_integral:F2 finance_type:S1 vexasrcgroup_id:S32 delay_date:I compact_balance:F2 compact_amount:F2 "
         "return_amount:F2 return_balance:F2 interest_end_date:I create_date:I action_in:I vexaapply_rate:F8 "
         "entrust_amount:F2"},
        {215663, 20000,
         " order_no:I company_no:I exchange_type:S4 occur_balance:F2 occur_amount:F2 fund_account:S18 vexa_term:I "
         "finance_type:S1 vexasrcgroup_id:S32 cashcompact_id:S32 stock_code:S6 client_id:S18 real_buy_amount:F2"},
        {215664, 5000,
         " vexasrcgroup_id:S32 fund_account:S18 client_id:S18 stock_account:S20 finance_type:S1 vexa_term:I "
         "stock_code:S6 exchange_type:S4 stock_type:S4 entrust_amount:F2 vexaapply_rate:F8 entrust_balance:F2 "
         "vexaapply_mode:S1"},
        {215665, 5000, " finance_type:S1 action_in:I init_date:I exchange_type:S4 stock_code:S6 vexa_term:I"},
        {110165, 5000, " company_no:I action_in:I"},
        {156201, 5000, ""},
        {156202, 5000, ""},
        {156223, 5000, " init_date:I exchange_type:S4 stock_code:S6"},
        {156233, 5000, " init_date:I ref_type:S1 ref_bs:S1 exchange_type:S4 stock_code:S6 ref_term:I"},
        {156243, 5000,
         " refcash_rate_kind:I ref_type:S1 ref_term:I exchange_type:S4 stock_code:S6 refsource_type:S1 "
         "refpreapply_mode:S1"},
        {156283, 5000, " refquota_type:S1"},
        {156320, 5000,
         " action_in:I action_in_t:I register_date:I dr_date:I exchange_type:S4 stock_code:S6 equity_type:S1 "
         "recoup_type:S1 recoup_amt_ratio:F8 recoup_bal_ratio:F8 deal_flag:S1"},
        {156334, 5000,
         " company_no:I vexaapply_mode:S1 vexa_term:I stock_code:S6 finance_type:S1 exchange_type:S4 init_date:I "
         "action_in:I fund_account:S18"},
        {156403, 5000,
         " fund_account:S18 exchange_type:S4 stock_account:S15 company_no:I refholder_type:S1 en_branch_no:S2000"},
        {215850, 5000,
         " finance_type:S1 vexacomgroup_id:S64 fund_account:S18 stock_code:S6 vexasrcgroup_id:S32 cashcompact_id:S32 "
         "valid_date:I en_branch_no:S4000 exchange_type:S4 compact_id:S32 action_in:I"},
        {215853, 5000, " cashcompact_id:S32"},
    };
    // An answer without rows still counts as success for a plain call, so each call below is
    // expected to return 0.
    Line->Intercept = [](const TSentRequest&) { return TReply::NoRows(); };
    for (const auto& [function, timeout, fields] : layouts) {
        // One form serves all the calls, so its field list is reset before each; otherwise a call
        // would start with what the one before it left there.
        form.ResetFieldList();
        // The number picks the entry point: 215650 to 215665 go through CallVexaFunc, the others
        // through CallPubFunc. 215850 and 215853 lie above the range and so belong to the second
        // group, although they start with the same digits.
        const bool platform = function >= 215650 && function <= 215665;
        EXPECT_EQ((platform ? CallVexaFunc : CallPubFunc)(form, function, true, false), 0);
        EXPECT_EQ(Line->Last(function).Layout, header + fields);
        EXPECT_EQ(Line->Last(function).Timeout, timeout) << function;
        // The test sets no field itself, so the call has to fill in function_id from its argument.
        EXPECT_EQ(Line->Last(function)["function_id"], QString::number(function));
    }
}

// 215661 lies within the range of its group but has no definition, while 215650 has one but is
// asked for through the wrong group. Both give the message and -1. The number 0 is no error: it
// returns 0 without a message, and still nothing is sent.
TEST_F(Catalogue, AnIdOutsideItsGroupIsReportedAndNothingIsSent) {
    Dialogs.Expect("客户端接口中找不到功能215661的定义");
    EXPECT_EQ(CallVexaFunc(form, 215661, true), -1);
    Dialogs.Expect("客户端接口中找不到功能215650的定义");
    EXPECT_EQ(CallPubFunc(form, 215650, true), -1);
    EXPECT_EQ(CallVexaFunc(form, 0, true), 0);
    EXPECT_THAT(Line->Sent, IsEmpty());
}

// 121000 goes out ahead of the submission. Its refusal has to show the text of the answer, make
// the submission return false and leave 121000 as the only function on the line.
TEST_F(Catalogue, AFunctionWhoseReviewFailsIsNotSent) {
    Line->Next(121000, TReply::Refusal(9, "无权限"));
    Dialogs.Expect("无权限");
    EXPECT_FALSE(apply.SubmitRefApply({}, true));
    EXPECT_THAT(Line->Functions(), ElementsAre(121000));
}

TEST_F(Catalogue, ASubmissionGoesToTheRecordsBranchAndKeepsOnlyItsOwnId) {
    // The two dates differ so that a mix-up shows: the request's valid_date has to be
    // apply_valid_date, 20990909, and not the record's own valid_date of 1.
    const TVexaPreApply record{
        .fund_account = "801", .branch_no = 9, .vexaapply_rate = 0.0865, .apply_valid_date = 20990909, .valid_date = 1};
    Line->Next(215653, TReply::With({{{"vexaapply_id", "A1"}}}));
    EXPECT_TRUE(apply.SubmitNegoApply(record, true));
    EXPECT_EQ(apply.LastApplyId, "A1");
    EXPECT_EQ(Line->Last(215653).Values("fund_account branch_no vexaapply_rate valid_date"), "801|9|0.0865|20990909");
    EXPECT_EQ(Line->Last(215653).Branch, 9);

    // The refusal has to clear the "A1" of the submission before, or a caller could take the old
    // id for the new one. No dialog is expected here, where the last argument is false.
    Line->Next(215652, TReply::Refusal(1, "不行"));
    EXPECT_FALSE(apply.SubmitBidApply(record, false));
    EXPECT_EQ(apply.LastApplyId, "");
    // An accepted submission whose answer has no vexaapply_id column still counts as done.
    Line->Next(215652, TReply::With({{{"other", 1}}}));
    EXPECT_TRUE(apply.SubmitBidApply(record, false));
}

TEST_F(Catalogue, ARateQueryGoesToTheBranchItNames) {
    ASSERT_TRUE(apply.QueryRefRates("80000001", 12, kFunds, "", "", 14, 20260105, 0, true));
    EXPECT_EQ(Line->Last(156334).Branch, 12);
    // The mode 2 is not among the arguments: the query sets it itself.
    EXPECT_EQ(Line->Last(156334).Values("vexaapply_mode fund_account init_date"), "2|80000001|20260105");
}

/// With the submissions on the review list, whose request carries the field list as the submission left it.
class Reviewed : public CounterTest {
protected:
    // Runs as the initializer of form, when the base class with Settings and Line is already
    // built. The list is set before the form opens, and each function on it gets a standing
    // answer, as does 121000, so that every submission goes through.
    TBusiForm& OpenReviewing() {
        Settings.Review = {215652, 215653, 215654, 215658};
        for (const int function : {121000, 215652, 215653, 215654, 215658}) Line->Always(function, TReply::NoRows());
        return *Open<TBusiForm>();
    }

    /// "name=value" of each field that the submission set, in its order, without the operator header.
    QStringList Submitted() const {
        // Names that are left out of the result, because they come with the operator and the call
        // and not with the submission.
        static const QStringList header = {"user_type",    "op_branch_no",   "operator_no", "op_password",
                                           "op_station",   "op_entrust_way", "menu_id",     "branch_no",
                                           "audit_action", "sysnode_id",     "function_id"};
        // 121000 carries the submission as base64 of a JSON body in its field business_data. Last
        // gives the latest such request, so the result has to be read before the next submission.
        const QJsonObject body =
            QJsonDocument::fromJson(QByteArray::fromBase64(Line->Last(121000)["business_data"].toLatin1())).object();
        const QJsonArray fields = body["fields"].toArray();
        const QJsonArray values = body["rows"].toArray().at(0).toArray();
        QStringList submitted;
        // A field is an array that starts with its name, and its value stands at the same index in
        // the first row. The field ["vexa_term","I"] with the value 14 gives "vexa_term=14".
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QString name = fields.at(i).toArray().at(0).toString();
            if (!header.contains(name)) submitted << name + '=' + values.at(i).toVariant().toString();
        }
        return submitted;
    }

    TBusiForm& form = OpenReviewing();
    TVexaApply apply{form};
};

// The review sees every value, also those that the function's own layout leaves out.
TEST_F(Reviewed, EachSubmissionSetsItsFieldsInItsOwnOrder) {
    // The values differ from field to field where a swap would otherwise go unseen, as with the
    // three rates, the two dates and the two amounts.
    const TVexaPreApply record{.client_id = "C",
                               .fund_account = "F",
                               .exchange_type = "1",
                               .stock_account = "A",
                               .stock_code = "600001",
                               .stock_type = "0",
                               .finance_type = kSecurities,
                               .money_type = u'0',
                               .entrust_balance = 5000,
                               .entrust_amount = 300,
                               .vexa_term = 14,
                               .vexaapply_rate = 0.08,
                               .vexaused_rate = 0.07,
                               .vexaunused_rate = 0.01,
                               .vexasrcgroup_id = "G",
                               .apply_valid_date = 20260110,
                               .valid_date = 20991231,
                               .nego_term_type = u'1',
                               .vexacomgroup_id = "Z"};
    // The three submissions that take a record share these two runs of fields; what stands before,
    // between and after them is particular to each.
    const QString applicant = "client_id=C fund_account=F stock_account=A money_type=0 finance_type=1 ";
    const QString rates = "vexaapply_rate=0.08 vexaused_rate=0.07 vexaunused_rate=0.01 ";
    // The bid sends an entrust_balance of 0 although the record has 5000, and the negotiated one
    // sends apply_valid_date as valid_date. For the bid, money_type and entrust_balance are
    // examples of fields seen here that the layout of 215652 does not have. The withdrawal takes
    // single arguments instead of a record.
    const std::pair<std::function<bool()>, QString> submissions[] = {
        {[&] { return apply.SubmitBidApply(record, true); },
         "vexasrcgroup_id=G " + applicant + "vexa_term=14 stock_code=600001 stock_type=0 exchange_type=1 " + rates +
             "entrust_balance=0 entrust_amount=300"},
        {[&] { return apply.SubmitNegoApply(record, true); },
         applicant + "exchange_type=1 vexa_term=14 " + rates +
             "entrust_balance=5000 entrust_amount=300 stock_code=600001 stock_type=0 vexasrcgroup_id=G "
             "valid_date=20260110 nego_term_type=1 vexacomgroup_id=Z"},
        {[&] { return apply.SubmitRefApply(record, true); },
         applicant + "stock_code=600001 stock_type=0 exchange_type=1 vexa_term=14 " + rates +
             "entrust_balance=5000 entrust_amount=300"},
        {[&] { return apply.WithdrawApply("F", "C", kFunds, "600001", "SQ1", 14, true); },
         "client_id=C fund_account=F finance_type=0 vexa_term=14 vexaapply_id=SQ1 stock_code=600001"},
    };
    // Submitted reads the latest request, so each submission is compared before the next one runs.
    for (const auto& [submit, fields] : submissions) {
        EXPECT_TRUE(submit());
        EXPECT_EQ(Submitted().join(' '), fields);
    }
}

TEST_F(Catalogue, RowsOutliveTheNextQueryAndAFailedQueryLeavesNone) {
    Line->Next(215655, TReply::DemoWith({{"nego_term_type", " "}}));
    ASSERT_TRUE(apply.QueryPreApplies("80000002", "", ' ', " ", " ", " ", "0", "0", true));
    // This copy of the pointer keeps the row alive when the failed query empties PreApplies.
    const auto first = apply.PreApplies.at(0);
    Line->Next(215655, TReply::Refusal(1, "不行"));
    EXPECT_FALSE(apply.QueryPreApplies("80000002", "", ' ', " ", " ", " ", "0", "0", false));
    EXPECT_THAT(apply.PreApplies, IsEmpty());
    // The term type is a single character, so the last 0 of the text is its value: a blank in the
    // answer is read as '0', behind the id SQ000001.
    EXPECT_EQ(first->vexaapply_id + first->nego_term_type, "SQ0000010");
}

TEST_F(Catalogue, LendableQuantitiesAreReadOnlyForTheList) {
    // The null stands in a column that the first query must not touch. With 0 as the argument
    // before the last the row is read without it; with 1 the column is read and the null raises
    // the error.
    Line->Always(215650, TReply::DemoWith({{"enable_slo_amount_t0", QVariant()}}));
    EXPECT_TRUE(apply.QueryClientRates(kSecurities, "80000001", "600001", "1", 14, 0, true));
    EXPECT_EQ(apply.ClientRates.at(0)->vexaoccuped_rate, 0.084);
    EXPECT_THROW(apply.QueryClientRates(kSecurities, "80000001", "600001", "1", 14, 1, true), std::runtime_error);
}

TEST_F(Catalogue, AnAnswerWithoutRowsLeavesNoEarlierQuotaInForce) {
    ASSERT_TRUE(apply.QueryQuotaParams('f', true) && apply.QueryFundQuota("80000001", "1080000001", true));
    // A product above 0 shows that both queries brought a real quota, so the zeros below can only
    // come from resetting.
    ASSERT_GT(apply.OneUpperQuota * apply.ClientQuota.high_balance, 0);

    Line->Intercept = [](const TSentRequest&) { return TReply::NoRows(); };
    EXPECT_FALSE(apply.QueryQuotaParams('f', true));
    // The factor 1.0 turns ReportUnit into a double, since the braces allow no narrowing. Without
    // rows the values fall back to 100, 1000 and 0 rather than keep those of the first query.
    EXPECT_THAT((std::array<double, 3>{1.0 * apply.ReportUnit, apply.OneLowerQuota, apply.OneUpperQuota}),
                ElementsAre(100, 1000, 0));
    apply.QuotaType = '0';  // the field decides the default, not the letter sent
    EXPECT_FALSE(apply.QueryQuotaParams('f', true));
    EXPECT_EQ(apply.OneLowerQuota, 10000);
    // Unlike the query of the parameters, this one succeeds without rows; the client then has a
    // quota of 0, not that of the client asked for before.
    EXPECT_TRUE(apply.QueryFundQuota("80000002", "1080000002", true));
    EXPECT_EQ(apply.ClientQuota.high_balance, 0);
}

TEST_F(Catalogue, AnUnderlyingSecurityWithoutAPriceIsAnError) {
    // An empty price must not pass as 0, so the conversion has to throw.
    Line->Next(156223, TReply::DemoWith({{"fair_price", ""}}));
    EXPECT_THROW(apply.QueryUnderlyCode("1", "600001", 20260105, true), EConvertError);
}

TEST_F(Catalogue, ACombinationIsTheFirstCompactOfEachGroup) {
    TCashInfo cash(form);
    // Case counts and the empty group is a group like the others: the third entry repeats "A" and
    // the last repeats "", so the entries 0, 1, 3 and 4 remain, in the order of the list.
    for (const char* group : {"A", "B", "A", "", "a", ""}) {
        cash.Compacts.push_back(std::make_shared<TVexaCashCompact>(TVexaCashCompact{.vexacomgroup_id = group}));
    }
    cash.BuildCombinations();
    EXPECT_THAT(cash.Combinations, ElementsAre(cash.Compacts[0], cash.Compacts[1], cash.Compacts[3], cash.Compacts[4]));

    // The query replaces the six compacts made by hand with the single one that has the id asked
    // for.
    ASSERT_TRUE(cash.QueryCashCompacts({}, "", "80000002", "", "", "", "HY0005", 0));
    ASSERT_EQ(cash.Compacts.size(), 1);
    EXPECT_EQ(cash.Compacts[0]->compact_balance, 12345678.9);
}

}  // namespace
}  // namespace vexa::test
