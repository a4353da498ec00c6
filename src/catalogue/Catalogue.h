#pragma once

#include "frame/BusiForm.h"

// The back office's functions with their request layouts. A caller fills the window's field list, runs a function by
// its id and, on a result of 0, reads the window's answer.

namespace vexa {

// Send a platform function or a public function. An id that the group lacks is reported, and gives -1.
int ExecVexaFunc(TBusiForm& form, int functionId, int sysNode, bool showError);
int ExecPubFunc(TBusiForm& form, int functionId, int sysNode, bool showError);

// The same, after the review when `checkAudit` is set; a review that does not end with 0 gives its own result.
int CallVexaFunc(TBusiForm& form, int functionId, bool showError, bool checkAudit = true);
int CallPubFunc(TBusiForm& form, int functionId, bool showError, bool checkAudit = true);

}  // namespace vexa
