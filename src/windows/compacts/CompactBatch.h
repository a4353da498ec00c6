#pragma once

#include "catalogue/CashInfo.h"
#include "windows/compacts/ImportInfo.h"

// Each files the compacts a group at a time, and adds the outcome to `results`. True when no request failed.

namespace vexa {

/// What is entered once for all the compacts of an extension.
struct TPostponeTerms {
    bool Imported = false;  ///< each compact brings its own days
    int Days = 0;
    double Rate = 0;    ///< 0 for the compact's own
    double Amount = 0;  ///< 0 when no quantity is named
};

bool SubmitReturnRows(TBusiForm& form, const TVexaCashCompactList& compacts, TResultLists& results);
bool SubmitPostponeRows(TBusiForm& form, const TVexaCashCompactList& compacts, const TPostponeTerms& terms,
                        TResultLists& results);

}  // namespace vexa
