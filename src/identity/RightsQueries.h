#pragma once

#include <optional>

#include "frame/BusiForm.h"

// What the identity check asks before an operator may serve a client of another branch. A failed request is shown to
// the operator and grants nothing.

namespace vexa {

bool IsCrossBranchFunction(const TBusiForm& form, int functionId);

/// A blank for a function without a type; nothing when the request failed or the answer has no row.
std::optional<QChar> GetFuncBusiType(TBusiForm& form, int functionId);

/// Whether the operator may run the function for the window's client: asked as of the client's branch, and as of the
/// operator's own.
bool HasMenuRight(TBusiForm& form, int menuId, int functionId);
bool HasBranchMenuRight(TBusiForm& form, int menuId, int functionId);

/// Whether the operator's branch and the client's lie in one zone; nothing when a request failed or its answer has no
/// row, which tells nothing of the zones.
std::optional<bool> IsSameZone(TBusiForm& form, int clientBranch);

bool HasCrossBranchRight(TBusiForm& form, int branchNo);

/// Asks the operator whether to go on when the service does not cover all functions of the menu.
bool CheckMenuFunctions(TBusiForm& form, const QString& serviceName);

/// A client who has not signed the service agreement is refused when it is `required`; otherwise the operator decides.
bool CheckTransBranchAgreement(TBusiForm& form, const QString& clientId, bool required);

bool IsClientForbidden(const QString& restriction);

}  // namespace vexa
