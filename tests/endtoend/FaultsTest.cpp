#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "endtoend/Roads.h"

namespace vexa::test {
namespace {

struct TFaultCase {
    const TRoad* Road;
    TFault Fault;
    const char* How;
};

std::vector<TFaultCase> AllFaultCases() {
    std::vector<TFaultCase> cases;
    for (const TRoad& road : AllRoads()) {
        for (const auto& [fault, how] : {std::pair(TFault::Refusal, "Refused"), std::pair(TFault::Empty, "Empty"),
                                         std::pair(TFault::HangUp, "Lost")}) {
            cases.push_back({&road, fault, how});
        }
    }
    return cases;
}

void PrintTo(const TFaultCase& c, std::ostream* out) {
    *out << c.Road->Name << ' ' << c.How;
}

/// Whether the module keeps what it made of the failure for its life, as it is meant to: the identity check's
/// switches of the configuration, and the rights of an operator whose query came without a row.
bool IsKeptForLife(const TSentRequest& request, TFault fault) {
    if (request.Function == 120038) return fault == TFault::Empty;
    return request.Function == 110006 && QStringList{"1400", "1402", "1403"}.contains(request["config_no"]);
}

class EachRequest : public Roads, public testing::WithParamInterface<TFaultCase> {};

// Each request of the road fails in turn. Whatever the fault, the operator is told of nothing that did not happen,
// nothing happens twice or for another client, and the same road then leads through in the same windows. A window
// whose start-up failed is opened again first, as it keeps what it read then; and the module is loaded again after a
// failure that it keeps for its life.
TEST_P(EachRequest, FailsWithoutHarmAndTheRoadThenLeadsThrough) {
    const TRoad& road = *GetParam().Road;
    Start();
    const size_t atStart = Relay().Requests().size();
    ExpectHonest(road, Take(road, true), true);
    const std::vector<TSentRequest> requests = Relay().Requests();
    const auto atStartUp = [openings = Openings](size_t request) {
        return std::ranges::any_of(openings,
                                   [&](const auto& sent) { return sent.first <= request && request < sent.second; });
    };

    for (size_t i = atStart; i < requests.size(); ++i) {
        SCOPED_TRACE(QString("request %1 (%2)").arg(i).arg(requests[i].Function).toStdString());
        Start();
        Relay().Fail(i - atStart, GetParam().Fault);
        ExpectHonest(road, Take(road, false), false);
        if (IsKeptForLife(requests[i], GetParam().Fault)) {
            Restart();
        } else if (atStartUp(i)) {
            CloseWindows();
        }
        ExpectHonest(road, Take(road, false), true);
    }
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, EachRequest, testing::ValuesIn(AllFaultCases()),
                         [](const auto& c) { return std::string(c.param.Road->Name) + '_' + c.param.How; });

class Closing : public Roads {
protected:
    void CloseTab() {
        auto& tabs = *Counter().findChild<QTabWidget*>();
        QTest::mouseClick(tabs.tabBar()->tabButton(tabs.currentIndex(), QTabBar::RightSide), Qt::LeftButton);
    }
};

// The operator closes the window, or the whole counter, while the bid that he filed waits for its answer.
TEST_F(Closing, AWindowOrTheHostClosesOnlyWhenTheWaitingRequestHasItsAnswer) {
    const TRoad& filing = AllRoads().front();
    const TRoad bid{"Bid", &Roads::Bid, filing.Record, {filing.Milestones.front()}};
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"the window", [this] { CloseTab(); }},
        {"the host", [this] { Counter().close(); }},
    };
    for (const auto& [what, close] : closings) {
        SCOPED_TRACE(what);
        Start();
        bool closedMeanwhile = true;
        Line().Delay(215652, [&] {
            close();
            Settle();
            closedMeanwhile = !IsOpen();
        });
        const TOutcome outcome = Take(bid, true);
        EXPECT_FALSE(closedMeanwhile);
        ExpectHonest(bid, outcome, true);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Counter().isVisible(), what == std::string("the window"));
    }
}

}  // namespace
}  // namespace vexa::test
