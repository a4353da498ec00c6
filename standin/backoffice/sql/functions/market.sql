-- Securities, quotes, rates and quotas. ":x IN ('', 0, x)" is a filter that a blank or 0 switches off.

-- function 112029
-- The securities whose code or initials begin with what the operator typed.
SELECT stock_code, stock_name, exchange_type FROM security
WHERE instr(stock_code, :stock_code) = 1 AND instr(spell_code, upper(:spell_code)) = 1
    AND instr(stock_name, :stock_name) > 0 AND :exchange_type IN ('', exchange_type)
ORDER BY stock_code, exchange_type;

-- function 216327 400
SELECT error_no, error_info FROM refusal WHERE reason = 'no security'
    AND NOT EXISTS (SELECT 1 FROM security WHERE stock_code = :stock_code AND :exchange_type IN ('', exchange_type));

-- function 112028 216327
-- A security's reference data and trading status.
SELECT exchange_type, stock_code, stock_name, stock_type, stkcode_status, last_price, last_price AS default_price,
    round(last_price * 1.1, 2) AS up_price, round(last_price * 0.9, 2) AS down_price, '0' AS defaultprice_type,
    1.0 AS par_value, 10 AS price_step, 1000000 AS high_amount, '0' AS money_type, '' AS stock_account, 0 AS notice_no,
    1 AS store_unit, 100 AS report_unit, '0' AS fund_direction, '0' AS stock_direction
FROM security WHERE stock_code = :stock_code AND :exchange_type IN ('', exchange_type);

-- function 400
-- A security's quotation, laid out around its last price.
SELECT 3000.0 AS exchange_index, p AS last_price, p AS open_price, p AS close_price, p AS high_price, p AS low_price,
    round(p * 100000, 2) AS business_balance, 100000 AS business_amount, 0.0 AS stock_interest,
    round(p - 0.01, 2) AS buy_price1, 100 AS buy_amount1, round(p + 0.01, 2) AS sale_price1, 100 AS sale_amount1,
    round(p - 0.02, 2) AS buy_price2, 200 AS buy_amount2, round(p + 0.02, 2) AS sale_price2, 200 AS sale_amount2,
    round(p - 0.03, 2) AS buy_price3, 300 AS buy_amount3, round(p + 0.03, 2) AS sale_price3, 300 AS sale_amount3,
    round(p - 0.04, 2) AS buy_price4, 400 AS buy_amount4, round(p + 0.04, 2) AS sale_price4, 400 AS sale_amount4,
    round(p - 0.05, 2) AS buy_price5, 500 AS buy_amount5, round(p + 0.05, 2) AS sale_price5, 500 AS sale_amount5
FROM (SELECT last_price AS p FROM security WHERE stock_code = :stock_code AND :exchange_type IN ('', exchange_type));

-- function 156223
-- An underlying security. Its two numbers travel as texts.
SELECT exchange_type, stock_code, stock_type, stock_name, underly_status, '1000' AS one_low_app_amount,
    '0' AS fair_price_flag, printf('%.2f', last_price) AS fair_price
FROM security WHERE stock_code = :stock_code AND :exchange_type IN ('', exchange_type) AND underly_status <> '';

-- function 215665
-- Source groups: with action 1 those of a finance type, otherwise those that quote a security and term.
SELECT vexasrcgroup_id, vexasrcgroup_name, vexasrc_prop FROM source_group
WHERE :finance_type IN ('', finance_type) AND (:action_in = 1 OR vexasrcgroup_id IN (
    SELECT vexasrcgroup_id FROM bid_quote
    WHERE :stock_code IN ('', stock_code) AND :exchange_type IN ('', exchange_type)
        AND :vexa_term IN ('', 0, vexa_term)))
ORDER BY vexasrcgroup_id;

-- function 215651
-- Guidance quotes for bids.
SELECT '0' AS vexaapply_mode, q.*, stock_name, vexasrcgroup_name
FROM bid_quote q JOIN security USING (stock_code, exchange_type) JOIN source_group USING (vexasrcgroup_id)
WHERE :vexasrcgroup_id IN ('', vexasrcgroup_id) AND :stock_code IN ('', stock_code)
    AND :exchange_type IN ('', exchange_type) AND :vexa_term IN ('', 0, vexa_term)
ORDER BY quote_no;

-- function 215659
-- The levels of a quote, the best first.
SELECT vexaapply_rate, entrust_amount FROM bid_level JOIN bid_quote USING (quote_no)
WHERE :vexasrcgroup_id IN ('', vexasrcgroup_id) AND :stock_code IN ('', stock_code)
    AND :exchange_type IN ('', exchange_type) AND :vexa_term IN ('', 0, vexa_term)
ORDER BY quote_no, level;

-- function 215650 156334
-- Negotiated rates and refinancing rates. All clients get the same.
SELECT r.*, ifnull(stock_name, '') AS stock_name, company_no, :fund_account AS fund_account,
    ifnull((SELECT client_id FROM account WHERE fund_account = :fund_account), '') AS client_id,
    iif(finance_type = '1', 50000, 0) AS enable_slo_amount_t0,
    iif(finance_type = '1', 120000, 0) AS enable_slo_amount_t3
FROM rate r LEFT JOIN security USING (stock_code, exchange_type), system_arg
WHERE vexaapply_mode = iif(:function = 215650, '1', '2') AND :finance_type IN ('', finance_type)
    AND (stock_code = '!' OR :stock_code IN ('', stock_code) AND :exchange_type IN ('', exchange_type))
    AND :vexa_term IN ('', 0, vexa_term)
ORDER BY r.rowid;

-- function 156283
-- The unit and the limits of one kind of application.
SELECT * FROM quota_param WHERE refquota_type = :refquota_type;

-- function 156257
-- The limits of term and rate for refinancing STAR Market stocks.
SELECT * FROM market_param;

-- function 215656 215657
-- A client's quota of funds and of securities.
SELECT high_balance, high_amount, high_balance AS enable_bail_balance, high_balance AS fin_enable_quota,
    high_balance AS slo_enable_quota, high_balance AS assure_borrow_balance, high_amount AS assure_borrow_amount,
    high_balance AS quota_borrow_balance, high_amount AS quota_borrow_amount, high_balance AS credit_quota,
    0.0 AS his_used_balance, 0.0 AS curr_used_balance, 0.0 AS crdt_used_quota, 1.0 AS fin_ratio, 1.0 AS slo_ratio,
    high_balance AS day_upper_rpt_quota, 0.0 AS day_borrow_balance, 0.0 AS transmit_amount, 0.0 AS entrust_balance,
    0.0 AS entrust_amount
FROM account WHERE fund_account = :fund_account AND :client_id IN ('', client_id);

-- function 215660
-- The most that the platform lends for one application.
SELECT high_balance, high_amount, day_upper_rpt_quota, high_balance AS enable_balance, high_amount AS enable_amount,
    high_balance AS ref_value, 0.0 AS refused_value, high_balance AS refenable_value, high_balance AS credit_quota,
    0.0 AS crdt_used_quota, high_balance AS enable_quota, 0.0 AS entrust_balance, 0.0 AS entrust_amount,
    0.0 AS asset_price, 0.2 AS min_refscale_ratio
FROM platform_quota;
