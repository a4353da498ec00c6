/*
 * Runs each road of AllRoads as a separate test, strictly and whole, so an unexpected dialog or an
 * unreached milestone fails it.
 */
#include "endtoend/Roads.h"

namespace vexa::test {
namespace {

class EachRoad : public Roads, public testing::WithParamInterface<TRoad> {};

TEST_P(EachRoad, LeadsToWhatTheBackOfficeThenHoldsAndToNothingElse) {
    Start();
    ExpectHonest(GetParam(), Take(GetParam(), true), true);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, EachRoad, testing::ValuesIn(AllRoads()),
                         [](const auto& road) { return std::string(road.param.Name); });

}  // namespace
}  // namespace vexa::test
