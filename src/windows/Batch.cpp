/*
 * Sends many rows in groups, one request for each group, and reports failures row by row.
 * SubmitBatch picks the group size from the total row count and calls SubmitGroup for each range.
 * The batch's callbacks pack the rows, read the answers and take the failures.
 */
#include "windows/Batch.h"

#include <algorithm>

#include "frame/WaitQuery.h"

namespace vexa {
namespace {

bool SubmitGroup(TBusiForm& form, const TBatch& batch, size_t begin, size_t end) {
    const TFields header = TOperatorHeader(form.GetCommonInfo(), batch.FunctionId).Standard();
    std::vector<TFields> rows;
    for (size_t row = begin; row < end; ++row) rows.push_back(header + batch.PackRow(row));
    PackRows(form.GetBiz2Packer(), rows);

    std::optional<TServiceError> error;
    if (form.CallService(batch.FunctionId, 0, false, false, batch.Timeout) != 0) {
        error = form.ServiceError();
    } else {
        try {
            batch.ReadAnswer(form.Answer());
            return true;
        } catch (const std::runtime_error&) {
            // The operator must still learn what became of the other groups.
        }
    }
    // If ReadAnswer threw, error is still empty, which marks the outcome as unknown. All rows of
    // the group are reported, even those read before the exception.
    for (size_t row = begin; row < end; ++row) batch.RowFailed(row, error);
    return false;
}

}  // namespace

size_t GroupSize(size_t rowCount, const TGroupSizes& sizes) {
    // 9 rows take the first size, 10 and 99 the second, 100 the third.
    return sizes[rowCount < 10 ? 0 : rowCount < 100 ? 1 : 2];
}

bool SubmitBatch(TBusiForm& form, const TBatch& batch) {
    const auto hourglass = ScopedHourglass();
    const size_t groupSize = GroupSize(batch.RowCount, batch.GroupSizes);
    bool allSucceeded = true;
    // The size must be above 0, or begin would never advance. With 25 rows and size 10 the ranges
    // are 0-10, 10-20 and 20-25.
    for (size_t begin = 0; begin < batch.RowCount; begin += groupSize) {
        // Unlike &&, &= still calls SubmitGroup after an earlier group has failed.
        allSucceeded &= SubmitGroup(form, batch, begin, std::min(begin + groupSize, batch.RowCount));
    }
    return allSucceeded;
}

}  // namespace vexa
