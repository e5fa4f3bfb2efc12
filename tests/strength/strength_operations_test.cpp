// The controller's strength operations on its fields and on the match screen's read-outs.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "match_fixture.h"

namespace {

using core::Level3;
using core::RatingLevel;
using strengthtest::Match;

// Fills in only the two fields these tests need: the name that workOutNumber() looks for and the
// shirt number it shows.
core::PlayerRecord record(std::string name, std::string shirtNumber) {
    core::PlayerRecord r;
    r.playerName = std::move(name);
    r.shirtNumber = std::move(shirtNumber);
    return r;
}

TEST_F(Match, BatsmanConfidenceFollowsEachPositionsRuns) {
    // Element 0 is filler, since batting positions count from 1. The level does not simply rise
    // with the runs: 28 is Medium, 29 and 46 are High, 47 drops to Low and 59 is Medium again. The
    // values sit on both sides of the edges 6/7, 28/29 and 46/47.
    const int runs[12] = {0, 0, 6, 7, 28, 29, 46, 47, 59, 209, 500, 35};
    const Level3 expected[12] = {Level3::Low,    Level3::Low,  Level3::Low,  Level3::Medium,
                                 Level3::Medium, Level3::High, Level3::High, Level3::Low,
                                 Level3::Medium, Level3::Low,  Level3::Low,  Level3::High};
    for (int n = 1; n <= 11; ++n) {
        game.match.batsmen[n].totalScore = runs[n];
        // A known start: a position the method skipped would stay Medium and fail wherever Low or
        // High is expected.
        game.match.batsmen[n].confidence = Level3::Medium;
    }
    game.workOutConfidence();
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(game.match.batsmen[n].confidence, expected[n]) << "position " << n;
    }
}

// An economy of 2 gives High, 3 gives Medium and 7 gives Low. The values 2.5 and 6.5 belong to no
// band, so those bowlers keep the level they had, which is why each slot states its level before
// as well as after.
TEST_F(Match, BowlerConfidenceFollowsEachSlotAndKeepsItsLevelInTheGaps) {
    struct Slot {
        int overs;
        double economy;
        Level3 before, after;
    };
    // Element 0 is filler, as slots count from 1. Slot 1 has bowled no over and its economy is
    // NaN, which fails every comparison, yet High is expected for it.
    const Slot slots[7] = {
        {},
        {0, std::numeric_limits<double>::quiet_NaN(), Level3::Low, Level3::High},
        {1, 2, Level3::Medium, Level3::High},
        {2, 2.5, Level3::Medium, Level3::Medium},
        {1, 6.5, Level3::Low, Level3::Low},
        {1, 7, Level3::High, Level3::Low},
        {3, 3, Level3::High, Level3::Medium},
    };
    for (int k = 1; k <= 6; ++k) {
        game.match.bowlers[k].totalOver = slots[k].overs;
        game.match.bowlers[k].economy = slots[k].economy;
        game.match.bowlers[k].confidence = slots[k].before;
    }
    game.workOutBowlerConfidence();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(game.match.bowlers[k].confidence, slots[k].after) << k;
}

// One striker with the total and the read-outs expected of him. The team point has no read-out, so
// total can be one more than the four texts add up to, as in WeakestWithTeamPoint: 1 + 0 + 0 + 0
// shown, 2 in total.
struct BattingCase {
    const char* name;
    RatingLevel rating;
    Level3 confidence, form;
    int weather, team;
    int total;
    std::vector<std::string> readOuts;  // rating, confidence, form, weather
};

// Match is already a gtest fixture, so only the parameter interface is added to it. Each case gets
// a new fixture, with its own stage and controller.
class BattingTotal : public Match, public ::testing::WithParamInterface<BattingCase> {};

TEST_P(BattingTotal, AddsTheStrikersPointsTheWeatherAndTheTeamPoint) {
    const BattingCase& c = GetParam();
    nameTheEleven();
    // Position 7 instead of 1, so that code which took the first batsman without looking for the
    // name would fail.
    core::Batsman& striker = game.match.batsmen[7];
    striker.rating = c.rating;
    striker.confidence = c.confidence;
    striker.form = c.form;
    // The striker is found by comparing this name with those of the batsmen, so the eleven must be
    // named first.
    game.match.batsmanScoringEnd = "Player 7";
    game.match.weatherEffectBatting = c.weather;
    game.match.teamPointsToBeAddedBatting = c.team;

    game.workOutBatsmanRatings();

    EXPECT_EQ(game.match.battingRatingsScoreTotal, c.total);
    // The vector is built inside parentheses because the preprocessor would split the macro's
    // arguments at commas that only braces enclose.
    EXPECT_EQ(std::vector<std::string>({text("batratingtest_txt"), text("batcontest_txt"),
                                        text("batformtest_txt"), text("weatherBattingtest_txt")}),
              c.readOuts);
}

// Ratings count 1 for LowMedium, 3 for MediumHigh and 4 for High; confidence and form count 0, 1
// or 2. Mixed is thus 3 + 1 + 2 + 1 for weather + 0 for the team = 7. The case names become part
// of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Strikers, BattingTotal,
    ::testing::Values(
        BattingCase{"Best", RatingLevel::High, Level3::High, Level3::High, 1, 1, 10,
                    {"4", "2", "2", "1"}},
        BattingCase{"BestWithoutWeather", RatingLevel::High, Level3::High, Level3::High, 0, 1, 9,
                    {"4", "2", "2", "0"}},
        BattingCase{"Weakest", RatingLevel::LowMedium, Level3::Low, Level3::Low, 0, 0, 1,
                    {"1", "0", "0", "0"}},
        BattingCase{"WeakestWithTeamPoint", RatingLevel::LowMedium, Level3::Low, Level3::Low, 0, 1,
                    2, {"1", "0", "0", "0"}},
        BattingCase{"Mixed", RatingLevel::MediumHigh, Level3::Medium, Level3::High, 1, 0, 7,
                    {"3", "1", "2", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// When no name matches, the points of the last striker found stay in the match fields. The total
// is still formed anew from them with the current weather, and the read-outs are written again.
TEST_F(Match, AStrikerWhoseNameMatchesNoPositionKeepsThePointsAsTheyWere) {
    nameTheEleven();
    game.match.battingRatingsScore = 3;
    game.match.battingConfidenceScore = 1;
    game.match.battingFormScore = 2;
    game.match.batsmanScoringEnd = "Someone Else";
    game.match.weatherEffectBatting = 1;

    game.workOutBatsmanRatings();

    EXPECT_EQ(game.match.battingRatingsScore, 3);
    EXPECT_EQ(game.match.battingRatingsScoreTotal, 3 + 1 + 2 + 1);
    EXPECT_EQ(text("batratingtest_txt"), "3");
}

TEST_F(Match, TheBowlingTotalIsThatOfTheSlotTheBowlerWordNames) {
    core::Bowler& third = game.match.bowlers[3];
    third.rating = RatingLevel::Medium;
    third.confidence = Level3::Low;
    third.form = Level3::Low;
    // A decoy: reading slot 1 instead of slot 3 would give at least 4 points for the rating alone,
    // where 2 is expected.
    game.match.bowlers[1].rating = RatingLevel::High;
    game.run.currentBowlerCon = "bowler3";

    game.workOutBowlerRatings();
    EXPECT_EQ(game.match.bowlingRatingsScoreTotal, 2);

    game.match.teamPointsToBeAddedBowling = 1;
    game.match.weatherEffectBowling = 1;
    third.confidence = Level3::High;
    third.form = Level3::Medium;
    game.workOutBowlerRatings();
    // Rating 2, confidence 2, form 1, weather 1 and team 1 make 7. The read-outs below add up to
    // 6, as the team point is not shown.
    EXPECT_EQ(game.match.bowlingRatingsScoreTotal, 2 + 2 + 1 + 1 + 1);
    EXPECT_EQ(std::vector<std::string>({text("bowratingtest_txt"), text("bowcontest_txt"),
                                        text("bowformtest_txt"), text("weatherBowlingtest_txt")}),
              (std::vector<std::string>{"2", "2", "1", "1"}));
}

TEST_F(Match, BeforeTheFirstBallOfTheRunNoSlotGivesBowlingPoints) {
    // Every slot is given high points, so a word that wrongly matched one would push the total
    // well above 1.
    for (core::Bowler& b : game.match.bowlers) {
        b.rating = RatingLevel::High;
        b.form = Level3::High;
    }
    // The word must match exactly: bowler0 and bowler7 lie just outside slots 1 to 6, Bowler1
    // differs in case and "bowler1 " has a trailing space.
    for (const char* word : {"", "bowler0", "bowler7", "Bowler1", "bowler1 "}) {
        game.run.currentBowlerCon = word;
        game.match.weatherEffectBowling = 1;
        game.match.teamPointsToBeAddedBowling = 0;
        game.workOutBowlerRatings();
        // The single point is the weather's, which counts even when no bowler is found.
        EXPECT_EQ(game.match.bowlingRatingsScoreTotal, 1) << '"' << word << '"';
        EXPECT_EQ(text("bowratingtest_txt"), "0");
        EXPECT_EQ(text("bowcontest_txt"), "0");
        EXPECT_EQ(text("bowformtest_txt"), "0");
        EXPECT_EQ(text("weatherBowlingtest_txt"), "1");
    }
}

TEST_F(Match, TheShirtNumberIsThatOfTheStrikersRecord) {
    // Two records, with the striker in the second, so the lookup has to go by name and not take
    // the first entry.
    game.run.batsmenList = {record("Aron Vell", "12"), record("Tomas Quill", "7")};
    game.match.batsmanScoringEnd = "Tomas Quill";
    game.workOutNumber();
    EXPECT_EQ(text("number_txt"), "7");

    game.match.batsmanScoringEnd = "Nobody Known";
    game.workOutNumber();
    EXPECT_EQ(text("number_txt"), "7") << "no record keeps the number shown";
}

TEST_F(Match, ScreensWithoutTheReadOutsStillGetTheirTotals) {
    // This screen has the same name but none of the text fields. textAt() throws for a missing
    // path, so the operations must cope with absent read-outs by themselves.
    stage.gotoScreen(strengthtest::kWithout);
    nameTheEleven();
    game.match.batsmen[1].rating = RatingLevel::High;
    game.match.batsmanScoringEnd = "Player 1";
    game.run.currentBowlerCon = "bowler1";
    game.match.bowlers[1].rating = RatingLevel::Medium;
    game.run.batsmenList = {record("Player 1", "3")};

    EXPECT_NO_THROW(game.workOutNumber());
    EXPECT_NO_THROW(game.workOutBowlerRatings());
    EXPECT_NO_THROW(game.workOutBatsmanRatings());
    // High counts 4, and confidence, form, weather and team add nothing at their starting values.
    EXPECT_EQ(game.match.battingRatingsScoreTotal, 4);
    EXPECT_EQ(game.match.bowlingRatingsScoreTotal, 2 + 2);  // confidence High from the start
}

}  // namespace
