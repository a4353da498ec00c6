-- Who may serve whom, and the proofs of a client's identity.

-- function 110103
-- A branch and its zone.
SELECT * FROM branch WHERE branch_no = :branch_no;

-- function 120031
-- A function's business type.
SELECT func_busi_type FROM business_function WHERE function_id = :function_id_b;

-- function 120150
-- The functions that are not open to cross-branch service.
SELECT function_id, function_name FROM business_function WHERE NOT cross_branch;

-- function 120038
-- An operator's rights.
SELECT operator_rights FROM operator WHERE operator_no = :user_id;

-- function 120054
-- The functions that an operator may run for a branch.
SELECT function_id FROM menu_right WHERE operator_no = :user_id AND branch_no = :branch_no;

-- function 143322
-- The agreements that a client has signed.
SELECT agree_type FROM agreement WHERE client_id = :client_id;

-- function 120000
-- Checks a client's password.
SELECT error_no, error_info FROM refusal WHERE reason = 'wrong password' AND NOT :password_ok;

-- function 143053
-- Records an ID card that was read.
INSERT INTO card_upload VALUES (NULL, :operator_no, :client_id, :client_name, :client_gender, :id_nation, :id_no,
    :id_begindate, :id_enddate, :birthday, :id_address, :issued_depart);

-- function 120068
-- Records that an operator confirmed a client's identity.
INSERT INTO operation_log VALUES (NULL, :operator_no, :branch_no, :client_id, :business_flag, :op_remark);

SELECT last_insert_rowid() AS log_serial_no;

-- function 703034 493012
-- A client's archived images.
SELECT client_id, image_no, branch_no, '' AS efile_dir, file_path, '' AS file_md5, '0' AS image_set, '1' AS up_flag,
    '0' AS password_flag
FROM archive_image WHERE client_id = :client_id AND listed_by = :function;

-- function 703067
-- Records a captured image, which takes the place of an earlier one.
REPLACE INTO archive_image (client_id, image_no, branch_no, file_path, scanimage_id)
VALUES (:client_id, :image_no, :branch_no, :client_id || '_' || :image_no || '.jpg', :scanimage_id);
