#pragma once

#include "frame/BusiForm.h"

namespace vexa {

enum class TDirectResult { Succeeded, Refused, NotSent, NoReply, Unreadable };

/// Sends a request past the request path: it waits once, pumps no messages and shows nothing. The envelope keeps the
/// branch and system node that it has. After Succeeded and Refused the window's answer can be read.
TDirectResult CallDirectly(TBusiForm& form, int functionId, const TFields& fields, int sendTimeout, int wait);

}  // namespace vexa
