#include "reference/ClientInfo.h"

#include "frame/Tools.h"
#include "platform/Numbers.h"

namespace vexa {
namespace {

// The guarded blocks hold the fields that newer back offices have added.

void ReadBasics(const TAnswer& answer, TClientBasics& r) {
    answer.Read({FIELD(r, client_id),         FIELD(r, branch_no),       FIELD(r, dev_branch_no),
                 FIELD(r, client_card),       FIELD(r, client_name),     FIELD(r, full_name),
                 FIELD(r, corp_client_group), FIELD(r, corp_risk_level), FIELD(r, asset_level),
                 FIELD(r, client_gender),     FIELD(r, nationality),     FIELD(r, organ_flag),
                 FIELD(r, id_kind),           FIELD(r, id_no),           FIELD(r, id_begindate),
                 FIELD(r, id_enddate),        FIELD(r, open_date),       FIELD(r, cancel_date),
                 FIELD(r, client_status),     FIELD(r, corp_begin_date), FIELD(r, corp_end_date)});
    answer.ReadGuarded({FIELD(r, aml_risk_level)});
}

void ReadPerson(const TAnswer& answer, TPersonDetail& r) {
    answer.Read({FIELD(r, id_address),      FIELD(r, address),        FIELD(r, zipcode),       FIELD(r, city_no),
                 FIELD(r, home_tel),        FIELD(r, mobile_tel),     FIELD(r, office_tel),    FIELD(r, officeaddress),
                 FIELD(r, officezip),       FIELD(r, e_mail),         FIELD(r, fax),           FIELD(r, degree_code),
                 FIELD(r, profession_code), FIELD(r, child_flag),     FIELD(r, child_id),      FIELD(r, statement_flag),
                 FIELD(r, account_data),    FIELD(r, risk_info),      FIELD(r, msn_id),        FIELD(r, skype_id),
                 FIELD(r, developer),       FIELD(r, develop_source), FIELD(r, cost_place),    FIELD(r, control_person),
                 FIELD(r, company_name),    FIELD(r, industry_type),  FIELD(r, issued_depart), FIELD(r, contact_freq),
                 FIELD(r, remark)});
    r.birthday = TryStrToInt(answer.Text("birthday")).value_or(0);
    r.income = StrToFloatDefault(answer.Text("income"), 0);
    answer.ReadGuarded({FIELD(r, en_contact_type)});
    answer.ReadGuarded({FIELD(r, job_title), FIELD(r, certificate_type), FIELD(r, certificate_id), FIELD(r, work_date),
                        FIELD(r, benefit_person)});
}

TAnswerFields NewerOrganFields(TOrganInfo& r) {
    return {FIELD(r, branch_no),
            FIELD(r, organ_audit_date),
            FIELD(r, organ_code_begindate),
            FIELD(r, organ_code_enddate),
            FIELD(r, tax_register),
            FIELD(r, business_licence),
            FIELD(r, company_kind),
            FIELD(r, work_range),
            FIELD(r, register_money_type, 3),
            FIELD(r, home_page),
            FIELD(r, statement_flag),
            FIELD(r, account_data),
            FIELD(r, risk_info),
            FIELD(r, msn_id),
            FIELD(r, skype_id),
            FIELD(r, developer),
            FIELD(r, develop_source),
            FIELD(r, cost_place),
            FIELD(r, instrepr_id_begindate),
            FIELD(r, instrepr_id_enddate),
            FIELD(r, instrepr_tel),
            FIELD(r, contact_name),
            FIELD(r, contact_id_kind),
            FIELD(r, contact_id_no),
            FIELD(r, contact_id_begindate),
            FIELD(r, contact_id_enddate),
            FIELD(r, contact_tel),
            FIELD(r, relation_id_begindate),
            FIELD(r, relation_id_enddate),
            FIELD(r, control_holder),
            FIELD(r, control_id_kind),
            FIELD(r, control_id_no),
            FIELD(r, control_id_begindate),
            FIELD(r, control_id_enddate),
            FIELD(r, duty_name),
            FIELD(r, duty_id_kind),
            FIELD(r, duty_id_no),
            FIELD(r, duty_id_begindate),
            FIELD(r, duty_id_enddate),
            FIELD(r, duty_tel),
            FIELD(r, work_status_name),
            FIELD(r, tax_registe_begindate),
            FIELD(r, tax_registe_enddate),
            FIELD(r, prove_id_kind),
            FIELD(r, prove_id_no),
            FIELD(r, prove_id_begindate),
            FIELD(r, prove_id_enddate),
            FIELD(r, business_licence_begindate),
            FIELD(r, business_licence_enddate),
            FIELD(r, industry_type),
            FIELD(r, contact_freq),
            FIELD(r, market_code),
            FIELD(r, regtax_register),
            FIELD(r, regtax_registe_begindate),
            FIELD(r, regtax_registe_enddate),
            FIELD(r, business_audit_date),
            FIELD(r, city_no),
            FIELD(r, state_owned_prop),
            FIELD(r, market_prop),
            FIELD(r, register_fund_prop),
            FIELD(r, sub_organ_flag)};
}

void ReadOrgan(const TAnswer& answer, TOrganInfo& r) {
    answer.Read({FIELD(r, client_id), FIELD(r, organ_code), FIELD(r, instrepr_name), FIELD(r, instrepr_id_kind),
                 FIELD(r, instrepr_id_no), FIELD(r, relation_name), FIELD(r, relation_id_kind),
                 FIELD(r, relation_id_no), FIELD(r, relation_tel), FIELD(r, address), FIELD(r, fax), FIELD(r, e_mail),
                 FIELD(r, zipcode), FIELD(r, remark), FIELD(r, id_address), FIELD(r, issued_depart),
                 FIELD(r, register_fund)});
    if (!answer.ReadGuarded(NewerOrganFields(r), " ")) r.id_address = " ";
    answer.ReadGuarded({FIELD(r, en_contact_type)});
    answer.ReadGuarded({FIELD(r, market_place), FIELD(r, mobile_tel), FIELD(r, office_tel), FIELD(r, benefit_person)});
}

}  // namespace

TClientInfo::TClientInfo(TBusiForm& form) : Form(form), Fund(form) {
    Fund.LoadSysNode();
}

bool TClientInfo::GetClientInfo(const QString& fundAccount, const QString& clientId, QChar refacctType,
                                bool showError) {
    const TOperatorHeader op(Form.GetCommonInfo(), 156502);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.UserType(),
                             op.OpPassword(10),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.FunctionId(),
                             op.MenuId(),
                             Str("fund_account", 18, fundAccount),
                             Str("client_id", 18, clientId),
                             Str("refacct_type", 1, refacctType)};
    if (!Form.Call(156502, request, showError) || !Form.Answer().HasRow()) {
        Form.SetCurrentClientId({});
        return false;
    }
    ReadBasics(Form.Answer(), *this);
    Form.SetClientBranch(branch_no);
    Form.SetCurrentClientId(client_id);
    return true;
}

bool TClientInfo::GetClientDetail(const QString& fundAccount, const QString& clientId, QChar refacctType,
                                  bool showError) {
    return organ_flag == '0' ? GetPersonDetail(fundAccount, clientId, refacctType, showError)
                             : GetOrganDetail(fundAccount, clientId, refacctType, showError);
}

bool TClientInfo::GetPersonDetail(const QString& fundAccount, const QString& clientId, QChar refacctType,
                                  bool showError) {
    const TOperatorHeader op(Form.GetCommonInfo(), 156504);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.UserType(),
                             op.OpPassword(15),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.MenuId(),
                             op.FunctionId(),
                             Int("branch_no", Form.GetCommonInfo().ClientBranchNo),
                             Str("fund_account", 18, fundAccount),
                             Str("client_id", 18, clientId),
                             Str("refacct_type", 1, refacctType)};
    if (!Form.Call(156504, request, showError)) return false;
    const TAnswer answer = Form.Answer();
    answer.ForEachRow([&] { ReadPerson(answer, *this); });
    return true;
}

bool TClientInfo::GetOrganDetail(const QString& fundAccount, const QString& clientId, QChar refacctType,
                                 bool showError) {
    if (!GetOrganInfo(fundAccount, clientId, refacctType, showError)) return false;
    CopyOrganContact();
    return true;
}

bool TClientInfo::GetOrganInfo(const QString& fundAccount, const QString& clientId, QChar refacctType, bool showError) {
    if (organ_flag == '0') return false;
    const TOperatorHeader op(Form.GetCommonInfo(), 156505);
    const TFields request = {op.OpBranchNo(),
                             op.OperatorNo(),
                             op.UserType(),
                             op.OpPassword(10),
                             op.OpStation(64),
                             op.OpEntrustWay(),
                             op.FunctionId(),
                             op.MenuId(),
                             Str("audit_action", 1, "0"),
                             Str("fund_account", 18, fundAccount),
                             Str("client_id", 18, clientId),
                             Int("branch_no", 0),
                             Str("refacct_type", 1, refacctType)};
    if (!Form.Call(156505, request, showError) || !Form.Answer().HasRow()) return false;
    ReadOrgan(Form.Answer(), OrganInfo);
    return true;
}

}  // namespace vexa
