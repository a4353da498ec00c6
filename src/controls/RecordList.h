#pragma once

#include <memory>
#include <vector>

namespace vexa {

/// Records that stay valid for as long as any list holds them.
template <class Record>
using TRecordList = std::vector<std::shared_ptr<Record>>;

}  // namespace vexa
