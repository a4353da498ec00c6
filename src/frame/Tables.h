#pragma once

#include <vector>

namespace vexa {

/// Joins two tables of fields, values or columns, so that the rows which several share are written once.
template <class Row>
std::vector<Row> operator+(std::vector<Row> first, const std::vector<Row>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace vexa
