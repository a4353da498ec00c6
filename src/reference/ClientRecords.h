#pragma once

#include <QString>

// A client's master data. Dates are YYYYMMDD.

namespace vexa {

/// What individuals and organisations both have among their details.
struct TContactInfo {
    QString id_address;
    QString address;
    QString zipcode;
    QString e_mail;
    QString fax;
    QChar statement_flag;
    QString account_data;
    QString risk_info;
    QString msn_id;
    QString skype_id;
    QString developer;
    QString develop_source;
    QChar cost_place;
    QString remark;
    QString industry_type;
    QString issued_depart;
    QString en_contact_type;
    QChar contact_freq;
    QString mobile_tel;
    QString office_tel;
    QString benefit_person;
};

struct TClientBasics {
    QString client_id;
    int branch_no = 0;
    int dev_branch_no = 0;
    QString client_card;
    QString client_name;
    QString full_name;
    int corp_client_group = 0;
    int corp_risk_level = 0;
    int corp_begin_date = 0;
    int corp_end_date = 0;
    QChar asset_level;
    QChar client_gender;
    QString nationality;
    QChar organ_flag;  ///< '0' for an individual
    QChar id_kind;
    QString id_no;
    int id_begindate = 0;
    int id_enddate = 0;
    int open_date = 0;
    int cancel_date = 0;
    QChar client_status;  ///< '0' normal
    int aml_risk_level = 0;
};

struct TPersonDetail : TContactInfo {
    int birthday = 0;
    QString city_no;
    QString home_tel;
    QString officeaddress;
    QString officezip;
    QChar degree_code;
    QString profession_code;
    double income = 0;
    QChar child_flag;
    QString child_id;
    QString control_person;
    QString company_name;
    QChar job_title;
    QChar certificate_type;
    QString certificate_id;
    int work_date = 0;
};

struct TOrganInfo : TContactInfo {
    QString client_id;
    int branch_no = 0;
    QString organ_code;
    int organ_audit_date = 0;
    int organ_code_begindate = 0;
    int organ_code_enddate = 0;
    QString tax_register;
    QString business_licence;
    QString company_kind;
    QString work_range;
    double register_fund = 0;
    QString register_money_type;
    QString home_page;

    QString instrepr_name;
    QChar instrepr_id_kind;
    QString instrepr_id_no;
    int instrepr_id_begindate = 0;
    int instrepr_id_enddate = 0;
    QString instrepr_tel;

    QString contact_name;
    QChar contact_id_kind;
    QString contact_id_no;
    int contact_id_begindate = 0;
    int contact_id_enddate = 0;
    QString contact_tel;

    QString relation_name;
    QChar relation_id_kind;
    QString relation_id_no;
    int relation_id_begindate = 0;
    int relation_id_enddate = 0;
    QString relation_tel;

    QString control_holder;
    QChar control_id_kind;
    QString control_id_no;
    int control_id_begindate = 0;
    int control_id_enddate = 0;

    QString duty_name;
    QChar duty_id_kind;
    QString duty_id_no;
    int duty_id_begindate = 0;
    int duty_id_enddate = 0;
    QString duty_tel;

    QString work_status_name;
    int tax_registe_begindate = 0;
    int tax_registe_enddate = 0;
    QChar prove_id_kind;
    QString prove_id_no;
    int prove_id_begindate = 0;
    int prove_id_enddate = 0;
    int business_licence_begindate = 0;
    int business_licence_enddate = 0;
    QString market_code;
    QString regtax_register;
    int regtax_registe_begindate = 0;
    int regtax_registe_enddate = 0;
    int business_audit_date = 0;
    QString city_no;
    QChar state_owned_prop;
    QChar market_prop;
    QChar register_fund_prop;
    QString market_place;
    QChar sub_organ_flag;
};

}  // namespace vexa
