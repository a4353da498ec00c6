-- Filing, listing and withdrawing applications. ":x + 0" makes 0 of a field that the function does not carry.

-- function 215652 215653 215654 215664
-- Files a bid, a negotiated or a refinancing application, or one row of a batch, which is answered only when refused.
SELECT error_no, error_info, :fund_account AS fund_account, :vexasrcgroup_id AS vexasrcgroup_id,
    :finance_type AS finance_type, :stock_code AS stock_code, :vexa_term + 0 AS vexa_term,
    :entrust_amount + 0.0 AS entrust_amount, :entrust_balance + 0.0 AS entrust_balance
FROM refusal WHERE reason = ifnull(
    (SELECT CASE
        WHEN client_status <> '0' OR fundacct_status <> '0' THEN 'account not normal'
        WHEN asset_prop <> '7' THEN 'no credit account'
        WHEN :function = 215664 AND batch_barred THEN 'batch barred'
        WHEN :function = 215664 AND :vexaapply_mode NOT IN ('0', '1', '2') THEN 'bad kind'
        WHEN :finance_type NOT IN ('0', '1') THEN 'bad kind'
        WHEN :finance_type = '1' AND NOT EXISTS (
            SELECT 1 FROM security WHERE stock_code = :stock_code AND exchange_type = :exchange_type) THEN 'no security'
        WHEN :vexa_term + 0 NOT BETWEEN 1 AND 182 THEN 'bad term'
        WHEN iif(:finance_type = '1', :entrust_amount, :entrust_balance) + 0 <= 0 THEN 'bad quantity'
        WHEN :vexaapply_rate + 0 <= 0 THEN 'bad rate'
        ELSE ''
    END FROM client_account WHERE fund_account = :fund_account AND client_id = :client_id),
    'no account');

INSERT INTO application (vexaapply_mode, init_date, fund_account, client_id, stock_account, finance_type, stock_code,
    exchange_type, stock_type, vexasrcgroup_id, vexa_term, entrust_amount, entrust_balance, vexaapply_rate,
    vexaused_rate, vexaunused_rate, valid_date, nego_term_type, vexacomgroup_id)
SELECT CASE :function WHEN 215652 THEN '0' WHEN 215653 THEN '1' WHEN 215654 THEN '2' ELSE :vexaapply_mode END,
    init_date, :fund_account, :client_id, :stock_account, :finance_type, :stock_code,
    :exchange_type, :stock_type, :vexasrcgroup_id, :vexa_term, :entrust_amount + 0, :entrust_balance + 0,
    :vexaapply_rate, :vexaused_rate + 0, :vexaunused_rate + 0, :valid_date + 0, :nego_term_type, :vexacomgroup_id
FROM system_arg;

-- function 215652 215653 215654
SELECT vexaapply_id FROM application WHERE serial_no = last_insert_rowid();

-- function 215655
-- Applications. The modes and the statuses are lists with commas.
SELECT a.*, branch_no, ifnull(stock_name, '') AS stock_name, '0' AS money_type, 0 AS date_clear,
    0.0 AS business_balance, 0.0 AS business_amount
FROM application a JOIN client USING (client_id) LEFT JOIN security USING (stock_code, exchange_type)
WHERE :fund_account IN ('', fund_account) AND :client_id IN ('', client_id) AND :vexaapply_id IN ('', vexaapply_id)
    AND :finance_type IN ('', finance_type) AND :exchange_type IN ('', exchange_type)
    AND :stock_code IN ('', stock_code) AND (:in_str = '' OR instr(:in_str, vexaapply_mode))
    AND (:en_refpreapply_status = '' OR instr(:en_refpreapply_status, vexaapply_status))
ORDER BY serial_no;

-- function 215658
-- Withdraws an application of this client that nobody has taken up yet.
SELECT error_no, error_info FROM refusal WHERE reason = ifnull(
    (SELECT iif(vexaapply_status = '0', '', 'not withdrawable') FROM application
        WHERE vexaapply_id = :vexaapply_id AND fund_account = :fund_account AND client_id = :client_id),
    'no application');

UPDATE application SET vexaapply_status = '2' WHERE vexaapply_id = :vexaapply_id;

SELECT :vexaapply_id AS vexaapply_id;
