#pragma once

#include <array>

#include "frame/BusiForm.h"

namespace vexa {

/// What a log says of a row whose request got no answer that could be read.
constexpr const char* kOutcomeUnknown = "请求未得到应答，结果未知，请查询核对！";

/// The rows of one request when there are fewer than 10 rows in all, fewer than 100, and more.
using TGroupSizes = std::array<size_t, 3>;

size_t GroupSize(size_t rowCount, const TGroupSizes& sizes);

/// Many rows for one function, sent a group at a time. Every row is complete with its own operator header.
struct TBatch {
    int FunctionId = 0;
    int Timeout = 0;
    TGroupSizes GroupSizes{};
    size_t RowCount = 0;

    /// The fields of a row after the operator header. Asked once for each row, just before its request.
    std::function<TFields(size_t row)> PackRow;
    /// Reads the answer to one request. When it throws, the outcome of that request's rows counts as unknown.
    std::function<void(const TAnswer& answer)> ReadAnswer;
    /// Called for each row of a request that failed, with the back office's error, or none when the outcome is unknown.
    std::function<void(size_t row, const std::optional<TServiceError>& error)> RowFailed;
};

/// Sends every group once, under the hourglass, whatever becomes of the others. True when no request failed.
bool SubmitBatch(TBusiForm& form, const TBatch& batch);

}  // namespace vexa
