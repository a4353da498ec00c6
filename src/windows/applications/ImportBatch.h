#pragma once

#include "catalogue/ApplyRecords.h"
#include "frame/BusiForm.h"

namespace vexa {

/// What differs between the batches of the two windows.
struct TBatchFormat;

extern const TBatchFormat kBidBatch;
extern const TBatchFormat kNegoBatch;

/// Files the rows with function 215664. Gives one line for each application that the back office refused, or whose
/// request failed.
QStringList SubmitImportedRows(TBusiForm& form, const TBatchFormat& format, const TVexaPreApplyList& rows);

}  // namespace vexa
