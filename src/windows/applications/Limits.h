#pragma once

#include "catalogue/VexaApply.h"
#include "windows/applications/Rules.h"

// The limits of a refinancing application, as the entry panel and the import both ask the back office for them.

namespace vexa {

/// Empty when there are none, or they cannot be read.
std::optional<TMarketParams> QueryMarketParams(TBusiForm& form, int initDate);

/// The most that the application's client may apply for, under the quota parameters that `vexaApply` holds; empty
/// when a query fails, which has shown why.
std::optional<double> GetMaxApplicable(TVexaApply& vexaApply, const TVexaPreApply& apply);

}  // namespace vexa
