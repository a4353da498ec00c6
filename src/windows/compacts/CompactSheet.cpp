/*
 * Turns a worksheet into compact records for a batch of returns or extensions. ReturnSheet and
 * PostponeSheet describe the two kinds of sheet as data: titles with the fields they fill, a test
 * for a row, and the columns of the list. ReadCompactSheet works from such a description alone. It
 * matches the titles in row 1, fills a new record from each later row, and either keeps the record
 * or counts it as failed.
 */
#include "windows/compacts/CompactSheet.h"

#include <algorithm>
#include <cmath>

#include "frame/Columns.h"
#include "frame/Tools.h"

namespace vexa {
namespace {

using TRow = TVexaCashCompact;

constexpr const char* kRecordNo = "记录条数";
constexpr const char* kDefaultExt = ".xls*;";

bool NamesCompact(const TRow& row) {
    return !IsBlank(row.vexasrcgroup_id) && !IsBlank(row.cashcompact_id);
}

// A quantity or an amount is enough: 100 and 0 pass, 0 and 0 fail. The other columns, such as the
// stock code, are not checked here.
bool AcceptsReturn(const TRow& row) {
    return NamesCompact(row) && !row.operate_type.isEmpty() && !IsBlank(row.fund_account) &&
           (row.occur_amount > 0 || row.occur_balance > 0);
}

// Zero or negative days make the row count as failed.
bool AcceptsPostpone(const TRow& row) {
    return NamesCompact(row) && row.delay_days > 0;
}

// Any code but "0" and "1" gets the error caption, so a mistyped one stands out in the list of
// imported rows.
QString OperateTypeCaption(const TRow& row) {
    return row.operate_type == "0" ? "从核心头寸划出" : row.operate_type == "1" ? "划入核心头寸" : "错误操作类型";
}

TColumns<TRow> ReturnListColumns(IDictionary* dict) {
    return {
        NumberColumn(kRecordNo, &TRow::record_no),
        DictColumn("券商编号", &TRow::company_no, dict, "company_no"),
        {"操作类型", OperateTypeCaption},
        DictColumn("金融类别", &TRow::finance_type, dict, "finance_type"),
        DictColumn("头寸性质", &TRow::cashgroup_prop, dict, "cashgroup_prop"),
        TextColumn("资产账户", &TRow::fund_account),
        DictColumn("交易类别", &TRow::exchange_type, dict, "exchange_type"),
        TextColumn("证券代码", &TRow::stock_code),
        NumberColumn("归还数量", &TRow::occur_amount, "0.00"),
        NumberColumn("归还金额", &TRow::occur_balance, "0.00"),
        TextColumn("来源组编号", &TRow::vexasrcgroup_id),
        TextColumn("专项头寸合约编号", &TRow::cashcompact_id),
    };
}

// Needs no dictionary, but keeps the parameter to fit the ListColumns pointer of TCompactSheet.
TColumns<TRow> PostponeListColumns(IDictionary* /*dict*/) {
    return {
        NumberColumn(kRecordNo, &TRow::record_no),
        TextColumn("来源组编号▲", &TRow::vexasrcgroup_id),
        TextColumn("合约编号", &TRow::cashcompact_id),
        NumberColumn("展期天数", &TRow::delay_days),
    };
}

/// Reads a cell as the type of its field.
struct TCellReader {
    const TWorksheet& Worksheet;
    int Row;
    int Column;
    TRow& Record;

    // std::visit picks the overload by the kind of member pointer that the column holds. A new
    // field type in the variant needs an overload here, or the visit does not compile.
    void operator()(QString TRow::*field) const { Record.*field = Worksheet.Text(Row, Column); }
    void operator()(QChar TRow::*field) const { Record.*field = StrToChar(Worksheet.Text(Row, Column)); }
    void operator()(int TRow::*field) const { Record.*field = Worksheet.Integer(Row, Column); }
    void operator()(double TRow::*field) const { Record.*field = Worksheet.Number(Row, Column); }
};

/// The known columns, by their numbers in the worksheet.
using TFoundColumns = std::map<int, TCompactSheetColumn>;

// Unknown titles are passed over, so a sheet may have extra columns, and those after the first may
// stand in any order. A missing title is not reported; its field just stays unfilled. When a title
// occurs twice, the right-hand column wins: 展期天数 with 30 in column 4 and 60 in column 6 gives 60.
TFoundColumns FindColumns(const TWorksheet& worksheet, const TCompactSheet& sheet) {
    TFoundColumns found;
    for (int number = 1; number <= worksheet.ColumnCount(); ++number) {
        const QString title = worksheet.Text(1, number).trimmed();
        for (const TCompactSheetColumn& column : sheet.Columns) {
            if (title == column.Title) found.emplace(number, column);
        }
    }
    return found;
}

/// Null when the row has no record number; what else it holds is then not looked at.
std::shared_ptr<TRow> ReadRow(const TWorksheet& worksheet, const TFoundColumns& columns, int row) {
    auto record = std::make_shared<TRow>();
    // The map is ordered by column number, so the cells are read from left to right.
    for (const auto& [number, column] : columns) {
        std::visit(TCellReader{worksheet, row, number, *record}, column.Field);
        // Tested after each cell, not once at the end, so that a row below the table stops the
        // reading at its first cell, before text in a number column could throw. It also means
        // that a known title other than 记录条数 in column 1 ends the reading at row 2.
        if (record->record_no == 0) return nullptr;
    }
    return record;
}

}  // namespace

TCompactSheet ReturnSheet() {
    return {.FileDialog = {"请选择批量头寸划拨EXCEL文件...", "Excel files (批量划拨.xls)|*.xls*", kDefaultExt},
            .Question = " 批量归还信息导入?",
            .Columns = {{kRecordNo, &TRow::record_no},
                        {"券商编号", &TRow::company_no},
                        {"操作类型", &TRow::operate_type},
                        {"金融类别", &TRow::finance_type},
                        {"头寸性质", &TRow::cashgroup_prop},
                        {"资产账户", &TRow::fund_account},
                        {"交易类别", &TRow::exchange_type},
                        {"证券代码", &TRow::stock_code},
                        {"归还数量", &TRow::occur_amount},
                        {"归还金额", &TRow::occur_balance},
                        {"来源组编号", &TRow::vexasrcgroup_id},
                        {"专项头寸合约编号", &TRow::cashcompact_id}},
            .Accepts = AcceptsReturn,
            .ListColumns = ReturnListColumns};
}

// The compact's id stands under 合约编号 here, but under 专项头寸合约编号 in a return sheet. A return sheet
// read as an extension therefore leaves cashcompact_id and delay_days unfilled, and its rows are
// counted as failed.
TCompactSheet PostponeSheet() {
    return {.FileDialog = {"请选择批量展期EXCEL文件...", "Excel files (批量展期.xls)|*.xls*", kDefaultExt},
            .Question = " 批量展期信息导入?",
            .Columns = {{kRecordNo, &TRow::record_no},
                        {"来源组编号", &TRow::vexasrcgroup_id},
                        {"合约编号", &TRow::cashcompact_id},
                        {"展期天数", &TRow::delay_days}},
            .Accepts = AcceptsPostpone,
            .ListColumns = PostponeListColumns};
}

TImportedCompacts ReadCompactSheet(const TWorksheet& worksheet, const TCompactSheet& sheet) {
    TImportedCompacts imported;
    const TFoundColumns columns = FindColumns(worksheet, sheet);
    // Gives 0 accepted and 0 failed, without an error, when the first title is not a known one.
    if (!columns.contains(1)) return imported;  // the record number must come first

    for (int row = 2; row <= worksheet.RowCount(); ++row) {
        const auto record = ReadRow(worksheet, columns, row);
        // Ends the sheet rather than skipping a row: with records in rows 2 to 4 and 6 and none in
        // row 5, row 6 is neither imported nor counted as failed.
        if (!record) break;
        if (sheet.Accepts(*record)) {
            // Cuts the fraction without rounding: 1500.75 becomes 1500.
            record->occur_amount = std::trunc(record->occur_amount);
            record->occur_balance = std::trunc(record->occur_balance);
            imported.Accepted.push_back(record);
        } else {
            ++imported.FailCount;
        }
    }
    return imported;
}

}  // namespace vexa
