-- System arguments, configuration and review.

-- function 110002 156201
-- The system arguments, with the business date.
SELECT :op_branch_no + 0 AS branch_no, company_no, company_name, :operator_no AS user_id,
    ifnull((SELECT branch_name FROM branch WHERE branch_no = :op_branch_no), '') AS branch_name, init_date,
    '1' AS sys_status, '演示后台' AS system_name
FROM system_arg;

-- function 110006
-- One configuration value, the same for all branches.
SELECT 0 AS branch_no, * FROM config WHERE config_no = :config_no;

-- function 110131
-- The system node of a subsystem.
SELECT sysnode_id, sysnode_version FROM system_arg;

-- function 121000
-- Submits an operation for review. A function without a rule passes.
SELECT 120182 AS error_no, '本操作需要复核[audit_level=1]' AS error_info
FROM review_rule WHERE function_id = :function_id AND road = 'trial' AND :audit_check <> '1';

-- An approval counts once, and only for the submission that came last.
UPDATE review_process SET status = 'passed'
WHERE :audit_action = '2' AND status = 'approved' AND process_id = (
    SELECT max(process_id) FROM review_process
    WHERE function_id = :function_id AND operator_no = :operator_no AND fund_account = :fund_account);

INSERT INTO review_process (function_id, operator_no, fund_account)
SELECT function_id, :operator_no, :fund_account
FROM review_rule WHERE function_id = :function_id AND road = 'counter' AND changes() = 0;

SELECT 120183 AS error_no,
    printf('本操作需要临柜复核[process_id=%d,audit_operator_no=%s]', last_insert_rowid(), audit_operator_no) AS error_info
FROM review_rule WHERE function_id = :function_id AND changes() > 0;

-- function 121042
-- A second operator approves at the desk.
SELECT error_no, error_info FROM refusal LEFT JOIN review_process ON process_id = :process_id WHERE reason = CASE
    WHEN process_id IS NULL OR status = 'passed' THEN 'no review'
    WHEN operator_no = :audit_operator_no THEN 'own review'
    WHEN NOT :password_ok THEN 'wrong reviewer'
END;

UPDATE review_process SET status = 'approved', audit_operator_no = :audit_operator_no WHERE process_id = :process_id;
