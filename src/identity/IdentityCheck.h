#pragma once

#include "reference/Fund.h"

namespace vexa {

/// Whether the operator may serve the client in the business `functionId`; a client of another branch may have to be
/// verified in a dialog first. The client is the one that `edit` and `fund` have resolved, or without them the holder
/// of `account`, whose `branch` is looked up when it is 0.
bool CheckClientIdentity(TBusiForm& form, TZr08IDEdit* edit, int functionId, TFund* fund, QChar refAcctType,
                         const QString& account, int branch);

/// For a client entered by ID number: uploads the card, if one was read, and hands the client's fund accounts to the
/// edit. True for every other input way.
bool CheckIdCardEditInfo(TBusiForm& form, TZr08IDEdit& edit, TFund& fund);

}  // namespace vexa
