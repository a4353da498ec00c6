#include "platform/Paths.h"
#include "platform/workbook/Workbook.h"
#include "support/Testing.h"
#include "support/Workbooks.h"

namespace vexa::test {
namespace {

TEST(Worksheet, ACellReadsAsTextIntegerOrNumberOrDoesNotConvert) {
    const std::nullopt_t none = std::nullopt;
    const struct {
        QVariant Cell;
        QString Text;
        std::optional<int> Integer;
        std::optional<double> Number;
    } cases[] = {
        {10000001, "10000001", 10000001, 10000001},
        {1e7, "10000000", 10000000, 1e7},
        {1234567890123456LL, "1234567890123456", none, 1234567890123456},
        {-0.0865, "-0.0865", none, -0.0865},
        {0.07 * 100, "7", 7, 0.07 * 100},
        {"000001", "000001", 1, 1},
        {" 14.0 ", " 14.0 ", 14, 14},
        {"<十四>", "<十四>", none, none},
        {{}, "", 0, 0},
        {" ", " ", 0, 0},
    };
    std::vector<QVariantList> rows;
    for (const auto& c : cases) rows.push_back({{}, c.Cell});
    WriteWorkbook(HostDir() + "申请.xls", rows);  // the suffix does not decide

    const TWorksheet sheet = ReadFirstWorksheet(HostDir() + "申请.xls");
    const auto converted = [&](auto read, int row) -> std::optional<double> {
        try {
            return (sheet.*read)(row, 2);
        } catch (const EConvertError&) {
            return std::nullopt;
        }
    };
    int row = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(sheet.Text(++row, 2), c.Text);
        EXPECT_EQ(converted(&TWorksheet::Integer, row), c.Integer) << c.Text;
        EXPECT_EQ(converted(&TWorksheet::Number, row), c.Number) << c.Text;
    }
}

}  // namespace
}  // namespace vexa::test
