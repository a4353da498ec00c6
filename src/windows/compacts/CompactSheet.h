#pragma once

#include "catalogue/CashInfo.h"
#include "controls/TableModel.h"
#include "platform/workbook/Workbook.h"

namespace vexa {

/// A sheet's column, found by its title, and the field that it fills.
struct TCompactSheetColumn {
    const char* Title;
    std::variant<QString TVexaCashCompact::*, QChar TVexaCashCompact::*, int TVexaCashCompact::*,
                 double TVexaCashCompact::*>
        Field;
};

/// One kind of sheet that lists compacts.
struct TCompactSheet {
    TFileDialog FileDialog;
    QString Question;  ///< follows the file's name
    std::vector<TCompactSheetColumn> Columns;
    bool (*Accepts)(const TVexaCashCompact& row);
    TColumns<TVexaCashCompact> (*ListColumns)(IDictionary* dict);
};

TCompactSheet ReturnSheet();
TCompactSheet PostponeSheet();

struct TImportedCompacts {
    TVexaCashCompactList Accepted;
    int FailCount = 0;
};

/// Reads from the second row on, up to the first row without a record number. A cell that is not of its column's type
/// throws EConvertError.
TImportedCompacts ReadCompactSheet(const TWorksheet& worksheet, const TCompactSheet& sheet);

}  // namespace vexa
