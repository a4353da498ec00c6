-- Cash compacts, their returns and extensions, and the refinancing compacts behind them.

-- function 215850
-- Cash compacts by criteria, or those that stand on one refinancing compact.
SELECT cashcompact_id, 'SQ' || cashcompact_id AS vexaapply_id, vexasrcgroup_id,
    ifnull(vexasrcgroup_name, '') AS vexasrcgroup_name, vexacomgroup_id, fund_account, client_id, stock_account,
    c.finance_type, exchange_type, stock_code, stock_type, compact_balance, return_balance, compact_amount,
    return_amount, compact_interest, vexaoccuped_rate, vexa_term, create_date, valid_date,
    valid_date AS interest_end_date, create_date AS last_interest_date, date_clear, combination_status,
    '0' AS vexacompact_type,
    CASE WHEN date_clear THEN '2' WHEN return_amount + return_balance THEN '1' ELSE '0' END AS vexacompact_status,
    iif(c.finance_type = '1', extending, 0.0) AS entrust_amount2, 0.01 AS vexapreend_rate, 0.0005 AS fine_rate,
    0.0 AS repaid_interest, 0.0 AS occuped_integral, 0.0 AS fine_integral, 0.0 AS real_buy_amount, 0 AS postpone_times
FROM compact_state c LEFT JOIN source_group USING (vexasrcgroup_id)
WHERE :cashcompact_id IN ('', cashcompact_id) AND :fund_account IN ('', fund_account)
    AND :finance_type IN ('', c.finance_type) AND :exchange_type IN ('', exchange_type)
    AND :stock_code IN ('', stock_code) AND :vexasrcgroup_id IN ('', vexasrcgroup_id)
    AND :vexacomgroup_id IN ('', vexacomgroup_id) AND :valid_date IN ('', 0, valid_date)
    AND :compact_id IN ('', compact_id)
ORDER BY cashcompact_id;

-- function 215853
-- The refinancing compacts behind a cash compact.
SELECT r.*, c.fund_account, c.client_id, c.stock_account, c.stock_type, branch_no, company_no, '0' AS refcompact_type,
    '0' AS refcompact_status, '' AS orig_compact_id, 'ZJ' || compact_id AS csfc_compact_id, '' AS orig_csfccompact_id,
    0.0 AS return_amount, 0.0 AS return_balance, 0.0 AS refconfirm_amount, 0.0 AS refconfirm_balance,
    0 AS refconfirm_term, 0.0 AS refconfirm_rate, '' AS cbpconfer_id, 0 AS postpone_times, 0 AS sum_postpone_days,
    '0' AS postpone_status, '0' AS preend_status
FROM ref_compact r JOIN compact_state c USING (compact_id) JOIN client USING (client_id), system_arg
WHERE cashcompact_id = :cashcompact_id;

-- function 215663
-- Returns one compact of a batch. The answer's row says what was asked and, in the "_t" fields, what was transferred.
SELECT error_no, error_info, :cashcompact_id AS cashcompact_id, :occur_amount + 0.0 AS occur_amount,
    0.0 AS occur_amount_t, :occur_balance + 0.0 AS occur_balance, 0.0 AS occur_balance_t
FROM refusal WHERE reason = ifnull(
    (SELECT CASE
        WHEN locked THEN 'compact locked'
        WHEN iif(finance_type = '1', :occur_amount, :occur_balance) + 0 <= 0 THEN 'bad quantity'
        WHEN iif(finance_type = '1', :occur_amount, :occur_balance) + 0 > unreturned THEN 'more than unreturned'
        ELSE ''
    END FROM compact_state WHERE cashcompact_id = :cashcompact_id AND fund_account = :fund_account AND NOT date_clear),
    'no compact');

INSERT INTO compact_return
SELECT NULL, cashcompact_id, :occur_amount + 0, iif(finance_type = '1', min(:occur_amount + 0, most), 0),
    :occur_balance + 0, iif(finance_type = '1', 0, min(:occur_balance + 0, most))
FROM (SELECT *, iif(return_limit, return_limit, unreturned) AS most FROM compact_state)
WHERE cashcompact_id = :cashcompact_id;

UPDATE cash_compact
SET return_amount = return_amount + occur_amount_t, return_balance = round(return_balance + occur_balance_t, 2)
FROM compact_return WHERE serial_no = last_insert_rowid() AND cash_compact.cashcompact_id = :cashcompact_id;

UPDATE cash_compact SET date_clear = (SELECT init_date FROM system_arg)
WHERE cashcompact_id = :cashcompact_id
    AND (SELECT unreturned FROM compact_state WHERE cashcompact_id = :cashcompact_id) = 0;

SELECT 0 AS error_no, '' AS error_info, cashcompact_id, occur_amount, occur_amount_t, occur_balance, occur_balance_t
FROM compact_return WHERE serial_no = last_insert_rowid();

-- function 215662
-- Applies for the extension of one compact of a batch. Without a quantity it is for all that can still be extended,
-- and without a rate at the compact's own.
SELECT error_no, error_info, :cashcompact_id AS cashcompact_id FROM refusal WHERE reason = ifnull(
    (SELECT CASE
        WHEN locked THEN 'compact locked'
        WHEN :delay_date + 0 NOT BETWEEN 1 AND 182 THEN 'bad term'
        WHEN extending >= unreturned THEN 'more than extendable'
        WHEN finance_type = '1' AND :entrust_amount + extending > unreturned THEN 'more than extendable'
        ELSE ''
    END FROM compact_state
    WHERE cashcompact_id = :cashcompact_id AND :fund_account IN ('', fund_account) AND NOT date_clear),
    'no compact');

INSERT INTO application (vexaapply_mode, init_date, cashcompact_id, fund_account, client_id, stock_account,
    finance_type, stock_code, exchange_type, stock_type, vexasrcgroup_id, vexacomgroup_id, vexa_term, entrust_amount,
    entrust_balance, vexaapply_rate, postpone_end_date)
SELECT '3', init_date, cashcompact_id, fund_account, client_id, stock_account,
    finance_type, stock_code, exchange_type, stock_type, vexasrcgroup_id, vexacomgroup_id, :delay_date,
    iif(finance_type = '1', iif(:entrust_amount + 0 > 0, :entrust_amount, unreturned - extending), 0),
    iif(finance_type = '1', 0, unreturned - extending),
    iif(:vexaapply_rate + 0 > 0, :vexaapply_rate, vexaoccuped_rate),
    strftime('%Y%m%d', printf('%d-%02d-%02d', valid_date / 10000, valid_date / 100 % 100, valid_date % 100),
        printf('+%d days', :delay_date))
FROM compact_state, system_arg WHERE cashcompact_id = :cashcompact_id;

SELECT 0 AS error_no, '' AS error_info, :cashcompact_id AS cashcompact_id;
