// The outcome table against what is known of it as a whole (which rows exist, their lengths and
// ranges, where byes and dismissals are missing, how the categories relate), a dozen rows
// spelled out, the row names, and the draw's map from random numbers onto results.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "outcomes/outcome_table.h"

namespace {

using outcomes::OutcomeRow;
using outcomes::ScoringResult;
using Counts = std::array<int, 8>;  // Six, Four, Three, Two, One, Zero, Bye, Out

// Unscoped on purpose of use: the names index a Counts array without a cast. The order must stay
// that of Counts and of ScoringResult, since laidOut casts a column number straight to a result.
enum Col { Six, Four, Three, Two, One, Zero, Bye, Out };

// The first part of a row name: the shot (def, con, ris) joined to the ball's colour. A full name
// is cell + difference + category, as in conAmber + Four + Bowler.
const std::vector<std::string> kCells{"defGreen", "defAmber", "defRed",   "conGreen", "conAmber",
                                      "conRed",   "risGreen", "risAmber", "risRed"};
// The order carries meaning: rowsOf skips the first three entries and span cuts by position, so a
// reordering would change which rows the tests expect.
const std::vector<std::string> kRows{"Seven", "Six",    "Five",   "Four",   "Three",  "Two",
                                     "One",   "Zero",   "Minus1", "Minus2", "Minus3", "Minus4"};
const std::vector<std::string> kCategories{"Top",    "AllRounderBatsman", "AllRounderBowler",
                                           "Bowler", "NumberEleven",      "Special"};

// These two categories have all twelve difference rows; the other four begin at row Four.
bool hasTopRows(const std::string& category) {
    return category == "Top" || category == "Special";
}

// The difference rows of a category, from its first row down.
std::vector<std::string> rowsOf(const std::string& category) {
    // Skipping Seven, Six and Five leaves the nine rows from Four to Minus4.
    return hasTopRows(category) ? kRows : std::vector<std::string>(kRows.begin() + 3, kRows.end());
}

// A span of difference rows named by its first and last, both included.
std::vector<std::string> span(const std::string& first, const std::string& last) {
    // Both names must occur in kRows, with the first not after the last. span("Zero", "Minus4")
    // gives five rows, and span("Minus4", "Minus4") gives one.
    const auto a = std::find(kRows.begin(), kRows.end(), first);
    const auto b = std::find(kRows.begin(), kRows.end(), last);
    // The end of an iterator range is exclusive, so b + 1 is what brings the last row in.
    return {a, b + 1};
}

// Joins spans that do not touch. The left list is taken by value, so it can be extended without
// changing the caller's.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// For names that must exist. A misspelt name throws with the name in its message, and the test
// fails there instead of following a null pointer.
const OutcomeRow& row(const std::string& name) {
    const OutcomeRow* r = outcomes::findRow(name);
    if (r == nullptr) throw std::out_of_range("no row " + name);
    return *r;
}

// The counts of the first row minus those of the second, column by column: a positive number means
// that the first row has more of that result.
Counts change(const std::string& first, const std::string& second) {
    Counts d{};
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = row(first).counts[i] - row(second).counts[i];
    return d;
}

// A set swallows duplicates, so a caller that cares about them must also compare the size of
// allRows.
std::set<std::string> allNames() {
    std::set<std::string> names;
    for (const OutcomeRow& r : outcomes::allRows()) names.insert(std::string(r.name));
    return names;
}

// --- the table as a whole ---------------------------------------------------------------------

TEST(OutcomeTable, HoldsExactlyTheRowsOfTheirCategoriesEachOnce) {
    std::set<std::string> expected;
    for (const auto& category : kCategories) {
        for (const auto& diff : rowsOf(category)) {
            for (const auto& cell : kCells) expected.insert(cell + diff + category);
        }
    }
    // Nine cells times 60 category rows: two categories with 12 rows and four with 9 give 24 + 36
    // = 60, and 9 * 60 = 540.
    ASSERT_EQ(expected.size(), 540u);
    // Together with the equal name sets below, this rules out duplicates: 540 rows that yield 540
    // different names cannot repeat one.
    ASSERT_EQ(outcomes::allRows().size(), 540u);
    EXPECT_EQ(allNames(), expected) << "every name once, and only the names of existing rows";
}

TEST(OutcomeTable, EveryLengthIsTheSumOfItsCountsWithinTheStatedRanges) {
    // The lowest and highest count of each result over the whole table.
    const std::array<std::pair<int, int>, 8> ranges{
        {{0, 9}, {0, 8}, {0, 6}, {0, 8}, {3, 7}, {0, 47}, {0, 1}, {0, 18}}};
    // The extremes start outside the possible counts, so the first row replaces them.
    Counts low, high;
    low.fill(1000);
    high.fill(-1);
    int shortest = 1000, longest = 0;
    for (const OutcomeRow& r : outcomes::allRows()) {
        int sum = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            sum += r.counts[i];
            low[i] = std::min(low[i], r.counts[i]);
            high[i] = std::max(high[i], r.counts[i]);
        }
        // The stored entry count and length() are both held to the sum, since the draw divides its
        // range by the length.
        EXPECT_EQ(r.entries, sum) << r.name;
        EXPECT_EQ(r.length(), sum) << r.name;
        shortest = std::min(shortest, sum);
        longest = std::max(longest, sum);
    }
    // The bounds are compared for equality, not just respected, so a table whose counts no longer
    // reach a limit fails as well.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(low[i], ranges[i].first) << "result " << i;
        EXPECT_EQ(high[i], ranges[i].second) << "result " << i;
    }
    EXPECT_EQ(shortest, 27);
    EXPECT_EQ(longest, 69);
    // From the row spelled out below: 3 + 3 + 18 + 1 + 2 = 27.
    EXPECT_EQ(row("defAmberMinus4Top").length(), 27);
    EXPECT_EQ(row("defAmberMinus4Special").length(), 27);
    // Likewise 3 + 6 + 41 + 1 + 18 = 69.
    EXPECT_EQ(row("conRedMinus4NumberEleven").length(), 69);
    EXPECT_EQ(row("risRedMinus4NumberEleven").length(), 69);
}

TEST(OutcomeTable, ByesAndDismissalsAreMissingExactlyWhereTheTableSays) {
    // Where the Bye and the Out entry are missing, by category: cells over spans of rows.
    struct Missing {
        std::vector<std::string> categories;
        std::vector<std::string> cells;
        std::vector<std::string> rows;  // empty: all rows of the category
    };
    // The first line covers 12 + 9 + 12 = 33 rows in two cells, which is 66 names; the second
    // covers five rows in three categories, which is 15. That makes the 81 expected below.
    const std::vector<Missing> noBye{
        {{"Top", "AllRounderBatsman", "Special"}, {"defRed", "risRed"}, {}},
        {{"Top", "AllRounderBatsman", "Special"}, {"conRed"}, span("Zero", "Minus4")},
    };
    // The lines add up to 24 + 18 + 18 + 8 = 68 names. In the second, Seven to Zero and Minus4 are
    // nine rows, leaving out Minus1 to Minus3, where these categories do have an Out.
    const std::vector<Missing> noOut{
        {{"Top", "Special"}, {"defGreen"}, {}},
        {{"Top", "Special"}, {"conGreen"}, span("Seven", "Zero") + span("Minus4", "Minus4")},
        {{"AllRounderBatsman"}, {"defGreen", "conGreen"}, {}},
        {{"AllRounderBowler", "Bowler"}, {"defGreen"}, span("Four", "One")},
    };
    // Turns the compact lists into full row names, so that they can be compared with what the
    // table holds.
    const auto expand = [](const std::vector<Missing>& list) {
        std::set<std::string> names;
        for (const Missing& m : list) {
            for (const auto& category : m.categories) {
                // An empty row list depends on the category: it means twelve rows for Top and nine
                // for AllRounderBatsman.
                for (const auto& diff : m.rows.empty() ? rowsOf(category) : m.rows) {
                    for (const auto& cell : m.cells) names.insert(cell + diff + category);
                }
            }
        }
        return names;
    };
    std::set<std::string> withoutBye, withoutOut;
    for (const OutcomeRow& r : outcomes::allRows()) {
        if (r.count(ScoringResult::Bye) == 0) withoutBye.insert(std::string(r.name));
        else EXPECT_EQ(r.count(ScoringResult::Bye), 1) << r.name << ": one Bye or none";
        if (r.count(ScoringResult::Out) == 0) withoutOut.insert(std::string(r.name));
    }
    EXPECT_EQ(withoutBye.size(), 81u);
    EXPECT_EQ(withoutOut.size(), 68u);
    // Equality of the sets works both ways: an entry missing where it should be present fails, and
    // so does one present where it should be missing.
    EXPECT_EQ(withoutBye, expand(noBye));
    EXPECT_EQ(withoutOut, expand(noOut));
}

// --- relations between categories -------------------------------------------------------------

TEST(OutcomeTable, SpecialEqualsTopButForOneSixMoreAndOneOutFewerAgainstDangerousAttacks) {
    // The one Six gained replaces the one Out lost, so lengths match. conRedSevenSpecial has 4
    // Sixes and 1 Out in 34 entries, which makes conRedSevenTop 3 Sixes and 2 Outs, also in 34.
    for (const auto& diff : kRows) {
        for (const auto& cell : kCells) {
            Counts expected{};
            if (cell == "conRed" || cell == "risRed") {
                expected[Six] = 1;
                expected[Out] = -1;
            }
            EXPECT_EQ(change(cell + diff + "Special", cell + diff + "Top"), expected)
                << cell << diff;
        }
    }
}

TEST(OutcomeTable, AllRounderBowlerHasOneFourMoreAndOneOutFewerThanBowler) {
    // The same four defGreen rows that the list of missing Outs gives for the Bowler.
    const auto noOutRows = span("Four", "One");
    for (const auto& diff : rowsOf("Bowler")) {
        for (const auto& cell : kCells) {
            Counts expected{};
            expected[Four] = 1;
            // Where the Bowler row has no Out to give up, the extra Four makes the list longer.
            const bool bowlerHasNoOut = cell == "defGreen" && std::count(noOutRows.begin(),
                                                                         noOutRows.end(), diff);
            // Normally a Four replaces an Out and the length stays the same. In defGreenFour there
            // is no Out to replace, so 37 entries for the Bowler become 38 for the
            // AllRounderBowler.
            if (!bowlerHasNoOut) expected[Out] = -1;
            EXPECT_EQ(change(cell + diff + "AllRounderBowler", cell + diff + "Bowler"), expected)
                << cell << diff;
        }
    }
}

// One line of a relation: in this cell, over these rows, the first category's counts differ from
// the second's by exactly this change.
struct Relation {
    std::string cell;
    Counts change;
    std::vector<std::string> rows;
};

// Each cell of rows Four to Minus4 must be covered by exactly one line of the relation.
void expectRelation(const std::string& first, const std::string& second,
                    const std::vector<Relation>& relation) {
    // Counts how often each cell and row is named by the relation, so that gaps and overlaps in
    // the expected table show up as well as wrong numbers.
    std::map<std::string, int> covered;
    for (const Relation& r : relation) {
        for (const auto& diff : r.rows) {
            // The map creates a missing entry as 0, so the first mention makes it 1 and a second
            // mention makes it 2.
            ++covered[r.cell + diff];
            EXPECT_EQ(change(r.cell + diff + first, r.cell + diff + second), r.change)
                << r.cell << diff << first << " against " << second;
        }
    }
    // All 81 pairs, nine cells by nine rows, are looked up. A pair that the relation forgot reads
    // 0 here and fails.
    for (const auto& cell : kCells) {
        for (const auto& diff : span("Four", "Minus4")) {
            EXPECT_EQ(covered[cell + diff], 1) << "the relation covers " << cell << diff << " once";
        }
    }
}

TEST(OutcomeTable, NumberElevenStandsToBowlerByTheTableOfChanges) {
    // In each line below two scoring entries turn into two Zeros, so the list grows by the change
    // in Outs alone: by 2 to 4 for defGreen, by 1 for risRed and by 2 for the rest.
    const auto all = span("Four", "Minus4");
    //                            Six Four Three Two One Zero Bye Out
    expectRelation("NumberEleven", "Bowler",
                   {
                       {"defGreen", {0, -2, 0, 0, 0, 2, 0, 2}, {"Four", "Three"}},
                       {"defGreen", {0, -2, 0, 0, 0, 2, 0, 3}, {"Two"}},
                       {"defGreen", {0, -2, 0, 0, 0, 2, 0, 4}, span("One", "Minus4")},
                       {"defAmber", {0, 0, 0, -2, 0, 2, 0, 2}, all},
                       {"defRed", {0, 0, 0, 0, -2, 2, 0, 2}, all},
                       {"conGreen", {-1, 0, -1, 0, 0, 2, 0, 2}, all},
                       {"conAmber", {0, -1, -1, 0, 0, 2, 0, 2}, all},
                       {"conRed", {0, 0, 0, -2, 0, 2, 0, 2}, all},
                       {"risGreen", {-2, 0, 0, 0, 0, 2, 0, 2}, all},
                       {"risAmber", {0, -1, -1, 0, 0, 2, 0, 2}, all},
                       {"risRed", {0, -1, -1, 0, 0, 2, 0, 1}, all},
                   });
}

TEST(OutcomeTable, AllRounderBatsmanStandsToTopByTheTableOfChanges) {
    // Most lines swap two scoring entries for two Zeros. defAmberMinus4 stands apart: 1 + 3 + 16 -
    // 1 adds 19 entries to Top's 27, giving 46.
    const auto all = span("Four", "Minus4");
    // Rows Minus1 to Minus3 are left out because they have lines of their own. In conGreen, Top
    // holds 1, 2 and 3 Outs there while AllRounderBatsman has none, hence the changes of -1, -2
    // and -3.
    const auto fourToZeroAndMinus4 = span("Four", "Zero") + span("Minus4", "Minus4");
    //                            Six Four Three Two One Zero Bye Out
    expectRelation("AllRounderBatsman", "Top",
                   {
                       {"defGreen", {0, -2, 0, 0, 0, 2, 0, 0}, all},
                       {"defAmber", {0, 0, 0, -2, 0, 1, 0, 0}, {"Four"}},
                       {"defAmber", {0, 0, 0, -2, 0, 2, 0, 0}, span("Three", "Minus3")},
                       {"defAmber", {0, 0, 0, 1, 3, 16, 0, -1}, {"Minus4"}},
                       {"defRed", {0, 0, 0, -2, 0, 2, 0, 0}, all},
                       {"conGreen", {-2, 0, 0, 0, 0, 2, 0, 0}, fourToZeroAndMinus4},
                       {"conGreen", {-2, 0, 0, 0, 0, 2, 0, -1}, {"Minus1"}},
                       {"conGreen", {-2, 0, 0, 0, 0, 2, 0, -2}, {"Minus2"}},
                       {"conGreen", {-2, 0, 0, 0, 0, 2, 0, -3}, {"Minus3"}},
                       {"conAmber", {0, -2, 0, 0, 0, 2, 0, 0}, fourToZeroAndMinus4},
                       {"conAmber", {0, -2, 0, 0, 0, 2, 0, -1}, {"Minus1"}},
                       {"conAmber", {0, -2, 0, 0, 0, 2, 0, -2}, {"Minus2"}},
                       {"conAmber", {0, -2, 0, 0, 0, 2, 0, -3}, {"Minus3"}},
                       {"conRed", {0, -2, 0, 0, 0, 2, 0, -2},
                        span("Four", "Three") + span("One", "Minus4")},
                       {"conRed", {0, -2, 0, 0, 0, 2, 0, 0}, {"Two"}},
                       {"risGreen", {-2, 0, 0, 0, 0, 2, 0, 0},
                        span("Four", "One") + span("Minus4", "Minus4")},
                       {"risGreen", {-2, 0, 0, 0, 0, 2, 0, 1}, {"Zero"}},
                       {"risGreen", {-2, 0, 0, 0, 0, 2, 0, -1}, {"Minus1"}},
                       {"risGreen", {-2, 0, 0, 0, 0, 2, 0, -2}, {"Minus2"}},
                       {"risGreen", {-2, 0, 0, 0, 0, 2, 0, -3}, {"Minus3"}},
                       {"risAmber", {0, -2, 0, 0, 0, 2, 0, -1}, all},
                       {"risRed", {0, -2, 0, 0, 0, 2, 0, 0}, all},
                   });
}

// --- rows spelled out ---------------------------------------------------------------------------

struct SpelledRow {
    // Also used as the name of the generated test, so it must be unique and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    Counts counts;
};

// Makes each spelled row a test of its own, so one wrong row is reported by name and does not hide
// the others.
class SpelledOut : public ::testing::TestWithParam<SpelledRow> {};

TEST_P(SpelledOut, HoldsItsCounts) {
    // Whole arrays are compared, in the column order given above the list.
    EXPECT_EQ(row(GetParam().name).counts, GetParam().counts);
}

//                                           Six Four Three Two One Zero Bye Out
INSTANTIATE_TEST_SUITE_P(
    Rows, SpelledOut,
    ::testing::Values(SpelledRow{"defGreenSevenTop", {3, 3, 3, 6, 6, 8, 1, 0}},
                      SpelledRow{"risGreenSevenTop", {9, 8, 6, 7, 7, 0, 1, 1}},
                      SpelledRow{"conRedSevenSpecial", {4, 3, 3, 7, 7, 8, 1, 1}},
                      SpelledRow{"defGreenFourAllRounderBowler", {0, 3, 3, 6, 6, 19, 1, 0}},
                      SpelledRow{"conAmberFourBowler", {0, 3, 2, 6, 6, 19, 1, 4}},
                      SpelledRow{"defAmberThreeAllRounderBatsman", {0, 0, 0, 4, 6, 20, 1, 1}},
                      SpelledRow{"risRedTwoNumberEleven", {0, 2, 1, 6, 6, 23, 1, 11}},
                      SpelledRow{"conRedOneTop", {0, 3, 3, 6, 6, 16, 1, 4}},
                      SpelledRow{"risGreenZeroTop", {6, 6, 6, 6, 6, 6, 1, 1}},
                      SpelledRow{"conRedZeroAllRounderBatsman", {0, 0, 0, 4, 6, 26, 0, 7}},
                      SpelledRow{"risGreenMinus1AllRounderBatsman", {4, 6, 6, 6, 6, 10, 1, 1}},
                      SpelledRow{"defRedMinus2Bowler", {0, 0, 0, 0, 5, 41, 1, 10}},
                      SpelledRow{"conGreenMinus3Special", {2, 6, 6, 6, 6, 16, 1, 3}},
                      SpelledRow{"defRedMinus3NumberEleven", {0, 0, 0, 0, 3, 45, 1, 13}},
                      SpelledRow{"defAmberMinus4Top", {0, 0, 0, 3, 3, 18, 1, 2}},
                      SpelledRow{"conRedMinus4NumberEleven", {0, 0, 0, 3, 6, 41, 1, 18}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- names --------------------------------------------------------------------------------------

TEST(RowNames, NameAndParseAgreeForEveryRow) {
    // Goes round the full circle for each row: name to key, key back to the same name, and key to
    // the row itself.
    for (const OutcomeRow& r : outcomes::allRows()) {
        const auto key = outcomes::parseRowName(r.name);
        ASSERT_TRUE(key) << r.name;
        EXPECT_EQ(outcomes::rowName(*key), r.name);
        // The addresses are compared, so the lookup has to return the table's own element and not
        // an equal row elsewhere.
        EXPECT_EQ(outcomes::findRow(*key), &r) << r.name;
    }
}

TEST(RowNames, NameTheFourAxesInOrder) {
    // The axes come in the order shot, ball, difference, category. The enum's category names are
    // not those in the row names: LevelSix is written Special and LevelFour is written Bowler.
    const outcomes::OutcomeKey key{core::ShotKind::Risky, core::BallLevel::Dangerous,
                                   outcomes::DifferenceRow::Minus4,
                                   core::BatsmanCategory::LevelSix};
    EXPECT_EQ(outcomes::rowName(key), "risRedMinus4Special");
    EXPECT_EQ(outcomes::rowName({core::ShotKind::Controlled, core::BallLevel::Good,
                                 outcomes::DifferenceRow::Four, core::BatsmanCategory::LevelFour}),
              "conAmberFourBowler");
}

TEST(RowNames, AreReadExactlyOrNotAtAll) {
    // Near misses on purpose: a part left out, a letter in the wrong case, an unknown colour or
    // difference, and a stray character or space at either end. Reading must match the whole name
    // and ignore nothing.
    for (const char* name : {"", "defGreenSeven", "GreenSevenTop", "DefGreenSevenTop",
                             "defgreenSevenTop", "defGreenSevenTopx", "defGreenSeventop",
                             "defBlueSevenTop", "defGreenMinus5Top", "defGreenEightTop",
                             "xdefGreenSevenTop", "defGreenSevenTop "}) {
        EXPECT_FALSE(outcomes::parseRowName(name)) << '"' << name << '"';
        // The lookup by name has to give null for a name that does not parse, just as it does for
        // a row that does not exist.
        EXPECT_EQ(outcomes::findRow(std::string_view(name)), nullptr) << '"' << name << '"';
    }
}

// Parsing judges only the form of a name; whether the row exists is for findRow to say. Of the 9 *
// 12 * 6 = 648 well-formed names, these 4 * 3 * 9 = 108 have no row, which leaves 540.
TEST(RowNames, TheMiddleCategoriesHaveNoRowsAboveFour) {
    for (const auto& category : {"AllRounderBatsman", "AllRounderBowler", "Bowler",
                                 "NumberEleven"}) {
        for (const auto& diff : {"Seven", "Six", "Five"}) {
            for (const auto& cell : kCells) {
                const std::string name = cell + diff + category;
                ASSERT_TRUE(outcomes::parseRowName(name)) << name << " is a well-formed name";
                EXPECT_EQ(outcomes::findRow(std::string_view(name)), nullptr) << name;
            }
        }
    }
}

TEST(RowNames, NoBallsAndWidesHaveNoRows) {
    // The other three axes are valid and have rows, so the kind of ball alone makes the lookup
    // fail. A caller holding such a ball gets null and must not draw from it.
    for (auto ball : {core::BallLevel::NoBall, core::BallLevel::WideBall}) {
        const outcomes::OutcomeKey key{core::ShotKind::Defensive, ball,
                                       outcomes::DifferenceRow::Zero,
                                       core::BatsmanCategory::TopOrder};
        EXPECT_EQ(outcomes::findRow(key), nullptr);
        EXPECT_EQ(outcomes::rowName(key), "");
    }
}

// --- the draw -----------------------------------------------------------------------------------

// The results in column order with their counts: the layout the draw must follow.
std::vector<ScoringResult> laidOut(const OutcomeRow& r) {
    // Writes the counts out as a flat list, built independently of the draw: {3, 3, 3, 6, 6, 8, 1,
    // 0} becomes three Sixes, then three Fours, and so on to one Bye.
    std::vector<ScoringResult> list;
    for (std::size_t i = 0; i < 8; ++i) {
        // A count of 0 inserts nothing, so a missing Bye or Out takes up no index.
        list.insert(list.end(), static_cast<std::size_t>(r.counts[i]),
                    static_cast<ScoringResult>(i));
    }
    return list;
}

TEST(Draw, GivesEveryResultExactlyItsCountOfIndexesInColumnOrder) {
    for (const OutcomeRow& r : outcomes::allRows()) {
        // Stepping once through each of the n equal shares shows that a result's chance is its
        // count divided by n.
        const int n = r.length();
        const auto expected = laidOut(r);
        std::vector<ScoringResult> drawn;
        for (int i = 0; i < n; ++i) {
            // The middle of index i's share of [0, 1).
            drawn.push_back(outcomes::draw(r, (i + 0.5) / n));
        }
        // An ASSERT, so that a broken mapping stops at the first bad row instead of reporting
        // hundreds.
        ASSERT_EQ(drawn, expected) << r.name;
    }
}

TEST(Draw, ZeroTakesTheFirstEntryAndJustBelowOneTheLast) {
    // The largest double below 1. Here a product rounded up to the length would give an index one
    // past the end.
    const double belowOne = std::nextafter(1.0, 0.0);
    for (const OutcomeRow& r : outcomes::allRows()) {
        const auto list = laidOut(r);
        // front and back need a list that is not empty; the shortest row has 27 entries.
        EXPECT_EQ(outcomes::draw(r, 0.0), list.front()) << r.name;
        EXPECT_EQ(outcomes::draw(r, belowOne), list.back()) << r.name;
    }
    // defGreenSevenTop: three Sixes first, one Bye last (no Out).
    EXPECT_EQ(outcomes::draw(row("defGreenSevenTop"), 0.0), ScoringResult::Six);
    // The row has 30 entries, and its single Bye sits at index 29.
    EXPECT_EQ(outcomes::draw(row("defGreenSevenTop"), belowOne), ScoringResult::Bye);
    // risRedSevenTop has no Bye: after the Zeros come the eight Outs.
    EXPECT_EQ(outcomes::draw(row("risRedSevenTop"), 28.5 / 37), ScoringResult::Zero);
    // The row has 37 entries with its Outs at indexes 29 to 36, so index 28 is the last Zero and
    // 29 the first Out.
    EXPECT_EQ(outcomes::draw(row("risRedSevenTop"), 29.5 / 37), ScoringResult::Out);
}

TEST(Draw, TheIndexMapEndsAtTheListsEnd) {
    // With 27 entries the valid indexes are 0 to 26: after 24 run and Zero entries comes the Bye
    // at 24, then the Outs at 25 and 26.
    const OutcomeRow& r = row("defAmberMinus4Top");
    EXPECT_EQ(outcomes::resultAt(r, 26), ScoringResult::Out);
    // An index outside the list throws on either side; it is not clamped to the nearest entry.
    EXPECT_THROW(outcomes::resultAt(r, 27), std::out_of_range);
    EXPECT_THROW(outcomes::resultAt(r, -1), std::out_of_range);
}

}  // namespace
