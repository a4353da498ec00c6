/*
 * Checks two display helpers against tables of values: one writes a number in Chinese capitals,
 * the other turns up to five levels into bar widths.
 */
#include "support/Testing.h"
#include "windows/applications/Display.h"

namespace vexa {
namespace {

TEST(ApplyDisplay, AnAmountIsWrittenInCapitals) {
    // A gap between digits is read as 零, as in 10005; 0.004 counts as zero, and 2e11 is too large
    // and gives asterisks.
    const std::pair<double, const char*> cases[] = {{1500, "壹仟伍佰"},
                                                    {1e8, "壹亿"},
                                                    {10005, "壹万零伍"},
                                                    {1e6, "壹佰万"},
                                                    {100200000, "壹亿零贰拾万"},
                                                    {-3, "负叁"},
                                                    {0.004, "零"},
                                                    {2e11, "**"},
                                                    {1.25, "壹贰点伍"},
                                                    {999999999, "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(AmountToCapitals(number), text);
}

TEST(ApplyDisplay, TheLargestLevelHasTheFullBar) {
    // Against a largest level of 100, the level 0.1 is raised to width 1, so it stays visible,
    // while 0 stays 0.
    EXPECT_THAT(LevelBarWidths({100, 50, 0, 0.1, 7}), testing::ElementsAre(100, 50, 0, 1, 7));
    // Levels below 1 are not stretched to the full width: 0.4 gives 40. Absent levels give 0.
    EXPECT_THAT(LevelBarWidths({0.4, 0.2}), testing::ElementsAre(40, 20, 0, 0, 0));
}

}  // namespace
}  // namespace vexa
