#include "Requests.h"
#include "backoffice/BackOffice.h"
#include "platform/Errors.h"
#include "support/Testing.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QVariantMap With(QVariantMap values, const QVariantMap& changes) {
    values.insert(changes);
    return values;
}

const QVariantMap kClient{{"fund_account", "80000001"}, {"client_id", "1080000001"}};
const QVariantMap kApplication = With(kClient, {{"finance_type", "1"},
                                                {"stock_code", "600001"},
                                                {"exchange_type", "1"},
                                                {"vexa_term", 14},
                                                {"entrust_amount", 2000.0},
                                                {"vexaapply_rate", 0.0865}});

class BackOffice : public testing::Test {
protected:
    QJsonObject Ask(int function, const QVariantMap& values) { return Batch(function, {values}); }
    QJsonObject Batch(int function, const QList<QVariantMap>& rows) {
        return office_.Answer(MakeRequest(function, rows));
    }
    int Code(int function, const QVariantMap& values) { return Ask(function, values)["code"].toInt(-1); }
    QStringList Applications(const QString& names) { return Cells(Ask(215655, kClient), names); }

    TBackOffice office_;
};

TEST_F(BackOffice, AnswersQueriesFromTheDemoData) {
    const auto typed = [](const char* way, const char* content) {
        return QVariantMap{{"input_content", way}, {"account_content", content}};
    };
    const QVariantMap stock{{"stock_code", "600001"}, {"exchange_type", "1"}};
    const struct {
        int Function;
        QVariantMap Request;
        QString Names;
        QStringList Rows;
    } cases[] = {
        {110002, {{"op_branch_no", 8}}, "init_date branch_name", {"20260105 示例路营业部"}},
        {110006, {{"config_no", 21005}}, "str_config", {"7,14,28,91,182"}},
        {110006, {{"config_no", 1}}, "str_config", {}},
        {110131, {}, "sysnode_id sysnode_version", {"2 0"}},
        {156500, typed("1", "80000004"), "client_id asset_prop info_str", {"1080000004 7 11"}},
        {156500, typed("3", "6680000001"), "fund_account info_str", {"80000001 10"}},
        {156500, typed("4", "6200000080000013"), "fund_account", {"80000013"}},
        {156500, typed("5", "A080000013"), "fund_account", {"80000013"}},
        {156500, typed("6", "1080000003"), "fund_account", {"80000003"}},
        {156500, typed("7", "990000199001010113"), "fund_account branch_no", {"12000001 12"}},
        {156501, {{"fund_account", "80000005"}}, "fundacct_status", {"1"}},
        {156502, {{"fund_account", "80000002"}, {"client_id", ""}}, "full_name", {"样例投资有限公司"}},
        {156503, {{"client_id", "1080000003"}}, "fund_account", {"80000003", "80000013"}},
        {156504, kClient, "birthday", {"19800101"}},
        {156505, {{"fund_account", "12000005"}}, "organ_code business_licence", {"ZZJG0005 YYZZ0005"}},
        {156506, {{"client_id", "1080000004"}}, "criterion_prop", {"1", "2"}},
        {156512, With(kClient, {{"exchange_type", "2"}, {"main_flag", "1"}}), "stock_account", {"0080000001"}},
        {141004, With(kClient, {{"id_kind", " "}}), "deputy_name", {"代理甲", "代理乙"}},
        {110103, {{"branch_no", 12}}, "branch_zone", {"1"}},
        {120031, {{"function_id_b", 216704}}, "func_busi_type", {"0"}},
        {120038, {{"user_id", "1001"}}, "operator_rights", {"Z"}},
        {120054, {{"user_id", "1001"}, {"branch_no", 9}}, "function_id", {"216704"}},
        {120150, {}, "function_id", {}},
        {143322, kClient, "agree_type", {"t"}},
        {703034, {{"client_id", "1012000002"}}, "image_no file_path", {"80 1012000002_80.tif"}},
        {112029, {{"stock_code", "000008"}, {"exchange_type", QString(QChar(0))}}, "exchange_type", {"1", "2"}},
        {112029, {{"spell_code", "sl"}}, "stock_code", {"600001", "600002", "688001"}},
        {216327, {{"stock_code", "600004"}}, "stkcode_status", {"1"}},
        {400, stock, "last_price sale_price5", {"10.5 10.55"}},
        {156223, stock, "underly_status fair_price", {"0 10.50"}},
        {156223, {{"stock_code", "600007"}}, "underly_status", {}},
        {215665, {{"action_in", 0}, {"stock_code", "600002"}, {"vexa_term", 7}}, "vexasrcgroup_id", {"G01"}},
        {215665, {{"action_in", 1}, {"finance_type", "0"}}, "vexasrcgroup_id", {"G03"}},
        {215651, With(stock, {{"vexa_term", 0}}), "vexasrcgroup_id vexa_term", {"G01 14", "G01 28", "G02 14"}},
        {215659, {{"stock_code", "000008"}}, "vexaapply_rate entrust_amount", {"0.099 30000", "0.098 24000"}},
        {215650, With(stock, {{"vexa_term", 14}}), "vexaoccuped_rate", {"0.084"}},
        {215650, With(stock, {{"vexa_term", 91}, {"finance_type", "1"}}), "stock_code", {"!"}},
        {156334, {{"finance_type", "0"}, {"stock_code", " "}, {"vexa_term", 28}}, "vexaoccuped_rate", {"0.053"}},
        {156283, {{"refquota_type", "f"}}, "report_unit", {"10000"}},
        {156257, {}, "down_ref_term up_ref_term", {"7 182"}},
        {215657, kClient, "high_amount", {"80000"}},
        {215660, kClient, "high_amount", {"50000"}},
        {215655, {{"in_str", "1,2"}, {"en_refpreapply_status", "0,1"}}, "vexaapply_id", {"SQ000002", "SQ000003"}},
        {215850, {{"compact_id", "JR0002"}, {"action_in", 1}}, "cashcompact_id", {"HY0002", "HY0004"}},
        {215853, {{"cashcompact_id", "HY0002"}}, "compact_id stock_code", {"JR0002 600001"}},
    };
    for (const auto& c : cases) {
        const QJsonObject answer = Ask(c.Function, c.Request);
        EXPECT_EQ(answer["code"].toInt(-1), 0) << c.Function;
        EXPECT_EQ(Cells(answer, c.Names), c.Rows) << c.Function;
    }
}

TEST_F(BackOffice, RefusesWithAnErrorAnswerAndFilesNothing) {
    const QJsonObject unknown = office_.Answer(MakeRequest(999999, {kClient}, 42));
    EXPECT_EQ(unknown["id"].toInt(), 42);
    EXPECT_EQ(unknown["code"].toInt(), 100);
    EXPECT_THAT(Cells(unknown, "error_no error_pathinfo error_info"), ElementsAre("100 F999999() 功能号999999不存在"));

    EXPECT_EQ(Code(156500, {{"input_content", "1"}, {"account_content", "' OR 1 = 1 --"}}), 201);
    const std::pair<QVariantMap, int> cases[] = {
        {{{"client_id", "1080000002"}}, 201},
        {{{"fund_account", "80000005"}, {"client_id", "1080000005"}}, 202},
        {{{"fund_account", "80000007"}, {"client_id", "1080000007"}}, 203},
        {{{"exchange_type", "2"}}, 301},
        {{{"vexa_term", 0}}, 402},
        {{{"finance_type", "0"}}, 403},
        {{{"vexaapply_rate", 0.0}}, 404},
    };
    for (const auto& [fault, errorNo] : cases) EXPECT_EQ(Code(215652, With(kApplication, fault)), errorNo);
    EXPECT_THAT(office_.Query("SELECT * FROM application WHERE serial_no > :seeded", {{"seeded", 4}}), IsEmpty());
    EXPECT_THROW(office_.Query("SELECT * FROM nowhere"), EFailure);
}

TEST_F(BackOffice, ListsAFiledApplicationUntilItsOwnClientWithdrawsIt) {
    EXPECT_THAT(Cells(Ask(215652, kApplication), "vexaapply_id"), ElementsAre("SQ000005"));
    Ask(215653, kApplication);
    Ask(215654, With(kApplication, {{"finance_type", "0"}, {"entrust_amount", 0.0}, {"entrust_balance", 1e6 + 0.25}}));

    EXPECT_EQ(Code(215658, With(kClient, {{"vexaapply_id", "SQ000001"}})), 405);
    EXPECT_EQ(Code(215658, With(kClient, {{"vexaapply_id", "SQ000005"}})), 0);
    EXPECT_EQ(Code(215658, With(kClient, {{"vexaapply_id", "SQ000005"}})), 406);
    EXPECT_THAT(Applications("vexaapply_mode vexaapply_status entrust_amount entrust_balance vexaapply_rate"),
                ElementsAre("0 2 2000 0 0.0865", "1 0 2000 0 0.0865", "2 0 0 1000000.25 0.0865"));
    EXPECT_THAT(Cells(TBackOffice().Answer(MakeRequest(215655, {kClient})), "vexaapply_id"), IsEmpty());
}

TEST_F(BackOffice, AnswersOnlyTheRefusedRowsOfABatch) {
    const QVariantMap row = With(kApplication, {{"vexaapply_mode", "1"}});
    const QVariantMap barred = With(row, {{"fund_account", "80000008"}, {"client_id", "1080000008"}});
    const QJsonObject answer = Batch(215664, {barred, row, row});
    EXPECT_EQ(answer["code"].toInt(-1), 0);
    EXPECT_THAT(Cells(answer, "error_no fund_account finance_type entrust_amount"), ElementsAre("204 80000008 1 2000"));
    EXPECT_THAT(Applications("vexaapply_mode"), ElementsAre("1", "1"));
    EXPECT_EQ(Code(215653, barred), 0);
}

TEST_F(BackOffice, LowersACompactByWhatWasTransferred) {
    const auto giveBack = [](const char* id, double amount, double balance) {
        return With(kClient, {{"cashcompact_id", id}, {"occur_amount", amount}, {"occur_balance", balance}});
    };
    const QJsonObject answer =
        Batch(215663, {giveBack("HY0001", 0, 1000.55), giveBack("HY0002", 8001, 0), giveBack("HY0002", 8000, 0),
                       giveBack("HY0002", 1, 0), giveBack("HY0003", 100, 0), giveBack("HY0004", 8000, 0)});
    EXPECT_THAT(Cells(answer, "error_no occur_amount occur_amount_t occur_balance occur_balance_t"),
                ElementsAre("0 0 0 1000.55 1000.55", "503 8001 0 0 0", "0 8000 8000 0 0", "501 1 0 0 0",
                            "502 100 0 0 0", "0 8000 3000 0 0"));
    EXPECT_THAT(Cells(Ask(215850, kClient), "return_amount return_balance date_clear"),
                ElementsAre("0 201000.55 0", "10000 0 20260105", "0 0 0", "3000 0 0"));
}

TEST_F(BackOffice, TurnsAnExtensionIntoAnApplication) {
    const auto extend = [](const char* id, int days, double amount, double rate) {
        return QVariantMap{
            {"cashcompact_id", id}, {"delay_date", days}, {"entrust_amount", amount}, {"vexaapply_rate", rate}};
    };
    const QJsonObject answer =
        Batch(215662, {extend("HY0001", 14, 0, 0), extend("HY0001", 14, 0, 0), extend("HY0002", 7, 5000, 0.05),
                       extend("HY0002", 7, 3001, 0), extend("HY0003", 7, 0, 0), extend("HY0004", 0, 0, 0)});
    EXPECT_THAT(Cells(answer, "error_no"), ElementsAre("0", "504", "0", "504", "502", "402"));
    EXPECT_THAT(
        Applications("vexaapply_mode cashcompact_id entrust_amount entrust_balance vexaapply_rate postpone_end_date"),
        ElementsAre("3 HY0001 0 800000 0.063 20260202", "3 HY0002 5000 0 0.05 20260126"));
    EXPECT_THAT(Cells(Ask(215850, kClient), "entrust_amount2"), ElementsAre("0", "5000", "0", "0"));
}

TEST_F(BackOffice, ChecksPasswordsAndRecordsProofsOfIdentity) {
    const QVariantMap login{{"user_id", "1012000003"}, {"password_type", "2"}, {"password", "135790"}};
    EXPECT_EQ(Code(120000, login), 0);
    EXPECT_EQ(Code(120000, With(login, {{"password", "135791"}})), 205);
    EXPECT_EQ(Code(120000, With(login, {{"user_id", "nobody"}, {"password", ""}})), 205);

    const QVariantMap photo{{"client_id", "1012000003"}, {"image_no", "80"}, {"branch_no", 8}};
    EXPECT_THAT(Cells(Ask(703034, photo), "file_path"), IsEmpty());
    EXPECT_EQ(Code(703067, photo), 0);
    EXPECT_THAT(Cells(Ask(703034, photo), "file_path"), ElementsAre("1012000003_80.jpg"));

    EXPECT_EQ(Code(143053, With(kClient, {{"id_no", "990000198001010119"}})), 0);
    EXPECT_EQ(office_.Query("SELECT * FROM card_upload").value(0)["id_no"], "990000198001010119");
    EXPECT_THAT(Cells(Ask(120068, kClient), "log_serial_no"), ElementsAre("1"));
}

TEST_F(BackOffice, PassesACounterReviewOnceAfterASecondOperatorsPassword) {
    const QVariantMap submit = With(kClient, {{"function_id", 215654}, {"operator_no", "1001"}, {"audit_action", "0"}});
    const QVariantMap resubmit = With(submit, {{"audit_action", "2"}});
    const QVariantMap approve{{"process_id", 2}, {"audit_operator_no", "1002"}, {"auditop_password", "246810"}};

    EXPECT_THAT(Cells(Ask(121000, submit), "error_no error_info"),
                ElementsAre("120183 本操作需要临柜复核[process_id=1,audit_operator_no=1002]"));
    EXPECT_EQ(Code(121042, approve), 601);
    EXPECT_EQ(Code(121000, resubmit), 120183);
    EXPECT_EQ(Code(121042, With(approve, {{"auditop_password", "135790"}})), 603);
    EXPECT_EQ(Code(121042, With(approve, {{"audit_operator_no", "1001"}})), 602);
    EXPECT_EQ(Code(121042, approve), 0);
    EXPECT_EQ(Code(121000, With(resubmit, {{"fund_account", "80000002"}})), 120183);
    EXPECT_EQ(Code(121000, resubmit), 0);
    EXPECT_EQ(Code(121000, resubmit), 120183);

    EXPECT_EQ(Code(121000, With(submit, {{"function_id", 215652}})), 0);
}

TEST_F(BackOffice, JudgesATrialWithoutFilingIt) {
    QVariantMap trial{{"audit_action", "4"}};
    for (const auto& [name, value] : kApplication.asKeyValueRange()) trial[name] = value.toString();

    EXPECT_EQ(Code(121000, {{"function_id", 215653}, {"audit_check", "0"}}), 120182);
    EXPECT_EQ(Code(215653, With(trial, {{"entrust_amount", "0"}})), 403);
    EXPECT_EQ(Code(215653, trial), 0);
    EXPECT_EQ(Code(121000, {{"function_id", 215653}, {"audit_check", "1"}}), 0);
    EXPECT_EQ(Code(215653, kApplication), 0);
    EXPECT_THAT(Applications("vexaapply_id"), ElementsAre("SQ000005"));
}

}  // namespace
}  // namespace vexa::test
