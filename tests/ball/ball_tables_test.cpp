// The ball cycle's constant tables against the figures the game is designed with.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "ball/ball_tables.h"
#include "tournament/tables.h"

namespace {

using core::BallLevel;
using core::RatingLevel;
using core::Weather;

// The delivery table as designed: per weather, the counts "dangerous/good/poor" for a best
// bowler rated High, MediumHigh, Medium, LowMedium and Low.
const std::map<std::string, std::array<std::array<int, 3>, 5>> kDesigned{
    {"Sunny", {{{16, 12, 14}, {12, 14, 16}, {8, 16, 18}, {8, 16, 18}, {4, 18, 20}}}},
    {"Sunny Spells to Sunny",
     {{{18, 12, 12}, {14, 14, 14}, {10, 16, 16}, {10, 16, 16}, {6, 18, 18}}}},
    {"Sunny Spells", {{{18, 12, 12}, {14, 14, 14}, {10, 16, 16}, {10, 16, 16}, {6, 18, 18}}}},
    {"Sunny Spells to Overcast",
     {{{21, 11, 10}, {17, 13, 12}, {13, 15, 14}, {9, 17, 16}, {9, 17, 16}}}},
    {"Sunny Spells to Very Overcast",
     {{{21, 11, 10}, {17, 13, 12}, {13, 15, 14}, {9, 17, 16}, {9, 17, 16}}}},
    {"Very Overcast", {{{26, 13, 3}, {22, 15, 5}, {18, 17, 7}, {14, 19, 9}, {10, 21, 11}}}},
};

// Goes from the designed rows to the game's lists: a row's text is parsed to its weather, then
// each of its five columns is turned into a list and counted. The columns array must keep the
// order in which the counts are written, from High down to Low.
TEST(Tables, EveryDeliveryListHoldsItsCountsAndOneOfEachExtra) {
    const std::array<RatingLevel, 5> columns{RatingLevel::High, RatingLevel::MediumHigh,
                                             RatingLevel::Medium, RatingLevel::LowMedium,
                                             RatingLevel::Low};
    // The loop visits just the rows written here, so without this check a weather added to the
    // game but not to the table would pass unnoticed.
    ASSERT_EQ(kDesigned.size(), core::kWeather.size());
    for (const auto& [text, row] : kDesigned) {
        const Weather weather = *core::kWeather.parse(text);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            SCOPED_TRACE(text + " / " + std::string(core::kRatingLevel(columns[c])));
            const auto list = ballcycle::deliveryList(weather, columns[c]);
            // A designed row adds up to 42, for example 16 + 12 + 14, and one no-ball and one wide
            // bring the list to 44.
            ASSERT_EQ(list.size(), ballcycle::kDeliveryListLength);
            const auto count = [&](BallLevel l) { return std::count(list.begin(), list.end(), l); };
            EXPECT_EQ(count(BallLevel::Dangerous), row[c][0]);
            EXPECT_EQ(count(BallLevel::Good), row[c][1]);
            EXPECT_EQ(count(BallLevel::Poor), row[c][2]);
            EXPECT_EQ(count(BallLevel::NoBall), 1);
            EXPECT_EQ(count(BallLevel::WideBall), 1);
        }
    }
}

TEST(Tables, ListsHoldTheQualitiesInDrawOrder) {
    // One uniform index over the list: the dangerous balls first, the extras last.
    const auto list = ballcycle::deliveryList(Weather::VeryOvercast, RatingLevel::MediumHigh);
    EXPECT_EQ(list[0], BallLevel::Dangerous);
    // The row for this weather and rating is 22/15/5, so dangerous balls fill 0 to 21, good 22 to
    // 36 and poor 37 to 41. Counts alone would miss a reordering, which changes what a given draw
    // bowls.
    EXPECT_EQ(list[21], BallLevel::Dangerous);
    EXPECT_EQ(list[22], BallLevel::Good);
    EXPECT_EQ(list[36], BallLevel::Good);
    EXPECT_EQ(list[37], BallLevel::Poor);
    EXPECT_EQ(list[42], BallLevel::NoBall);
    EXPECT_EQ(list[43], BallLevel::WideBall);
}

TEST(Tables, TheColumnIsTheBowlingSidesBestRating) {
    for (int team = 0; team < core::kTeamCount; ++team) {
        core::PerBowler<core::Bowler> bowlers;
        for (int k = 1; k <= 6; ++k) {
            // Bowler slots count from 1 and the rating table from 0, hence the k - 1.
            bowlers[k].rating = tournament::kBowlerRatings[static_cast<std::size_t>(team)]
                                                          [static_cast<std::size_t>(k - 1)];
        }
        SCOPED_TRACE(std::string(core::kTeams[static_cast<std::size_t>(team)].name));
        // Team 9 is the one side expected to have no High bowler.
        EXPECT_EQ(ballcycle::bestBowlerRating(bowlers),
                  team == 9 ? RatingLevel::MediumHigh : RatingLevel::High);
    }
    core::PerBowler<core::Bowler> weak;
    for (core::Bowler& b : weak) b.rating = RatingLevel::Low;
    // The best rating sits in the last slot, so a search that stopped early or read just the
    // opening bowler would answer Low.
    weak[6].rating = RatingLevel::LowMedium;
    EXPECT_EQ(ballcycle::bestBowlerRating(weak), RatingLevel::LowMedium);
}

TEST(Tables, ALeaveIsADotBallFortyTwoTimesInFortyFour) {
    EXPECT_EQ(ballcycle::kLeaveListLength, 44u);
    int dots = 0, outs = 0;
    // Whatever is not Zero counts as an out here, so the last check names Out itself at index 42,
    // the first entry past the dots.
    for (std::size_t i = 0; i < ballcycle::kLeaveListLength; ++i) {
        (ballcycle::leaveResultAt(i) == ballcycle::LeaveResult::Zero ? dots : outs) += 1;
    }
    EXPECT_EQ(dots, 42);
    EXPECT_EQ(outs, 2);
    EXPECT_EQ(ballcycle::leaveResultAt(41), ballcycle::LeaveResult::Zero);
    EXPECT_EQ(ballcycle::leaveResultAt(42), ballcycle::LeaveResult::Out);
}

TEST(Tables, TheBowlingOrderSharesTheOversOutAndNobodyBowlsTwoRunning) {
    const std::array<int, 20> designed{1, 2, 1, 2, 3, 4, 3, 5, 4, 5, 6, 3, 4, 5, 4, 3, 2, 1, 2, 1};
    for (int over = 0; over < 20; ++over) {
        EXPECT_EQ(ballcycle::bowlerSlotForOver(over), designed[static_cast<std::size_t>(over)])
            << "over " << over;
        if (over > 0) {
            // This compares the designed order with itself; the check above carries the result
            // over to the function.
            EXPECT_NE(designed[static_cast<std::size_t>(over)],
                      designed[static_cast<std::size_t>(over - 1)]);
        }
    }
    // Overs run from 0 to 19, and a number on either side gives an empty result, not a slot.
    EXPECT_FALSE(ballcycle::bowlerSlotForOver(20));
    EXPECT_FALSE(ballcycle::bowlerSlotForOver(-1));

    struct Innings {
        int overs;
        std::array<int, 6> oversBySlot;
    };
    // A shorter innings takes the first overs of the same order: five overs go 1, 2, 1, 2, 3,
    // which gives slots 1 and 2 two overs and slot 3 one.
    for (const Innings& innings : {Innings{20, {4, 4, 4, 4, 3, 1}}, Innings{10, {2, 2, 2, 2, 2, 0}},
                                   Innings{5, {2, 2, 1, 0, 0, 0}}}) {
        std::array<int, 6> got{};
        for (int over = 0; over < innings.overs; ++over) {
            ++got[static_cast<std::size_t>(*ballcycle::bowlerSlotForOver(over) - 1)];
        }
        EXPECT_EQ(got, innings.oversBySlot) << innings.overs << " overs";
    }
}

}  // namespace
