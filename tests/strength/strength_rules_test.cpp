// The strength model's rules one by one: confidence bands and economies, the point scales, the
// difference rows, the free-hit gate and the selection of every cell of the table.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "outcomes/outcome_table.h"
#include "strength/strength_rules.h"

namespace {

using core::Level3;

// --- batsman confidence ---------------------------------------------------------------------

struct RunsBand {
    // Both ends belong to the band: the test walks runs from `from` up to and including `to`, so
    // {7, 28} covers 22 scores.
    int from, to;
    Level3 level;
};

// The whole scale by runs, the scores between the named bands included.
const std::vector<RunsBand> kRunsScale{
    {0, 6, Level3::Low},        {7, 28, Level3::Medium},    {29, 46, Level3::High},
    {47, 58, Level3::Low},      {59, 74, Level3::Medium},   {75, 96, Level3::High},
    {97, 108, Level3::Low},     {109, 128, Level3::Medium}, {129, 146, Level3::High},
    {147, 158, Level3::Low},    {159, 174, Level3::Medium}, {175, 196, Level3::High},
    {197, 208, Level3::Low},    {209, 228, Level3::Low},    {229, 246, Level3::High},
    {247, 258, Level3::Low},    {259, 274, Level3::Low},    {275, 296, Level3::High},
    {297, 308, Level3::Low},    {309, 328, Level3::Medium}, {329, 358, Level3::Low},
    {359, 374, Level3::Medium}, {375, 600, Level3::Low},
};

// Neighbouring bands may share a level, as 197 to 208 and 209 to 228 do with Low, so not every
// band edge is a change of result. The last band stops at 600, and higher scores are not tried
// here.
TEST(BatsmanConfidence, FollowsTheWholeScaleRunByRun) {
    // Holds the score at which the next band has to begin. It starts at 0, so the table has to
    // open with 0 runs.
    int next = 0;
    for (const RunsBand& band : kRunsScale) {
        // Guards the table before the function is tried. After {0, 6} `next` is 7, so a band
        // starting at 8 would leave a hole and one starting at 6 would overlap. Either ends the
        // test, since the bands after it could no longer be trusted to cover the scale.
        ASSERT_EQ(band.from, next) << "the scale leaves no score out";
        for (int runs = band.from; runs <= band.to; ++runs) {
            EXPECT_EQ(strength::batsmanConfidence(runs), band.level) << runs << " runs";
        }
        next = band.to + 1;
    }
}

// --- bowler confidence ----------------------------------------------------------------------

TEST(BowlerConfidence, IsHighWithoutACompletedOverWhateverTheEconomyHolds) {
    // With no completed over, runs divided by overs has no usable value: 0.0 / 0 gives NaN and a
    // positive number of runs over 0 gives infinity. The overs therefore have to be looked at
    // before the economy is compared with any bound.
    for (double economy : {0.0, 2.5, 9.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
        for (Level3 before : {Level3::Low, Level3::Medium, Level3::High}) {
            EXPECT_EQ(strength::bowlerConfidence(0, economy, before), Level3::High) << economy;
        }
    }
}

// The two-argument form answers with an optional level, empty in a gap. The three-argument form
// also takes the level held before and falls back to it, so both are checked from one table.
TEST(BowlerConfidence, FollowsTheEconomyAndKeepsTheLevelInTheGaps) {
    struct Case {
        double economy;
        std::optional<Level3> level;  // none: the bowler keeps the level he had
    };
    // The values sit on the bounds and just beyond them. 0 to 2 is High, 3 to 6 is Medium and 7
    // upwards is Low, with the bounds themselves included. The open gaps, 2 to 3 and 6 to 7,
    // decide nothing. 13.0 / 3 stands for a real economy that is no short decimal, 13 runs from 3
    // overs.
    const std::vector<Case> cases{
        {0, Level3::High},        {2, Level3::High},   {2.0001, std::nullopt},
        {2.5, std::nullopt},      {2.9999, std::nullopt}, {3, Level3::Medium},
        {13.0 / 3, Level3::Medium}, {6, Level3::Medium}, {6.0001, std::nullopt},
        {6.5, std::nullopt},      {6.9999, std::nullopt}, {7, Level3::Low},
        {12, Level3::Low},
    };
    // Once an over is completed the number of overs no longer matters: 1, 2 and 4 have to give the
    // same answers.
    for (int overs : {1, 2, 4}) {
        for (const Case& c : cases) {
            EXPECT_EQ(strength::bowlerConfidence(overs, c.economy), c.level)
                << "economy " << c.economy << " after " << overs << " overs";
            for (Level3 before : {Level3::Low, Level3::Medium, Level3::High}) {
                // In a gap the expected level is `before`: at 2.5 a Low bowler stays Low and a
                // High one stays High. Outside the gaps `before` must have no influence.
                EXPECT_EQ(strength::bowlerConfidence(overs, c.economy, before),
                          c.level.value_or(before))
                    << "economy " << c.economy;
            }
        }
    }
}

// --- points ---------------------------------------------------------------------------------

TEST(Points, FollowTheScales) {
    // The rating has five steps worth 0 to 4, while a confidence level has three steps worth 0 to
    // 2, so one step of either counts the same.
    EXPECT_EQ(strength::ratingPoints(core::RatingLevel::Low), 0);
    EXPECT_EQ(strength::ratingPoints(core::RatingLevel::LowMedium), 1);
    EXPECT_EQ(strength::ratingPoints(core::RatingLevel::Medium), 2);
    EXPECT_EQ(strength::ratingPoints(core::RatingLevel::MediumHigh), 3);
    EXPECT_EQ(strength::ratingPoints(core::RatingLevel::High), 4);
    EXPECT_EQ(strength::levelPoints(Level3::Low), 0);
    EXPECT_EQ(strength::levelPoints(Level3::Medium), 1);
    EXPECT_EQ(strength::levelPoints(Level3::High), 2);
    // The best case adds up as 4 + 2 + 2 = 8, and the two last arguments of strengthTotal lift it
    // to 10 when both are 1. Totals from 0 to 10 are what make a difference run from -10 to 10 in
    // the tests below.
    const auto best = strength::pointsOf(core::RatingLevel::High, Level3::High, Level3::High);
    EXPECT_EQ(strength::strengthTotal(best, 1, 1), 10);
    EXPECT_EQ(strength::strengthTotal(best, 0, 0), 8);
}

// --- difference rows ------------------------------------------------------------------------

TEST(DifferenceRows, FoldTheEndsOfTheRange) {
    // All 21 differences are listed, so both folds are visible: 7 to 10 share the row Seven and -4
    // to -10 share Minus4. That leaves 12 distinct rows, the number the cell count further down
    // rests on.
    const std::map<int, std::string> expected{
        {10, "Seven"}, {9, "Seven"},   {8, "Seven"},   {7, "Seven"},   {6, "Six"},
        {5, "Five"},   {4, "Four"},    {3, "Three"},   {2, "Two"},     {1, "One"},
        {0, "Zero"},   {-1, "Minus1"}, {-2, "Minus2"}, {-3, "Minus3"}, {-4, "Minus4"},
        {-5, "Minus4"}, {-6, "Minus4"}, {-7, "Minus4"}, {-8, "Minus4"}, {-9, "Minus4"},
        {-10, "Minus4"}};
    for (const auto& [difference, name] : expected) {
        EXPECT_EQ(outcomes::kDifferenceRowPart(strength::differenceRow(difference)), name)
            << difference;
    }
}

// --- the free-hit gate ------------------------------------------------------------------------

TEST(FreeHitGate, SettlesAPendingFreeHitFirstAndOtherwiseSelects) {
    using strength::Gate;
    // For either valid value of the last argument the answer is the same, so the first two
    // arguments alone choose among FreeHit, Nothing and Select.
    for (int hit : {0, 1}) {
        EXPECT_EQ(strength::freeHitGate(1, false, hit), Gate::FreeHit);
        EXPECT_EQ(strength::freeHitGate(1, true, hit), Gate::Nothing)
            << "the free hit waits for a legal delivery";
        EXPECT_EQ(strength::freeHitGate(0, false, hit), Gate::Select);
        EXPECT_EQ(strength::freeHitGate(0, true, hit), Gate::Select);
    }
    // Values other than 0 and 1 have to end in Nothing. The second pair of checks matters most:
    // (0, false, 2) would give Select and (1, false, -1) would give FreeHit if the last argument
    // were not checked too.
    for (bool noBall : {false, true}) {
        EXPECT_EQ(strength::freeHitGate(2, noBall, 1), Gate::Nothing);
        EXPECT_EQ(strength::freeHitGate(-1, noBall, 1), Gate::Nothing);
        EXPECT_EQ(strength::freeHitGate(0, noBall, 2), Gate::Nothing);
        EXPECT_EQ(strength::freeHitGate(1, noBall, -1), Gate::Nothing);
    }
}

// --- selection of every cell ------------------------------------------------------------------

struct Category {
    // `text` is what selectRow is given and `part` is the ending of the row's name. The two are
    // not interchangeable, as AnAxisWithoutRowsSelectsNothing shows.
    const char* text;
    const char* part;
    bool topRows;  // has rows Seven, Six and Five of its own
};
const std::vector<Category> kCategories{
    {"Top Order", "Top", true},           {"Level Two", "AllRounderBatsman", false},
    {"Level Three", "AllRounderBowler", false}, {"Level Four", "Bowler", false},
    {"Level Five", "NumberEleven", false}, {"Level Six", "Special", true}};

// The value is kept as an int so that shot kinds and ball levels, two different enums, fit the
// same struct. The selection test casts it back to the enum it came from.
struct Axis {
    const char* part;
    int value;
};
const std::vector<Axis> kKinds{{"def", static_cast<int>(core::ShotKind::Defensive)},
                               {"con", static_cast<int>(core::ShotKind::Controlled)},
                               {"ris", static_cast<int>(core::ShotKind::Risky)}};
const std::vector<Axis> kLevels{{"Green", static_cast<int>(core::BallLevel::Poor)},
                                {"Amber", static_cast<int>(core::BallLevel::Good)},
                                {"Red", static_cast<int>(core::BallLevel::Dangerous)}};

// The row part a difference selects for a category.
std::string rowPart(int difference, bool topRows) {
    // From 5 upwards a category without rows of its own falls back to Four: a difference of 6
    // gives "Six" for Top Order but "Four" for Level Two.
    if (difference >= 7) return topRows ? "Seven" : "Four";
    if (difference == 6) return topRows ? "Six" : "Four";
    if (difference == 5) return topRows ? "Five" : "Four";
    if (difference <= -4) return "Minus4";
    if (difference < 0) return "Minus" + std::to_string(-difference);
    const char* names[] = {"Zero", "One", "Two", "Three", "Four"};
    // The index cannot leave the array: the returns above have taken 5 and more and everything
    // below 0, so 0 to 4 remain.
    return names[difference];
}

TEST(Selection, TakesEveryCellToItsRowAndReachesEveryRow) {
    // Maps a row's name to the difference rows that led to it. It is a set because several
    // differences fold together: 7, 8, 9 and 10 all insert Seven, which must count once.
    std::map<std::string, std::set<outcomes::DifferenceRow>> reachedFrom;
    for (int difference = -10; difference <= 10; ++difference) {
        for (const Category& category : kCategories) {
            for (const Axis& level : kLevels) {
                for (const Axis& kind : kKinds) {
                    const std::string expected = std::string(kind.part) + level.part +
                                                 rowPart(difference, category.topRows) +
                                                 category.part;
                    const auto key = strength::selectRow(
                        difference, category.text, static_cast<core::BallLevel>(level.value),
                        static_cast<core::ShotKind>(kind.value));
                    // Stops the test rather than going on, because the key is dereferenced on the
                    // next line.
                    ASSERT_TRUE(key) << expected;
                    const outcomes::OutcomeRow* row = outcomes::findRow(*key);
                    ASSERT_NE(row, nullptr) << expected;
                    EXPECT_EQ(row->name, expected) << "difference " << difference;
                    reachedFrom[expected].insert(strength::differenceRow(difference));
                }
            }
        }
    }
    // Nine pairs of kind and level times the row parts: two categories with 12 parts and four with
    // 9 give 24 + 36 = 60, and 9 x 60 = 540.
    EXPECT_EQ(reachedFrom.size(), 540u) << "every row is the target of some cell";
    int cells = 0;
    for (const auto& [name, rows] : reachedFrom) {
        // In the four categories without top rows, Four is reached from Four, Five, Six and Seven.
        // Other names must have exactly one source. The search covers the whole name, which works
        // because no category part contains "Four".
        const bool sharedFour = name.find("Four") != std::string::npos &&
                                name.find("Top") == std::string::npos &&
                                name.find("Special") == std::string::npos;
        EXPECT_EQ(rows.size(), sharedFour ? 4u : 1u) << name;
        cells += static_cast<int>(rows.size());
    }
    // 12 difference rows x 6 categories x 9 pairs make 648 cells. The shared names account for the
    // surplus over 540: 36 of them have 4 sources instead of 1, and 36 x 3 = 108.
    EXPECT_EQ(cells, 648);
}

TEST(Selection, MatchesTheWorkedExamples) {
    // An empty key becomes "none", so a failed selection shows up as a readable mismatch instead
    // of a dereference of nothing.
    const auto name = [](int difference, const char* category, core::BallLevel ball,
                         core::ShotKind shot) {
        const auto key = strength::selectRow(difference, category, ball, shot);
        return key ? outcomes::rowName(*key) : std::string("none");
    };
    // 8 folds to Seven, which Level Three does not have, so the name carries Four. The next two
    // show -6 folding to Minus4, and 9 folding to Seven, which Level Six keeps.
    EXPECT_EQ(name(8, "Level Three", core::BallLevel::Good, core::ShotKind::Risky),
              "risAmberFourAllRounderBowler");
    EXPECT_EQ(name(-6, "Top Order", core::BallLevel::Poor, core::ShotKind::Defensive),
              "defGreenMinus4Top");
    EXPECT_EQ(name(9, "Level Six", core::BallLevel::Dangerous, core::ShotKind::Controlled),
              "conRedSevenSpecial");
}

TEST(Selection, AnAxisWithoutRowsSelectsNothing) {
    // The category has to match exactly: a name part, another case, an unknown number or a
    // trailing space is refused. The other three arguments are valid, so the category alone causes
    // the empty result.
    for (const char* category : {"", "Top", "top order", "Level Seven", "Level Two ", "Special"}) {
        EXPECT_FALSE(strength::selectRow(0, category, core::BallLevel::Good,
                                         core::ShotKind::Defensive))
            << '"' << category << '"';
    }
    // These two ball levels have no rows in the table, so even a valid category and shot select
    // nothing.
    for (auto ball : {core::BallLevel::NoBall, core::BallLevel::WideBall}) {
        EXPECT_FALSE(strength::selectRow(0, "Top Order", ball, core::ShotKind::Risky));
    }
}

}  // namespace
