/*
 * Maps the columns of an import sheet to fields of an application. A layout lists its columns in
 * sheet order, and an entry's position is its column number less one. HasTitles should accept a
 * sheet before ReadImportRow is used, which then picks the conversion of each cell from the type
 * of the field.
 */
#include "windows/applications/ImportSheet.h"

#include "frame/Tools.h"

namespace vexa {
namespace {

using R = TVexaPreApply;

constexpr TSheetColumn kBidColumns[] = {
    {"资产账号", &R::fund_account},   {"来源组编号", &R::vexasrcgroup_id}, {"证券代码", &R::stock_code},
    {"交易类别", &R::exchange_type},  {"期限天数", &R::vexa_term},         {"申请数量", &R::entrust_amount},
    {"申请利率", &R::vexaapply_rate},
};

// The last five columns are optional but keep their places: a title found in another column does
// not count. The three rates also record whether their cell was filled in.
constexpr TSheetColumn kNegoColumns[] = {
    {"资产账号", &R::fund_account},
    {"申请方式", &R::vexaapply_mode},
    {"来源组编号", &R::vexasrcgroup_id},
    {"金融类别", &R::finance_type},
    {"交易类别", &R::exchange_type},
    {"证券代码", &R::stock_code},
    {"期限天数", &R::vexa_term},
    {"申请金额", &R::entrust_balance},
    {"申请数量", &R::entrust_amount},
    {"申请占用利率", &R::vexaapply_rate, true, &TImportRow::ApplyRateGiven},
    {"使用利率", &R::vexaused_rate, true, &TImportRow::UsedRateGiven},
    {"占用未使用利率", &R::vexaunused_rate, true, &TImportRow::UnusedRateGiven},
    {"议价期限类型", &R::nego_term_type, true},
    {"资券组合编号", &R::vexacomgroup_id, true},
};

struct TCellReader {
    const TWorksheet& Sheet;
    int Row;
    int Column;

    // std::visit hands over a typed member pointer, and overload resolution then picks the
    // conversion.
    void ReadInto(QString& text) const { text = Sheet.Text(Row, Column); }
    void ReadInto(QChar& code) const { code = StrToChar(Sheet.Text(Row, Column)); }
    void ReadInto(int& number) const { number = Sheet.Integer(Row, Column); }
    void ReadInto(double& number) const { number = Sheet.Number(Row, Column); }
};

bool HasTitle(const TWorksheet& sheet, TSheetLayout layout, int column) {
    return sheet.Text(1, column).trimmed() == layout[column - 1].Title;
}

}  // namespace

constexpr TSheetLayout kBidSheet = kBidColumns;
constexpr TSheetLayout kNegoSheet = kNegoColumns;

bool HasTitles(const TWorksheet& sheet, TSheetLayout layout) {
    for (int column = 1; column <= std::ssize(layout); ++column) {
        if (!layout[column - 1].Optional && !HasTitle(sheet, layout, column)) return false;
    }
    return true;
}

TImportRow ReadImportRow(const TWorksheet& sheet, TSheetLayout layout, int row) {
    TImportRow record;
    for (int column = 1; column <= std::ssize(layout); ++column) {
        const TSheetColumn& format = layout[column - 1];
        // Only a missing optional title gets here once HasTitles has passed; the field keeps its
        // default.
        if (!HasTitle(sheet, layout, column)) continue;
        std::visit([&](auto field) { TCellReader{sheet, row, column}.ReadInto(record.*field); }, format.Field);
        // Tells a blank rate from a typed 0, which the number alone could not.
        if (format.Given) record.*format.Given = !IsBlank(sheet.Text(row, column));
    }
    if (IsBlank(record.nego_term_type)) record.nego_term_type = '0';
    record.vexacomgroup_id = record.vexacomgroup_id.trimmed();
    return record;
}

// Has to be asked before CheckBidRow, which sets the mode; after that no bid row would look empty.
bool IsEndOfData(const TImportRow& row) {
    return IsBlank(row.fund_account + row.vexasrcgroup_id + row.vexaapply_mode);
}

}  // namespace vexa
