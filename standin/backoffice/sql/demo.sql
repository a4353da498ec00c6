-- Every name and number here is invented. Keep docs/demo-data.md in step.

-- The system

INSERT INTO system_arg VALUES (20260105, 1, '示例证券', 2, '0');

-- The width of an account number, and the longest password of a reviewer and of a client.
INSERT INTO config (config_no, int_config) VALUES (1129, 8), (1334, 8), (1335, 8);
-- The name of the cross-branch service, and the terms on offer.
INSERT INTO config (config_no, str_config) VALUES (1400, 'Pelmora'), (21005, '7,14,28,91,182');
-- Switches: the right alone decides, card and password both, agreement required, terms are typed, maximum is checked.
INSERT INTO config (config_no, char_config) VALUES (1402, '0'), (1403, '0'), (1405, '0'), (21030, '0'), (21038, '1');

INSERT INTO refusal VALUES
    (201, 'no account', '资产账户不存在'),
    (202, 'account not normal', '客户或资产账户状态不正常'),
    (203, 'no credit account', '该资产账户不是信用账户'),
    (204, 'batch barred', '该资产账户未开通批量申请'),
    (205, 'wrong password', '客户密码错误'),
    (301, 'no security', '证券代码不存在'),
    (401, 'bad kind', '申请方式或金融类别不合法'),
    (402, 'bad term', '期限天数应在1至182之间'),
    (403, 'bad quantity', '数量或金额必须大于0'),
    (404, 'bad rate', '申请利率必须大于0'),
    (405, 'no application', '申请不存在'),
    (406, 'not withdrawable', '该申请的状态不允许撤销'),
    (501, 'no compact', '合约不存在或已了结'),
    (502, 'compact locked', '合约已冻结'),
    (503, 'more than unreturned', '超过未归还的数量或金额'),
    (504, 'more than extendable', '超过可展期的数量或金额'),
    (601, 'no review', '复核流程不存在或已结束'),
    (602, 'own review', '复核柜员不能是操作员本人'),
    (603, 'wrong reviewer', '复核柜员或密码错误');

INSERT INTO branch VALUES (8, '示例路营业部', 1), (9, '样本街营业部', 1), (12, '虚构巷营业部', 1), (15, '远方镇营业部', 2);

-- 'Z' is the right to serve clients of other branches.
INSERT INTO operator VALUES ('1001', 'Z'), ('1002', '');
INSERT INTO business_function VALUES (216704, 'Lumadex申请', '0', 1);
INSERT INTO menu_right VALUES ('1001', 8, 216704), ('1001', 9, 216704);

INSERT INTO password VALUES
    ('1002', 'review', '396071727ca9', '6cb0ea4ed5fb7a8f2453d2a2eaa58b5a93ca1d3aae28b97a7d8622066cd78a1b'),
    ('1090000001', '2', '0b4e7c8a4f73', 'e7f91db7ffc25eee7905c603f71680335eaad6d11f83c7771499b515697d1674'),
    ('1012000001', '2', '9413d61ca91c', '8e3c071a63b18da9dd82a103a4aa68924e08b643f740f4799ddb1836cdc6488c'),
    ('1012000002', '2', 'c9efd1bad98a', 'e890f342411610980c1ac3f62b1c0d453f91df4dbab51dc7547a02f6c2e837fa'),
    ('1012000003', '2', '06a59028035a', 'fcec0e79573b133ffb98f6352622fa7d142db0bc8a7cbac4ff4a05ce4239d1d4'),
    ('1012000004', '2', '2567a508fbb5', 'dbfd5e1ddf284d459f43d3561f95a3dd737befaa55aa973fa92c430643ace3b2'),
    ('1012000005', '2', '63d2003857e5', '3de216ef3473ad4bd6960d12980ec835118cb650552b3f499be47e8b557c0e7a'),
    ('1012000006', '2', 'ec4747ec1c5e', 'ceef937d23ce1d65bea45abc775091d4fa019521d4a3d70472f2e5535bf6ba4e'),
    ('1012000007', '2', '05ed4615e35f', '0ac454471e4f6c499960aa8eb39c4c1b3f029a3a7ff64a8c7c271169062c9e09'),
    ('1012000008', '2', 'f367cb08b57e', '93aa8dc0dced5e0990bb38c30fb631983479ce44a32a488ec128063939f7657f'),
    ('1012000009', '2', 'c8c94dbc5033', 'c772016e1c4ced5da5bdec85f5d6eba228aa7668226a1b7d472fb8ad730a34d5');

INSERT INTO review_rule VALUES (215654, 'counter', '1002'), (215653, 'trial', '');

-- Clients. Every other number of a client is made from the first fund account.

INSERT INTO client (client_id, branch_no, client_name, id_no, birthday) VALUES
    ('1080000001', 8, '张示例', '990000198001010119', 19800101),
    ('1080000003', 8, '李双户', '990000198003030113', 19800303),
    ('1080000004', 8, '王公告', '990000198004040110', 19800404),
    ('1080000005', 8, '赵冻结', '990000198005050118', 19800505),
    ('1080000006', 8, '钱销户', '990000198006060115', 19800606),
    ('1080000007', 8, '孙普通', '990000198007070112', 19800707),
    ('1080000008', 8, '周限批', '99000019800808011X', 19800808),
    ('1080000009', 8, '吴无户', '990000198009090117', 19800909),
    ('1090000001', 9, '郑邻部', '990000198501010115', 19850101),
    ('1012000001', 12, '冯通办', '990000199001010113', 19900101),
    ('1012000002', 12, '陈扫描', '990000199002020110', 19900202),
    ('1012000003', 12, '褚无照', '990000199003030118', 19900303),
    ('1012000007', 12, '卫未签', '990000199007070117', 19900707),
    ('1012000008', 12, '蒋禁办', '990000199008080114', 19900808),
    ('1015000001', 15, '韩远区', '99000019950101011X', 19950101);

INSERT INTO client (client_id, branch_no, client_name, organ_flag, id_kind, id_no, organ_code, business_licence) VALUES
    ('1080000002', 8, '样例投资', '1', '2', 'YYZZ0002', 'ZZJG0002', 'YYZZ0002'),
    ('1012000004', 12, '虚构实业', '1', 'P', 'ZZJG0004', 'ZZJG0004', ''),
    ('1012000005', 12, '虚构商贸', '1', '2', 'YYZZ0005', 'ZZJG0005', 'YYZZ0005'),
    ('1012000006', 12, '虚构研究院', '1', 'T', 'SYFR0006', '', ''),
    ('1012000009', 12, '沈护照', '0', '1', 'HZ000009', '', '');

UPDATE client SET full_name = client_name || iif(id_kind IN ('2', 'P'), '有限公司', '');
UPDATE client SET client_status = '3' WHERE client_id = '1080000006';

INSERT INTO account (fund_account, client_id) SELECT substr(client_id, 3), client_id FROM client;
INSERT INTO account (fund_account, client_id, main_flag) VALUES ('80000013', '1080000003', '0');
UPDATE account SET fund_card = '66' || fund_account, bank_card = '62000000' || fund_account;
UPDATE account SET high_balance = 20000000, high_amount = 30000 WHERE fund_account = '80000002';
UPDATE account SET fundacct_status = '1' WHERE fund_account = '80000005';
UPDATE account SET asset_prop = '0' WHERE fund_account = '80000007';
UPDATE account SET batch_barred = 1 WHERE fund_account = '80000008';
UPDATE account SET restriction = 'Z' WHERE fund_account = '12000008';

INSERT INTO holder (stock_account, fund_account, exchange_type)
    SELECT column1 || fund_account, fund_account, column2 FROM account, (VALUES ('A0', '1'), ('00', '2'))
    WHERE fund_account <> '80000009';

INSERT INTO notice VALUES ('1080000004', '1', '请提醒客户更新联系电话。'), ('1080000004', '2', '');

INSERT INTO agreement SELECT client_id, 't' FROM client WHERE client_id <> '1012000007';

INSERT INTO deputy VALUES
    ('80000001', '代理甲', '0', '990000197001010114', '12', '0', 20301231, '000-00000001'),
    ('80000001', '代理乙', '0', '990000197002020111', '3', '0', 0, '000-00000002');

-- Head photos: image 80 of an individual, 81 of an organisation.
INSERT INTO archive_image (client_id, image_no, branch_no, file_path)
    SELECT client_id, column2, branch_no, client_id || '_' || column2 || column3
    FROM (VALUES
        ('1080000001', '80', '.jpg'), ('1012000001', '80', '.jpg'), ('1012000002', '80', '.tif'),
        ('1012000004', '81', '.jpg'), ('1012000005', '81', '.jpg'), ('1012000006', '81', '.jpg'),
        ('1012000007', '80', '.jpg'), ('1012000009', '80', '.jpg'))
    JOIN client ON client_id = column1;

-- The market

INSERT INTO security VALUES
    ('600001', '1', '示例银行', 'SLYH', '0', 10.5, '0', '0'),
    ('600002', '1', '示例能源', 'SLNY', '0', 6.2, '0', '0'),
    ('000003', '2', '样本科技', 'YBKJ', '0', 25.8, '0', '0'),
    ('600004', '1', '停牌示例', 'TPSL', '0', 4.1, '1', '0'),
    ('600005', '1', '退市示例', 'TSSL', '0', 1.3, '2', '0'),
    ('600006', '1', '暂停标的', 'ZTBD', '0', 8.8, '0', '1'),
    ('600007', '1', '并非标的', 'BFBD', '0', 12.0, '0', ''),
    ('000008', '1', '同码沪股', 'TMHG', '0', 3.5, '0', '0'),
    ('000008', '2', '同码深股', 'TMSG', '0', 15.6, '0', '0'),
    ('688001', '1', '示例芯片', 'SLXP', 'e', 88.0, '0', '0');

INSERT INTO source_group VALUES ('G01', '自有券源', '1', '1'), ('G02', '约定券源', '1', '6'), ('G03', '自有资金', '0', '1');

INSERT INTO bid_quote VALUES
    (1, 'G01', '600001', '1', 14, 0.0865, 0.08, 0.02, 100000, '券源充足'),
    (2, 'G01', '600001', '1', 28, 0.088, 0.082, 0.021, 200000, ''),
    (3, 'G02', '600001', '1', 14, 0.087, 0.081, 0.022, 50000, ''),
    (4, 'G01', '600002', '1', 7, 0.075, 0.07, 0.015, 300000, ''),
    (5, 'G01', '000003', '2', 28, 0.092, 0.085, 0.025, 80000, ''),
    (6, 'G02', '000008', '2', 91, 0.095, 0.09, 0.03, 60000, '只有两档');

INSERT INTO bid_level
    SELECT quote_no, column1, round(vexaoccuped_rate + 0.001 * (5 - column1), 4), grant_amount * (6 - column1) / 10
    FROM bid_quote, (VALUES (1), (2), (3), (4), (5))
    WHERE quote_no <> 6 OR column1 <= 2;

INSERT INTO rate VALUES
    ('1', '0', 'G03', '', '', 7, 0.061, 0.056, 0.011, ''),
    ('1', '0', 'G03', '', '', 14, 0.062, 0.057, 0.012, ''),
    ('1', '0', 'G03', '', '', 28, 0.063, 0.058, 0.013, ''),
    ('1', '1', 'G01', '600001', '1', 14, 0.084, 0.079, 0.019, ''),
    ('1', '1', 'G02', '600001', '1', 28, 0.085, 0.078, 0.018, ''),
    ('1', '1', 'G01', '000003', '2', 28, 0.09, 0.083, 0.023, ''),
    ('1', '1', 'G01', '688001', '1', 14, 0.1, 0.095, 0.035, '科创板'),
    ('1', '1', 'G01', '!', '!', 91, 0.098, 0.093, 0.033, '任意证券'),
    ('2', '0', '', '', '', 7, 0.051, 0.046, 0.006, ''),
    ('2', '0', '', '', '', 14, 0.052, 0.047, 0.007, ''),
    ('2', '0', '', '', '', 28, 0.053, 0.048, 0.008, ''),
    ('2', '0', '', '', '', 91, 0.054, 0.049, 0.009, ''),
    ('2', '1', '', '600001', '1', 14, 0.072, 0.067, 0.016, ''),
    ('2', '1', '', '600001', '1', 28, 0.073, 0.068, 0.017, ''),
    ('2', '1', '', '000003', '2', 14, 0.074, 0.069, 0.014, ''),
    ('2', '1', '', '688001', '1', 14, 0.077, 0.071, 0.024, '科创板'),
    ('2', '1', '', '!', '!', 182, 0.089, 0.086, 0.026, '任意证券');

INSERT INTO quota_param VALUES
    ('e', 100, 1000, 1000000, 10000000),
    ('f', 10000, 100000, 50000000, 500000000),
    ('h', 10000, 100000, 100000000, 500000000),
    ('g', 100, 1000, 1000000, 10000000),
    ('i', 100, 1000, 800000, 10000000),
    ('l', 100, 1000, 500000, 10000000),
    ('m', 100, 1000, 400000, 10000000);

INSERT INTO platform_quota VALUES (8000000, 50000, 500000000);

INSERT INTO market_param VALUES (7, 182, 0.015, 0.12, 0.01);

-- Applications and compacts

INSERT INTO application (vexaapply_mode, vexaapply_status, fund_account, client_id, stock_account, finance_type,
    stock_code, exchange_type, stock_type, vexasrcgroup_id, vexa_term, entrust_amount, entrust_balance, vexaapply_rate)
VALUES
    ('0', '0', '80000002', '1080000002', 'A080000002', '1', '600001', '1', '0', 'G01', 14, 5000, 0, 0.087),
    ('1', '0', '80000002', '1080000002', '', '0', '', '', '', 'G03', 28, 0, 2000000, 0.063),
    ('2', '1', '80000002', '1080000002', '0080000002', '1', '000003', '2', '0', '', 14, 20000, 0, 0.074),
    ('0', '2', '80000002', '1080000002', 'A080000002', '1', '600002', '1', '0', 'G01', 7, 3000, 0, 0.076);

INSERT INTO cash_compact (cashcompact_id, fund_account, finance_type, stock_code, exchange_type, vexasrcgroup_id,
    vexacomgroup_id, compact_amount, return_amount, compact_balance, return_balance, vexaoccuped_rate, compact_interest,
    compact_id)
VALUES
    ('HY0001', '80000001', '0', '', '', 'G03', 'ZH01', 0, 0, 1000000, 200000, 0.063, 2450, 'JR0001'),
    ('HY0002', '80000001', '1', '600001', '1', 'G01', 'ZH01', 10000, 2000, 0, 0, 0.088, 359.33, 'JR0002'),
    ('HY0003', '80000001', '1', '000003', '2', 'G01', 'ZH02', 5000, 0, 0, 0, 0.092, 461.53, ''),
    ('HY0004', '80000001', '1', '600001', '1', 'G02', 'ZH02', 8000, 0, 0, 0, 0.085, 277.67, 'JR0002'),
    ('HY0005', '80000002', '0', '', '', 'G03', 'ZH03', 0, 0, 12345678.9, 0, 0.063, 30246.91, 'JR0001'),
    ('HY0006', '80000002', '1', '688001', '1', 'G01', 'ZH04', 6000, 0, 0, 0, 0.1, 2053.33, ''),
    ('HY0007', '80000002', '1', '600002', '1', 'G01', 'ZH05', 3000, 3000, 0, 0, 0.075, 27.13, '');

UPDATE cash_compact SET locked = 1 WHERE cashcompact_id = 'HY0003';
UPDATE cash_compact SET return_limit = 3000 WHERE cashcompact_id = 'HY0004';
UPDATE cash_compact SET vexa_term = 91, valid_date = 20260323 WHERE cashcompact_id = 'HY0005';
UPDATE cash_compact SET combination_status = '1' WHERE cashcompact_id = 'HY0006';
UPDATE cash_compact SET date_clear = 20251229 WHERE cashcompact_id = 'HY0007';

INSERT INTO ref_compact (compact_id, ref_type, stock_code, exchange_type, compact_amount, compact_balance, refbase_rate,
    ref_term, valid_date)
VALUES
    ('JR0001', '0', '', '', 0, 20000000, 0.035, 91, 20260323),
    ('JR0002', '1', '600001', '1', 50000, 0, 0.04, 28, 20260119);
