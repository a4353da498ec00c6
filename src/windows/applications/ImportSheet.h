#pragma once

#include <span>
#include <variant>

#include "catalogue/ApplyRecords.h"
#include "platform/workbook/Workbook.h"

// The two layouts of an import sheet: titles in row 1, and an application in each row below.

namespace vexa {

/// An application as a sheet gives it, and which of its optional rates the sheet has filled in.
struct TImportRow : TVexaPreApply {
    bool ApplyRateGiven = false;
    bool UsedRateGiven = false;
    bool UnusedRateGiven = false;
};

struct TSheetColumn {
    const char* Title;
    /// A character takes the cell's first.
    std::variant<QString TVexaPreApply::*, QChar TVexaPreApply::*, int TVexaPreApply::*, double TVexaPreApply::*> Field;
    /// An optional column counts only when its title is there.
    bool Optional = false;
    bool TImportRow::*Given = nullptr;
};

using TSheetLayout = std::span<const TSheetColumn>;

extern const TSheetLayout kBidSheet;
extern const TSheetLayout kNegoSheet;

bool HasTitles(const TWorksheet& sheet, TSheetLayout layout);
/// Throws EConvertError for a cell that does not convert.
TImportRow ReadImportRow(const TWorksheet& sheet, TSheetLayout layout, int row);
/// The data ends at a row without account, source group and application mode.
bool IsEndOfData(const TImportRow& row);

}  // namespace vexa
