-- Columns are named as the fields of requests and answers. Dates are YYYYMMDD, and rates are fractions a year.

-- The system

CREATE TABLE system_arg (init_date INTEGER, company_no INTEGER, company_name TEXT, sysnode_id INTEGER,
    sysnode_version TEXT);

CREATE TABLE config (config_no INTEGER PRIMARY KEY, char_config TEXT DEFAULT '', int_config INTEGER DEFAULT 0,
    str_config TEXT DEFAULT '');

CREATE TABLE refusal (error_no INTEGER PRIMARY KEY, reason TEXT UNIQUE, error_info TEXT);

CREATE TABLE branch (branch_no INTEGER PRIMARY KEY, branch_name TEXT, branch_zone INTEGER);

CREATE TABLE operator (operator_no TEXT PRIMARY KEY, operator_rights TEXT);

CREATE TABLE business_function (function_id INTEGER PRIMARY KEY, function_name TEXT, func_busi_type TEXT,
    cross_branch INTEGER);

CREATE TABLE menu_right (operator_no TEXT, branch_no INTEGER, function_id INTEGER);

-- The hash is SHA-256 of the salt followed by the password.
CREATE TABLE password (user_id TEXT, password_type TEXT, salt TEXT, hash TEXT, PRIMARY KEY (user_id, password_type));

-- The road is 'counter' (a second operator at the desk) or 'trial' (the function is tried first).
CREATE TABLE review_rule (function_id INTEGER PRIMARY KEY, road TEXT, audit_operator_no TEXT DEFAULT '');

-- The status goes from 'waiting' to 'approved' to 'passed'.
CREATE TABLE review_process (process_id INTEGER PRIMARY KEY, function_id INTEGER, operator_no TEXT, fund_account TEXT,
    audit_operator_no TEXT DEFAULT '', status TEXT DEFAULT 'waiting');

-- Clients

CREATE TABLE client (client_id TEXT PRIMARY KEY, branch_no INTEGER, client_name TEXT, full_name TEXT,
    organ_flag TEXT DEFAULT '0', client_gender TEXT DEFAULT '0', id_kind TEXT DEFAULT '0', id_no TEXT,
    id_begindate INTEGER DEFAULT 20160101, id_enddate INTEGER DEFAULT 20360101, birthday INTEGER DEFAULT 0,
    address TEXT DEFAULT '示例市虚构路1号', organ_code TEXT DEFAULT '', business_licence TEXT DEFAULT '',
    client_status TEXT DEFAULT '0');

CREATE TABLE account (fund_account TEXT PRIMARY KEY, client_id TEXT, main_flag TEXT DEFAULT '1',
    fund_card TEXT DEFAULT '', bank_card TEXT DEFAULT '', asset_prop TEXT DEFAULT '7', restriction TEXT DEFAULT '',
    fundacct_status TEXT DEFAULT '0', high_balance REAL DEFAULT 5000000, high_amount REAL DEFAULT 80000,
    batch_barred INTEGER DEFAULT 0);

CREATE VIEW client_account AS SELECT * FROM account JOIN client USING (client_id);

CREATE TABLE holder (stock_account TEXT PRIMARY KEY, fund_account TEXT, exchange_type TEXT, main_flag TEXT DEFAULT '1',
    holder_status TEXT DEFAULT '0');

-- What the operator can type for an account, by way code.
CREATE VIEW account_key (way, content, fund_account) AS
    SELECT '1', fund_account, fund_account FROM account
    UNION ALL SELECT '3', fund_card, fund_account FROM account
    UNION ALL SELECT '4', bank_card, fund_account FROM account
    UNION ALL SELECT '5', stock_account, fund_account FROM holder
    UNION ALL SELECT '6', client_id, fund_account FROM account WHERE main_flag = '1'
    UNION ALL SELECT '7', id_no, fund_account FROM client_account WHERE main_flag = '1';

CREATE TABLE notice (client_id TEXT, criterion_prop TEXT, message_notes TEXT);

CREATE TABLE agreement (client_id TEXT, agree_type TEXT);

CREATE TABLE deputy (fund_account TEXT, deputy_name TEXT, id_kind TEXT, id_no TEXT, deputy_rights TEXT,
    deputy_status TEXT, end_date INTEGER, phonecode TEXT);

-- The archive has two stores, each listed by a function of its own.
CREATE TABLE archive_image (client_id TEXT, image_no TEXT, branch_no INTEGER, file_path TEXT,
    scanimage_id TEXT DEFAULT '', listed_by INTEGER DEFAULT 703034, PRIMARY KEY (client_id, image_no));

CREATE TABLE card_upload (serial_no INTEGER PRIMARY KEY, operator_no TEXT, client_id TEXT, client_name TEXT,
    client_gender TEXT, id_nation TEXT, id_no TEXT, id_begindate INTEGER, id_enddate INTEGER, birthday INTEGER,
    id_address TEXT, issued_depart TEXT);

CREATE TABLE operation_log (log_serial_no INTEGER PRIMARY KEY, operator_no TEXT, branch_no INTEGER, client_id TEXT,
    business_flag INTEGER, op_remark TEXT);

-- The market

-- An empty underly_status marks a security that is no underlying security at all.
CREATE TABLE security (stock_code TEXT, exchange_type TEXT, stock_name TEXT, spell_code TEXT, stock_type TEXT,
    last_price REAL, stkcode_status TEXT, underly_status TEXT, PRIMARY KEY (stock_code, exchange_type));

CREATE TABLE source_group (vexasrcgroup_id TEXT PRIMARY KEY, vexasrcgroup_name TEXT, finance_type TEXT,
    vexasrc_prop TEXT);

CREATE TABLE bid_quote (quote_no INTEGER PRIMARY KEY, vexasrcgroup_id TEXT, stock_code TEXT, exchange_type TEXT,
    vexa_term INTEGER, vexaoccuped_rate REAL, vexaused_rate REAL, vexaunused_rate REAL, grant_amount REAL,
    remark TEXT DEFAULT '');

CREATE TABLE bid_level (quote_no INTEGER, level INTEGER, vexaapply_rate REAL, entrust_amount REAL);

-- Negotiated and refinancing rates. The code and exchange '!' stand for any security.
CREATE TABLE rate (vexaapply_mode TEXT, finance_type TEXT, vexasrcgroup_id TEXT, stock_code TEXT, exchange_type TEXT,
    vexa_term INTEGER, vexaoccuped_rate REAL, vexaused_rate REAL, vexaunused_rate REAL, remark TEXT DEFAULT '');

CREATE TABLE quota_param (refquota_type TEXT PRIMARY KEY, report_unit INTEGER, one_lower_rpt_quota REAL,
    one_upper_rpt_quota REAL, day_upper_rpt_quota REAL);

CREATE TABLE platform_quota (high_balance REAL, high_amount REAL, day_upper_rpt_quota REAL);

CREATE TABLE market_param (down_ref_term INTEGER, up_ref_term INTEGER, down_year_rate REAL, up_year_rate REAL,
    rate_diff REAL);

-- Applications and compacts

CREATE TABLE application (serial_no INTEGER PRIMARY KEY, vexaapply_id TEXT AS (printf('SQ%06d', serial_no)),
    vexaapply_mode TEXT, vexaapply_status TEXT DEFAULT '0', init_date INTEGER DEFAULT 20260105, fund_account TEXT,
    client_id TEXT, stock_account TEXT DEFAULT '', finance_type TEXT, stock_code TEXT DEFAULT '',
    exchange_type TEXT DEFAULT '', stock_type TEXT DEFAULT '', vexasrcgroup_id TEXT DEFAULT '', vexa_term INTEGER,
    entrust_amount REAL DEFAULT 0, entrust_balance REAL DEFAULT 0, vexaapply_rate REAL, vexaused_rate REAL DEFAULT 0,
    vexaunused_rate REAL DEFAULT 0, valid_date INTEGER DEFAULT 0, nego_term_type TEXT DEFAULT '',
    vexacomgroup_id TEXT DEFAULT '', cashcompact_id TEXT DEFAULT '', postpone_end_date INTEGER DEFAULT 0);

CREATE INDEX application_by_compact ON application (cashcompact_id);

-- compact_id names the refinancing compact behind it. A locked compact can be neither returned nor extended, and
-- a return_limit other than 0 is the most that one return transfers.
CREATE TABLE cash_compact (cashcompact_id TEXT PRIMARY KEY, fund_account TEXT, finance_type TEXT,
    stock_code TEXT DEFAULT '', exchange_type TEXT DEFAULT '', vexasrcgroup_id TEXT DEFAULT '',
    vexacomgroup_id TEXT DEFAULT '', compact_amount REAL DEFAULT 0, return_amount REAL DEFAULT 0,
    compact_balance REAL DEFAULT 0, return_balance REAL DEFAULT 0, vexaoccuped_rate REAL DEFAULT 0.08,
    compact_interest REAL DEFAULT 0, create_date INTEGER DEFAULT 20251222, vexa_term INTEGER DEFAULT 28,
    valid_date INTEGER DEFAULT 20260119, combination_status TEXT DEFAULT '0', date_clear INTEGER DEFAULT 0,
    compact_id TEXT DEFAULT '', locked INTEGER DEFAULT 0, return_limit REAL DEFAULT 0);

-- "unreturned" and "extending" count shares or yuan, as the compact does.
CREATE VIEW compact_state AS
    SELECT c.*, client_id, ifnull(stock_type, '') AS stock_type,
        ifnull((SELECT stock_account FROM holder h
            WHERE h.fund_account = c.fund_account AND h.exchange_type = c.exchange_type), '') AS stock_account,
        round(iif(finance_type = '1', compact_amount - return_amount, compact_balance - return_balance), 2)
            AS unreturned,
        (SELECT total(entrust_amount + entrust_balance) FROM application a
            WHERE a.cashcompact_id = c.cashcompact_id AND vexaapply_status IN ('0', '1')) AS extending
    FROM cash_compact c JOIN account USING (fund_account) LEFT JOIN security USING (stock_code, exchange_type);

CREATE TABLE compact_return (serial_no INTEGER PRIMARY KEY, cashcompact_id TEXT, occur_amount REAL,
    occur_amount_t REAL, occur_balance REAL, occur_balance_t REAL);

CREATE TABLE ref_compact (compact_id TEXT PRIMARY KEY, ref_type TEXT, stock_code TEXT, exchange_type TEXT,
    compact_amount REAL, compact_balance REAL, refbase_rate REAL, init_date INTEGER DEFAULT 20251222,
    ref_term INTEGER DEFAULT 28, valid_date INTEGER DEFAULT 20260119, date_clear INTEGER DEFAULT 0);
