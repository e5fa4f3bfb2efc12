// The rules and constant lists that need no screen, checked against the game's own figures.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "wicket_comment_cases.h"
#include "core/number_format.h"
#include "scoring/rules.h"

namespace {

using core::BallMark;

struct Shown {
    double value;
    int decimals;
    const char* text;
};

TEST(NumberFormat, RoundsHalfUpAndWritesTheShortestText) {
    // Halves go towards plus infinity, so 0.25 gives 0.3 but -0.25 gives -0.2. Trailing zeros are
    // dropped (8 at one decimal is "8"), and -0.04 gives "0" without a minus sign. 2.05, 10.45 and
    // 0.105 are stored slightly below their written values, so rounding the stored value directly
    // would give 2, 10.4 and 0.1; the rows demand 2.1, 10.5 and 0.11.
    const Shown cases[] = {
        {8, 0, "8"},
        {8, 1, "8"},
        {7.75, 1, "7.8"},
        {0.25, 1, "0.3"},
        {155.0 / 20, 1, "7.8"},
        {160.0 / 20, 1, "8"},
        {105.0 / 10, 1, "10.5"},
        {31.0 / 4, 1, "7.8"},
        {10.45, 1, "10.5"},
        {2.05, 1, "2.1"},
        {0.05, 1, "0.1"},
        {0.04, 1, "0"},
        {0.125, 2, "0.13"},
        {1.5, 0, "2"},
        {2.4999, 0, "2"},
        {0, 1, "0"},
        {-0.25, 1, "-0.2"},
        {-0.04, 1, "0"},
        {-3, 0, "-3"},
        {1.0 / 3, 1, "0.3"},
        {12.06, 1, "12.1"},
        {7.8, 1, "7.8"},
        {100, 1, "100"},
        {0.105, 2, "0.11"},
    };
    for (const Shown& c : cases) {
        EXPECT_EQ(core::formatNumber(c.value, c.decimals), c.text)
            << c.value << " to " << c.decimals;
    }
    EXPECT_DOUBLE_EQ(core::roundHalfUp(7.75, 1), 7.8);
    EXPECT_DOUBLE_EQ(core::roundHalfUp(0.25, 1), 0.3);
    EXPECT_DOUBLE_EQ(core::roundHalfUp(6, 1), 6);
}

TEST(NumberFormat, RefusesWhatCannotBeShown) {
    EXPECT_THROW(core::formatNumber(std::numeric_limits<double>::infinity(), 1),
                 std::invalid_argument);
    EXPECT_THROW(core::formatNumber(std::nan(""), 1), std::invalid_argument);
    EXPECT_THROW(core::roundHalfUp(std::nan(""), 1), std::invalid_argument);
    // The number of decimals has a range of its own: -1 and 7 both fall outside it, even with an
    // ordinary value.
    EXPECT_THROW(core::formatNumber(1, -1), std::invalid_argument);
    EXPECT_THROW(core::formatNumber(1, 7), std::invalid_argument);
}

// The hold-strike rule alone: the runs a result scores by the ball of the over.
TEST(HoldStrike, TakesARunOnlyWhereTheEndsWouldOtherwiseChange) {
    struct Case {
        int runs;
        int ball;
        int held;
    };
    // Before the sixth ball an odd score would change the striker, so 1 becomes 0 and 3 becomes 2.
    // On the sixth ball the over's end changes ends as well, so an odd score keeps the strike: 1
    // and 3 stand and 2 becomes 1. Fours and sixes are left whole on any ball, and a dot has no
    // run to give up.
    const Case cases[] = {
        {0, 1, 0}, {0, 6, 0}, {1, 1, 0}, {1, 5, 0}, {1, 6, 1}, {2, 1, 2}, {2, 5, 2}, {2, 6, 1},
        {3, 1, 2}, {3, 5, 2}, {3, 6, 3}, {4, 1, 4}, {4, 6, 4}, {6, 3, 6}, {6, 6, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scoring::heldRuns(c.runs, c.ball, true), c.held)
            << c.runs << " on ball " << c.ball;
        // With the hold switched off the same runs come back unchanged, whatever the ball.
        EXPECT_EQ(scoring::heldRuns(c.runs, c.ball, false), c.runs)
            << c.runs << " on ball " << c.ball;
    }
    // Of these byes just the single before the sixth ball is turned into a dot. On ball 6 it keeps
    // the strike by itself, and two or four byes don't change ends.
    EXPECT_TRUE(scoring::byeHeldAsDot(1, 3, true));
    EXPECT_FALSE(scoring::byeHeldAsDot(1, 6, true));
    EXPECT_FALSE(scoring::byeHeldAsDot(2, 3, true));
    EXPECT_FALSE(scoring::byeHeldAsDot(4, 3, true));
    EXPECT_FALSE(scoring::byeHeldAsDot(1, 3, false));
}

TEST(RunsOffTheBat, AreTheSixScoresABallCanMake) {
    const std::map<int, std::string> words{{0, "Zero"},  {1, "One"},  {2, "Two"},
                                           {3, "Three"}, {4, "Four"}, {6, "Six"}};
    // Runs one past both ends of the list and over the gap at 5, so the two functions are held to
    // the same set of scores.
    for (int r = -1; r <= 7; ++r) {
        if (const auto it = words.find(r); it != words.end()) {
            EXPECT_TRUE(scoring::isRunsOffTheBat(r));
            EXPECT_EQ(scoring::runsWord(r), it->second);
        } else {
            EXPECT_FALSE(scoring::isRunsOffTheBat(r)) << r;
            // A score outside the set is refused with an exception, not given an empty word, so a
            // caller with unchecked runs has to test isRunsOffTheBat first.
            EXPECT_THROW(scoring::runsWord(r), std::invalid_argument) << r;
        }
    }
}

TEST(WicketComments, CoverEveryScoreAndChangeAtTheBandEdges) {
    const auto& cases = scoringtest::kWicketCommentCases;
    for (const auto& [runs, comment] : cases)
        EXPECT_EQ(scoring::wicketComment(runs), comment) << runs;
    // The bands follow one another without a gap or an overlap.
    for (std::size_t i = 1; i < scoring::kWicketComments.size(); ++i) {
        // Both ends of a band are inclusive, so each must start one run after the previous band's
        // last. The table has to stay in rising order for this to hold.
        EXPECT_EQ(scoring::kWicketComments[i].from, scoring::kWicketComments[i - 1].to + 1);
    }
}

TEST(InningsLimits, FollowTheInningsLength) {
    const scoring::InningsLimit* five = scoring::inningsLimit("5 Overs");
    const scoring::InningsLimit* ten = scoring::inningsLimit("10 Overs");
    const scoring::InningsLimit* twenty = scoring::inningsLimit("20 Overs");
    // Has to stop the test on failure, since the pointers are followed on the next lines.
    ASSERT_TRUE(five && ten && twenty);
    EXPECT_EQ(five->overs, 5);
    EXPECT_EQ(five->wickets, 2);
    EXPECT_EQ(ten->overs, 10);
    EXPECT_EQ(ten->wickets, 4);
    EXPECT_EQ(twenty->overs, 20);
    EXPECT_EQ(twenty->wickets, 10);
    // A length that isn't listed gives a null pointer and no default limit, so callers must check
    // before reading overs or wickets.
    EXPECT_EQ(scoring::inningsLimit("50 Overs"), nullptr);
    EXPECT_EQ(scoring::inningsLimit(""), nullptr);
}

// The lists that results are drawn from, as the game states them.
TEST(DrawLists, HoldTheStatedWeightsInTheirOrder) {
    int byeEntries = 0;
    for (const auto& w : scoring::kByeWeights) byeEntries += w.weight;
    // A weight is the number of times a result stands in the list: 6 + 4 + 1 = 11 entries.
    // Changing one weight shifts the share of all the others.
    EXPECT_EQ(byeEntries, 11);
    EXPECT_EQ(scoring::kByeWeights[0].runs, 1);
    EXPECT_EQ(scoring::kByeWeights[0].weight, 6);
    EXPECT_EQ(scoring::kByeWeights[1].runs, 2);
    EXPECT_EQ(scoring::kByeWeights[1].weight, 4);
    EXPECT_EQ(scoring::kByeWeights[2].runs, 4);
    EXPECT_EQ(scoring::kByeWeights[2].weight, 1);

    using core::BallLevel;
    using core::ShotKind;
    struct Level {
        BallLevel ball;
        // The sum of the six weights, stated separately so that a changed weight is noticed: 1 + 3
        // + 3 + 3 + 2 + 2 = 14 for Dangerous.
        int entries;
        std::array<int, 6> weights;  // Zero One Two Three Four Six
    };
    const Level levels[] = {{BallLevel::Dangerous, 14, {1, 3, 3, 3, 2, 2}},
                            {BallLevel::Good, 13, {1, 2, 2, 2, 3, 3}},
                            {BallLevel::Poor, 12, {1, 1, 1, 1, 4, 4}}};
    for (const Level& l : levels) {
        // The kind of shot makes no difference to the weights; they follow the ball alone.
        for (ShotKind shot : {ShotKind::Risky, ShotKind::Controlled, ShotKind::Defensive}) {
            const scoring::FreeShotList* list = scoring::freeShotList(l.ball, shot);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(scoring::freeShotLength(*list), l.entries);
            EXPECT_EQ(list->weights, l.weights);
        }
    }
    // No-balls and wides have no list at all, so the result must be tested for null before use.
    EXPECT_EQ(scoring::freeShotList(BallLevel::NoBall, ShotKind::Risky), nullptr);
    EXPECT_EQ(scoring::freeShotList(BallLevel::WideBall, ShotKind::Defensive), nullptr);

    // Held value by value: a "Poor" list reads 0, 1, 2, 3, four fours and four sixes.
    const scoring::FreeShotList& poor = *scoring::freeShotList(BallLevel::Poor, ShotKind::Risky);
    // The order matters as much as the weights, because a position in the list decides the runs:
    // positions 4 to 7 are fours and 8 to 11 sixes.
    const int expected[] = {0, 1, 2, 3, 4, 4, 4, 4, 6, 6, 6, 6};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(scoring::freeShotRunsAt(poor, i), expected[i]) << i;
    // Twelve entries end at index 11, so a draw that lands on the length itself is an error and is
    // not clamped to the last six.
    EXPECT_THROW(scoring::freeShotRunsAt(poor, 12), std::out_of_range);
}

TEST(TheOver, CountsRunsAndExtrasAndKnowsAMaiden) {
    // Extras come in beside the strip because they use up no ball of it. They add to the total but
    // leave the maiden alone, which is judged by the marks: two extras over six dots give a total
    // of 2 and still a maiden. Wickets count as no runs, so six of them are a maiden too.
    struct Case {
        std::array<BallMark, 6> strip;
        int extras;
        int total;
        bool maiden;
    };
    const BallMark o = BallMark::ofRuns(0), w = BallMark::wicket();
    const Case cases[] = {
        {{o, o, w, o, o, o}, 1, 1, true},
        {{BallMark::ofRuns(1), o, o, o, o, o}, 0, 1, false},
        {{o, o, o, o, o, o}, 2, 2, true},
        {{BallMark::ofRuns(6), BallMark::ofRuns(4), w, BallMark::ofRuns(3), BallMark::ofRuns(2), o},
         3,
         18,
         false},
        {{w, w, w, w, w, w}, 0, 0, true},
    };
    for (const Case& c : cases) {
        core::Family<BallMark, 6> strip;
        // The strip is indexed from 1 to 6 like the balls of an over, the array from 0 to 5.
        for (int k = 1; k <= 6; ++k) strip[k] = c.strip[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(scoring::overTotal(strip, c.extras), c.total);
        EXPECT_EQ(scoring::stripIsMaiden(strip), c.maiden);
    }
}

TEST(PartnershipCard, ComesInItsWindowsAndIsArmedBetweenThem) {
    for (int p = 0; p <= 160; ++p) {
        // Each window is six runs wide because one ball can add up to six: a pair on 49 reaches 55
        // at most and one on 99 reaches 105, so neither can jump over its window.
        const bool window = (p >= 50 && p <= 55) || (p >= 100 && p <= 105);
        // A total of 0 does not arm the card; a pair's first run does. Nothing from 100 upwards
        // arms it, so no card follows the hundred until a new pair scores.
        const bool rearms = (p >= 1 && p <= 49) || (p >= 56 && p <= 99);
        EXPECT_EQ(scoring::inPartnershipWindow(p), window) << p;
        EXPECT_EQ(scoring::rearmsPartnershipCard(p), rearms) << p;
    }
}

TEST(Words, NameSlotsPositionsAndTeams) {
    EXPECT_EQ(scoring::bowlerSlotOf("bowler1"), 1);
    EXPECT_EQ(scoring::bowlerSlotOf("bowler6"), 6);
    // The whole word must match: no leading zero, no trailing letter, no other capitals, and a
    // slot from 1 to 6.
    for (const char* bad :
         {"", "bowler", "bowler0", "bowler7", "bowler01", "bowler1x", "Bowler1"}) {
        EXPECT_EQ(scoring::bowlerSlotOf(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(scoring::incomingPositionOf("b3"), 3);
    EXPECT_EQ(scoring::incomingPositionOf("b11"), 11);
    // Positions run from 3 to 11, since the first two batsmen open and never come in at a wicket.
    for (const char* bad : {"b1", "b2", "b12", "b", "3", "b03"}) {
        EXPECT_EQ(scoring::incomingPositionOf(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(scoring::teamIndexOf("Australia"), 0);
    EXPECT_EQ(scoring::teamIndexOf("New Zealand"), 3);
    EXPECT_EQ(scoring::teamIndexOf("Netherlands"), 9);
    // Teams are found by their full name; a short form gives no index.
    EXPECT_EQ(scoring::teamIndexOf("NZ"), std::nullopt);
}

}  // namespace
