-- Accounts and clients' master data. What the demo does not keep is answered with a constant.

-- function 156500
-- Resolves what the operator typed. info_str is the information level, then whether there are notices.
SELECT error_no, error_info FROM refusal WHERE reason = 'no account'
    AND NOT EXISTS (SELECT 1 FROM account_key WHERE way = :input_content AND content = :account_content);

SELECT fund_account, client_id, branch_no, asset_prop, :content_type AS content_type, content AS account_content,
    sysnode_id, sysnode_version, '1' || EXISTS (SELECT 1 FROM notice n WHERE n.client_id = a.client_id) AS info_str
FROM account_key JOIN client_account a USING (fund_account), system_arg
WHERE way = :input_content AND content = :account_content;

-- function 156501 156502 156504 156505 143011
SELECT error_no, error_info FROM refusal WHERE reason = 'no account'
    AND NOT EXISTS (SELECT 1 FROM account WHERE fund_account = :fund_account AND :client_id IN ('', client_id));

-- function 156501
-- A fund account's attributes.
SELECT fund_account, client_id, branch_no, fund_card, main_flag, asset_prop, restriction, fundacct_status,
    0 AS client_group, 0 AS risk_level, 0 AS risk_enddate, 0 AS room_code, '' AS fare_kind_str, '4' AS en_entrust_way,
    '' AS client_rights, '0' AS profit_flag, 20200106 AS open_date, 0 AS cancel_date, '' AS remark,
    0 AS discount_model, '0' AS product_flag
FROM client_account WHERE fund_account = :fund_account;

-- function 156502 143011
-- A client's basic data.
SELECT client_id, branch_no, client_name, full_name, client_gender, organ_flag, id_kind, id_no, id_begindate,
    id_enddate, client_status, branch_no AS dev_branch_no, '' AS client_card, 0 AS corp_client_group,
    0 AS corp_risk_level, 0 AS corp_begin_date, 0 AS corp_end_date, '0' AS asset_level, 'CHN' AS nationality,
    20200106 AS open_date, 0 AS cancel_date, 0 AS aml_risk_level
FROM client_account WHERE fund_account = :fund_account;

-- function 156504
-- An individual's details.
SELECT birthday, address, address AS id_address, '000000' AS zipcode, '' AS city_no, '' AS home_tel, '' AS mobile_tel,
    '' AS office_tel, '' AS officeaddress, '' AS officezip, '' AS e_mail, '' AS fax, '' AS degree_code,
    '' AS profession_code, 0 AS income, '' AS child_flag, '' AS child_id, '' AS statement_flag, '' AS account_data,
    '' AS risk_info, '' AS msn_id, '' AS skype_id, '' AS developer, '' AS develop_source, '' AS cost_place,
    '' AS control_person, '' AS company_name, '' AS industry_type, '示例市公安局' AS issued_depart,
    '' AS en_contact_type, '' AS contact_freq, '' AS job_title, '' AS certificate_type, '' AS certificate_id,
    0 AS work_date, '' AS benefit_person, '' AS remark
FROM client_account WHERE fund_account = :fund_account;

-- function 156505
-- An organisation's details.
SELECT client_id, branch_no, organ_code, business_licence, address, address AS id_address, '000000' AS zipcode,
    0 AS organ_audit_date, 0 AS organ_code_begindate, 0 AS organ_code_enddate, '' AS tax_register, '' AS company_kind,
    '' AS work_range, 0 AS register_fund, '0' AS register_money_type, '' AS home_page, '' AS fax, '' AS e_mail,
    '' AS statement_flag, '' AS account_data, '' AS risk_info, '' AS msn_id, '' AS skype_id, '' AS developer,
    '' AS develop_source, '' AS cost_place,
    '' AS instrepr_name, '' AS instrepr_id_kind, '' AS instrepr_id_no, 0 AS instrepr_id_begindate,
    0 AS instrepr_id_enddate, '' AS instrepr_tel,
    '' AS contact_name, '' AS contact_id_kind, '' AS contact_id_no, 0 AS contact_id_begindate, 0 AS contact_id_enddate,
    '' AS contact_tel,
    '' AS relation_name, '' AS relation_id_kind, '' AS relation_id_no, 0 AS relation_id_begindate,
    0 AS relation_id_enddate, '' AS relation_tel,
    '' AS control_holder, '' AS control_id_kind, '' AS control_id_no, 0 AS control_id_begindate,
    0 AS control_id_enddate,
    '' AS duty_name, '' AS duty_id_kind, '' AS duty_id_no, 0 AS duty_id_begindate, 0 AS duty_id_enddate, '' AS duty_tel,
    '' AS prove_id_kind, '' AS prove_id_no, 0 AS prove_id_begindate, 0 AS prove_id_enddate,
    '' AS work_status_name, 0 AS tax_registe_begindate, 0 AS tax_registe_enddate, 0 AS business_licence_begindate,
    0 AS business_licence_enddate, '' AS industry_type, '' AS issued_depart, '' AS en_contact_type, '' AS contact_freq,
    '' AS market_code, '' AS regtax_register, 0 AS regtax_registe_begindate, 0 AS regtax_registe_enddate,
    0 AS business_audit_date, '' AS remark, '' AS city_no, '' AS state_owned_prop, '' AS market_prop,
    '' AS register_fund_prop, '' AS market_place, '' AS mobile_tel, '' AS office_tel, '' AS benefit_person,
    '' AS sub_organ_flag
FROM client_account WHERE fund_account = :fund_account;

-- function 156503 143014
-- A client's fund accounts.
SELECT fund_account, client_id, branch_no, fundacct_status
FROM client_account WHERE client_id = :client_id ORDER BY fund_account;

-- function 156506
-- A client's notices.
SELECT message_notes, criterion_prop FROM notice WHERE client_id = :client_id;

-- function 156512
-- The holder accounts of a fund account.
SELECT fund_account, stock_account, stock_account AS report_account, exchange_type, h.main_flag, holder_status,
    branch_no, id_kind, id_no, full_name, client_name AS holder_name, asset_prop, 0 AS ordinal, '0' AS holder_kind,
    '0' AS holder_level, '0' AS report_level, '1' AS regflag, '' AS holder_rights, '0' AS bondreg, '' AS seat_no,
    '' AS holder_restriction
FROM holder h JOIN client_account USING (fund_account)
WHERE fund_account = :fund_account AND :exchange_type IN ('', exchange_type) AND :stock_account IN ('', stock_account)
    AND :main_flag IN ('', h.main_flag)
ORDER BY h.rowid;

-- function 141004
-- The deputies of a fund account.
SELECT d.*, branch_no, address, '000000' AS zipcode, '' AS fax, '' AS e_mail, '' AS beeppager, '' AS remark
FROM deputy d JOIN client_account USING (fund_account)
WHERE fund_account = :fund_account AND :deputy_status IN ('', deputy_status) AND :id_kind IN ('', d.id_kind)
    AND :id_no IN ('', d.id_no)
ORDER BY d.rowid;
