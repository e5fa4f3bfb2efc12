// The tournament's constant tables against the figures the game is built on, and its rules
// that need no screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tournament/tables.h"

namespace {

using core::Level3;
using core::OversSetting;
using core::RatingLevel;
using core::Weather;
using namespace tournament;

// These are indices into the team tables, so their values must follow the table order. Several
// tests below also loop over 0 to 9 directly and rely on the ten being contiguous.
constexpr int AUS = 0, ENG = 1, IND = 2, NZ = 3, PAK = 4, SA = 5, SRI = 6, WI = 7, BAN = 8, NED = 9;

// --- teams ------------------------------------------------------------------------------------

TEST(Teams, CarryTheirConstantGroupVenueAndFlags) {
    struct Case {
        int team;
        double runRate;
        GroupSeat seat;
        const char* venue;
        const char* flag;
    };
    const Case cases[] = {
        {AUS, 0.8, {2, 1}, "Mirpur", "aus"},     {ENG, 0.7, {1, 1}, "Chittagong", "eng"},
        {IND, 1.2, {2, 2}, "Mirpur", "ind"},     {NZ, 0.6, {1, 2}, "Chittagong", "nz"},
        {PAK, 0.5, {2, 3}, "Mirpur", "pak"},     {SA, 0.9, {1, 3}, "Chittagong", "sa"},
        {SRI, 2.2, {1, 4}, "Chittagong", "sri"}, {WI, 1.9, {2, 4}, "Mirpur", "wi"},
        {BAN, 0.3, {2, 5}, "Mirpur", "ban"},     {NED, 0.4, {1, 5}, "Chittagong", "ire"},
    };
    // A set drops repeats, so two teams sharing a constant would leave fewer than ten entries and
    // fail the size check after the loop.
    std::set<double> constants;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        EXPECT_DOUBLE_EQ(constantsOf(c.team).runRate, c.runRate);
        EXPECT_EQ(seatOf(c.team).group, c.seat.group);
        EXPECT_EQ(seatOf(c.team).place, c.seat.place);
        // The reverse lookup must lead back to the same team: England sits at group 1, place 1,
        // and that seat must give England again.
        EXPECT_EQ(teamAtSeat(c.seat.group, c.seat.place), c.team);
        EXPECT_EQ(constantsOf(c.team).group, c.seat.group);
        EXPECT_EQ(constantsOf(c.team).venue, c.venue);
        EXPECT_EQ(constantsOf(c.team).flag, c.flag);
        // Every group match at home, every knock-out at Mirpur.
        for (int g = 1; g <= 4; ++g) EXPECT_EQ(venueOf(c.team, g), c.venue);
        EXPECT_EQ(venueOf(c.team, 5), "Mirpur");
        EXPECT_EQ(venueOf(c.team, 6), "Mirpur");
        constants.insert(c.runRate);
    }
    EXPECT_EQ(constants.size(), 10u) << "the constants settle ties, so no two may be equal";
    // Ten is the first index past the last team, and there is no group 3. Both lookups must throw
    // rather than read beyond their tables, while the name lookup below reports an unknown name
    // with an empty result.
    EXPECT_THROW(seatOf(10), std::out_of_range);
    EXPECT_THROW(teamAtSeat(3, 1), std::out_of_range);
    EXPECT_EQ(teamIndexOf("New Zealand"), NZ);
    EXPECT_EQ(teamIndexOf("Ireland"), std::nullopt);
}

TEST(Teams, OnlyFourTeamsGetPointsAndOnlyInTheFirstCompetition) {
    struct Case {
        int user, opponent, competition;
        int batting, bowling;
    };
    // The order of the pair matters: West Indies as user against India get a batting point, but
    // India as user against West Indies get nothing. The opponent matters too, as West Indies
    // against Sri Lanka shows. The last four rows repeat the scoring pairs in competition 1, where
    // each must come to zero.
    const Case cases[] = {
        {SRI, SA, 0, 1, 0},  {WI, IND, 0, 1, 0},  {WI, SRI, 0, 0, 0},  {BAN, IND, 0, 0, 1},
        {NED, ENG, 0, 0, 1}, {AUS, PAK, 0, 0, 0}, {IND, WI, 0, 0, 0},  {SRI, SA, 1, 0, 0},
        {WI, IND, 1, 0, 0},  {BAN, IND, 1, 0, 0}, {NED, ENG, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.user) + " v " + std::to_string(c.opponent) + " in " +
                     std::to_string(c.competition));
        const TeamPoints p = teamPoints(c.user, c.opponent, c.competition);
        EXPECT_EQ(p.batting, c.batting);
        EXPECT_EQ(p.bowling, c.bowling);
    }
}

TEST(Stages, AreCaptionedByTheMatchNumber) {
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(stageCaption(g), "Group Stage");
    EXPECT_EQ(stageCaption(5), "Semi-Final");
    EXPECT_EQ(stageCaption(6), "Final");
    // A match number past the final has no caption and gives an empty result, not an exception.
    EXPECT_EQ(stageCaption(7), std::nullopt);
}

// --- conditions -------------------------------------------------------------------------------

TEST(Targets, EachWeatherAndInningsLengthHasItsList) {
    struct Case {
        Weather weather;
        OversSetting overs;
        int first, last;
        std::size_t length;
    };
    // The length says more than the two ends do. 211 to 221 spans 11 totals but has 7 entries, so
    // some are left out; 140 to 160 spans 21 but has 22 entries, so one must be repeated. A change
    // to a list has to keep its length, because a draw is turned into an entry by position and
    // length.
    const Case cases[] = {
        {Weather::Sunny, OversSetting::Five, 53, 56, 4},
        {Weather::Sunny, OversSetting::Ten, 105, 111, 7},
        {Weather::Sunny, OversSetting::Twenty, 211, 221, 7},
        {Weather::SunnySpellsToSunny, OversSetting::Five, 45, 50, 6},
        {Weather::SunnySpellsToSunny, OversSetting::Ten, 90, 99, 10},
        {Weather::SunnySpellsToSunny, OversSetting::Twenty, 180, 198, 19},
        {Weather::SunnySpells, OversSetting::Five, 38, 45, 8},
        {Weather::SunnySpells, OversSetting::Ten, 113, 120, 8},
        {Weather::SunnySpells, OversSetting::Twenty, 150, 180, 31},
        {Weather::SunnySpellsToOvercast, OversSetting::Five, 35, 40, 6},
        {Weather::SunnySpellsToOvercast, OversSetting::Ten, 70, 80, 11},
        {Weather::SunnySpellsToOvercast, OversSetting::Twenty, 140, 160, 22},
        {Weather::SunnySpellsToVeryOvercast, OversSetting::Five, 30, 37, 8},
        {Weather::SunnySpellsToVeryOvercast, OversSetting::Ten, 61, 75, 15},
        {Weather::SunnySpellsToVeryOvercast, OversSetting::Twenty, 121, 149, 30},
        {Weather::VeryOvercast, OversSetting::Five, 22, 35, 14},
        {Weather::VeryOvercast, OversSetting::Ten, 44, 54, 11},
        {Weather::VeryOvercast, OversSetting::Twenty, 88, 110, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(core::kWeather(c.weather)) + " " +
                     std::string(core::kOversSetting(c.overs)));
        const std::vector<int> list = targetList(c.weather, c.overs);
        // Stops this test on a wrong length, so that front and back are not called on an empty
        // list.
        ASSERT_EQ(list.size(), c.length);
        EXPECT_EQ(list.front(), c.first);
        EXPECT_EQ(list.back(), c.last);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

TEST(Targets, TheTwentyOverListsHaveTheirGapsAndTheirDoubledTotal) {
    // Written out in full because the ends and the length alone would not show where the gaps
    // fall: the steps go from 215 to 218 and then to 221.
    EXPECT_EQ(targetList(Weather::Sunny, OversSetting::Twenty),
              (std::vector<int>{211, 212, 213, 214, 215, 218, 221}));
    const auto count = [](const std::vector<int>& l, int v) {
        return std::count(l.begin(), l.end(), v);
    };
    const auto overcast = targetList(Weather::SunnySpellsToOvercast, OversSetting::Twenty);
    const auto veryOvercastSpells =
        targetList(Weather::SunnySpellsToVeryOvercast, OversSetting::Twenty);
    const auto veryOvercast = targetList(Weather::VeryOvercast, OversSetting::Twenty);
    // The neighbouring total is counted as well, to show that only one of the two is doubled. A
    // doubled total takes two of the 22 equal shares of the draw, so it comes up twice as often as
    // its neighbour.
    EXPECT_EQ(count(overcast, 140), 2);
    EXPECT_EQ(count(overcast, 141), 1);
    EXPECT_EQ(count(veryOvercastSpells, 140), 2);
    EXPECT_EQ(count(veryOvercastSpells, 139), 1);
    // The missing total is pinned from both sides: 88 and 90 are there once each and 89 is not,
    // which is why 88 to 110 has 22 entries and not 23.
    EXPECT_EQ(count(veryOvercast, 89), 0);
    EXPECT_EQ(count(veryOvercast, 88), 1);
    EXPECT_EQ(count(veryOvercast, 90), 1);
}

TEST(Wickets, EachInningsLengthHasItsList) {
    EXPECT_EQ(wicketsList(OversSetting::Five), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(wicketsList(OversSetting::Ten),
              (std::vector<int>{1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5}));
    const std::vector<int> twenty = wicketsList(OversSetting::Twenty);
    // 55 is 1 + 2 + ... + 10. With each w found w times, that total leaves no room for a value
    // outside 1 to 10, and the sorted check then fixes the whole list.
    ASSERT_EQ(twenty.size(), 55u);
    for (int w = 1; w <= 10; ++w) EXPECT_EQ(std::count(twenty.begin(), twenty.end(), w), w) << w;
    EXPECT_TRUE(std::is_sorted(twenty.begin(), twenty.end()));
}

TEST(DifficultyCut, TakesItsRunsByDifficultySpeedAndInningsLength) {
    struct Case {
        int difficulty;
        bool classic;
        int five, ten, twenty;
    };
    // Each difficulty appears with and without classic speed. Speed changes the cut only at
    // difficulty 0, where 8, 15 and 30 runs fall to nothing; the other three difficulties must
    // give the same figures at both speeds.
    const Case cases[] = {
        {0, false, 8, 15, 30}, {0, true, 0, 0, 0},  {1, false, 5, 10, 20}, {1, true, 5, 10, 20},
        {2, false, 3, 5, 10},  {2, true, 3, 5, 10}, {3, false, 0, 0, 0},   {3, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.difficulty) + (c.classic ? " classic" : ""));
        EXPECT_EQ(difficultyCut(c.difficulty, c.classic, OversSetting::Five), c.five);
        EXPECT_EQ(difficultyCut(c.difficulty, c.classic, OversSetting::Ten), c.ten);
        EXPECT_EQ(difficultyCut(c.difficulty, c.classic, OversSetting::Twenty), c.twenty);
    }
    // Difficulties run from 0 to 3, so 4 is the first value that must be refused.
    EXPECT_THROW(difficultyCut(4, false, OversSetting::Five), std::out_of_range);
}

TEST(Weather, GivesItsPointToOneSideOrToNeither) {
    struct Case {
        Weather weather;
        int batting, bowling;
    };
    // The enum runs from sunniest to most overcast here: the first two help batting, the middle
    // two help nobody, and the last two help bowling. No weather gives a point to both sides.
    for (const Case& c :
         {Case{Weather::Sunny, 1, 0}, Case{Weather::SunnySpellsToSunny, 1, 0},
          Case{Weather::SunnySpells, 0, 0}, Case{Weather::SunnySpellsToOvercast, 0, 0},
          Case{Weather::SunnySpellsToVeryOvercast, 0, 1}, Case{Weather::VeryOvercast, 0, 1}}) {
        EXPECT_EQ(weatherEffect(c.weather).batting, c.batting) << core::kWeather(c.weather);
        EXPECT_EQ(weatherEffect(c.weather).bowling, c.bowling) << core::kWeather(c.weather);
    }
    // Six balls to the over: 5 overs make 30 balls and 20 make 120.
    EXPECT_EQ(ballsOf(OversSetting::Five), 30);
    EXPECT_EQ(ballsOf(OversSetting::Ten), 60);
    EXPECT_EQ(ballsOf(OversSetting::Twenty), 120);
}

// --- attack and forms -------------------------------------------------------------------------

TEST(BowlerRatings, GiveEachTeamItsAttack) {
    using R = RatingLevel;
    // Collects the bowling slots at which a team has the given level, counted from 1 although the
    // table's columns count from 0. The usual attack below would give {1, 2} for High. An empty
    // result means that the team has no bowler of that level.
    const auto slotsAt = [](int team, R level) {
        std::vector<int> out;
        for (int k = 0; k < 6; ++k) {
            if (kBowlerRatings[static_cast<std::size_t>(team)][static_cast<std::size_t>(k)] ==
                level) {
                out.push_back(k + 1);
            }
        }
        return out;
    };
    // Five teams share this row and are compared with it whole. The other five are checked by the
    // slots that set them apart.
    const std::array<R, 6> usual{R::High,       R::High,   R::MediumHigh,
                                 R::MediumHigh, R::Medium, R::Medium};
    for (int team : {AUS, IND, NZ, SRI, WI})
        EXPECT_EQ(kBowlerRatings[static_cast<std::size_t>(team)], usual);
    EXPECT_EQ(slotsAt(ENG, R::High), std::vector<int>{1});
    EXPECT_EQ(slotsAt(ENG, R::MediumHigh), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(slotsAt(PAK, R::High), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(slotsAt(SA, R::MediumHigh), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(slotsAt(BAN, R::High), std::vector<int>{2});
    EXPECT_EQ(slotsAt(BAN, R::Medium), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(slotsAt(NED, R::High).empty());
    EXPECT_EQ(slotsAt(NED, R::MediumHigh), (std::vector<int>{1, 2, 3}));
    // Covers the slots not named above: England's fifth and sixth, for example, may not be
    // LowMedium or Low.
    for (int team = 0; team < 10; ++team) {
        EXPECT_TRUE(slotsAt(team, R::LowMedium).empty() && slotsAt(team, R::Low).empty()) << team;
    }
}

TEST(FormLists, HoldEachLevelAsOftenAsItsSlotGives) {
    struct Case {
        int slot;  // 1..6 a bowler, 0 every batsman
        std::size_t length;
        int low, medium, high;
    };
    // The three counts add up to the length in each row, such as 1 + 2 + 2 = 5 for slot 1, so a
    // list has no room for another level. Slots 5 and 6 have no High at all, which means that no
    // draw can give those bowlers that form.
    const Case cases[] = {{1, 5, 1, 2, 2}, {2, 5, 1, 2, 2}, {3, 6, 2, 2, 2}, {4, 6, 2, 2, 2},
                          {5, 5, 2, 3, 0}, {6, 5, 3, 2, 0}, {0, 3, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Slot 0 stands for the batsmen's shared list; bowlers' slots count from 1 and are shifted
        // down by one for the array.
        const std::vector<Level3> list =
            c.slot == 0 ? kBatsmanFormList.list()
                        : kBowlerFormLists[static_cast<std::size_t>(c.slot - 1)].list();
        ASSERT_EQ(list.size(), c.length);
        EXPECT_EQ(std::count(list.begin(), list.end(), Level3::Low), c.low);
        EXPECT_EQ(std::count(list.begin(), list.end(), Level3::Medium), c.medium);
        EXPECT_EQ(std::count(list.begin(), list.end(), Level3::High), c.high);
    }
    // Order matters as well as the counts, because a draw picks by position. In this list High
    // first stands at index 1, so a draw of 1.5 / 5 = 0.3 reaches it. Reordering the entries would
    // keep the counts right and still change what a given number draws.
    EXPECT_EQ(kBowlerFormLists[0].list(),
              (std::vector<Level3>{Level3::Medium, Level3::High, Level3::Low, Level3::Medium,
                                   Level3::High}));
    EXPECT_EQ(kBowlerFormLists[5].list(),
              (std::vector<Level3>{Level3::Low, Level3::Medium, Level3::Low, Level3::Low,
                                   Level3::Medium}));
}

// --- fixtures ---------------------------------------------------------------------------------

TEST(Fixtures, FillEachTeamsFourSlotsInMatchNumberOrder) {
    struct Slot {
        int match, opponent;
    };
    struct Case {
        int team;
        std::array<Slot, 4> slots;
        std::array<int, 4> shownAtGame;  // results on the panels when game g is set up
    };
    // Each match is listed twice, once under each of its teams, so an opponent is checked from
    // both sides: match 28 is India's fourth slot and Australia's third. The second array is the
    // slot's match number less the first match number, 13, which is how many matches come before
    // it: Australia's match 16 gives 3.
    const Case cases[] = {
        {AUS, {{{16, PAK}, {23, WI}, {28, IND}, {31, BAN}}}, {3, 10, 15, 18}},
        {ENG, {{{15, NZ}, {22, SRI}, {26, SA}, {29, NED}}}, {2, 9, 13, 16}},
        {IND, {{{13, PAK}, {17, WI}, {24, BAN}, {28, AUS}}}, {0, 4, 11, 15}},
        {NZ, {{{15, ENG}, {18, SA}, {25, NED}, {30, SRI}}}, {2, 5, 12, 17}},
        {PAK, {{{13, IND}, {16, AUS}, {27, BAN}, {32, WI}}}, {0, 3, 14, 19}},
        {SA, {{{14, SRI}, {18, NZ}, {21, NED}, {26, ENG}}}, {1, 5, 8, 13}},
        {SRI, {{{14, SA}, {19, NED}, {22, ENG}, {30, NZ}}}, {1, 6, 9, 17}},
        {WI, {{{17, IND}, {20, BAN}, {23, AUS}, {32, PAK}}}, {4, 7, 10, 19}},
        {BAN, {{{20, WI}, {24, IND}, {27, PAK}, {31, AUS}}}, {7, 11, 14, 18}},
        {NED, {{{19, SRI}, {21, SA}, {25, NZ}, {29, ENG}}}, {6, 8, 12, 16}},
    };
    for (const Case& c : cases) {
        for (int s = 1; s <= 4; ++s) {
            SCOPED_TRACE(std::to_string(c.team) + " slot " + std::to_string(s));
            const Slot& want = c.slots[static_cast<std::size_t>(s - 1)];
            EXPECT_EQ(slotMatch(c.team, s), want.match);
            EXPECT_EQ(opponentIn(fixture(want.match), c.team), want.opponent);
            // slotOf must undo slotMatch, so a team's match number leads back to the slot it came
            // from.
            EXPECT_EQ(slotOf(c.team, want.match), s);
            EXPECT_EQ(slotMatch(c.team, s) - kFirstMatch,
                      c.shownAtGame[static_cast<std::size_t>(s - 1)]);
        }
        EXPECT_THROW(slotMatch(c.team, 5), std::out_of_range);
    }
}

TEST(Fixtures, MeetEveryPairOfAGroupOnceAndListTheFirstTeamsWinFirst) {
    std::map<std::pair<int, int>, int> meetings;
    for (const Fixture& f : kFixtures) {
        EXPECT_EQ(seatOf(f.first).group, seatOf(f.second).group) << f.number;
        EXPECT_EQ(panelOf(f), seatOf(f.first).group);
        // The smaller index goes first in the key, so that a pair counts as the same meeting
        // whichever team the fixture names first.
        ++meetings[{std::min(f.first, f.second), std::max(f.first, f.second)}];
    }
    // Five teams make ten pairs, and two groups make twenty. As both teams of each fixture share a
    // group, twenty different pairs are all the pairs there can be, and the loop below then rules
    // out a repeat.
    EXPECT_EQ(meetings.size(), 20u);
    for (const auto& [pair, n] : meetings) EXPECT_EQ(n, 1);
    // India's win stands first in match 28, though Australia has the higher place.
    EXPECT_EQ(fixture(28).first, IND);
    EXPECT_EQ(resultText(IND), "IND Wins");
    // The winner is read back from the result text and must be one of the two teams in the match.
    // Pakistan do not play in match 28, so their win gives no winner, and neither does a match
    // without a result.
    EXPECT_EQ(winnerOf(fixture(28), "AUS Wins"), AUS);
    EXPECT_EQ(winnerOf(fixture(28), "PAK Wins"), std::nullopt);
    EXPECT_EQ(winnerOf(fixture(28), ""), std::nullopt);
    // Numbering starts at 13, so 12 is the last number before the fixtures begin.
    EXPECT_THROW(fixture(12), std::out_of_range);
}

// --- group tables -----------------------------------------------------------------------------

TEST(GroupTableRules, CountEveryTeamsFirstGamesButAMatchTheUserStillHasToPlay) {
    struct Short {
        int user, game, team;
    };
    // The only teams shown a game short, each missing its slot g.
    const Short shorts[] = {{IND, 1, WI},  {PAK, 1, AUS}, {SRI, 1, NED}, {WI, 1, BAN},
                            {IND, 2, BAN}, {SA, 2, NED},  {SRI, 2, ENG}, {WI, 2, AUS},
                            {IND, 3, AUS}, {SA, 3, ENG}};
    // Runs through all 400 combinations, including teams from the other group, so a slot dropped
    // for a team not listed above also fails.
    for (int user = 0; user < 10; ++user) {
        for (int g = 1; g <= 4; ++g) {
            for (int team = 0; team < 10; ++team) {
                SCOPED_TRACE(std::to_string(user) + " game " + std::to_string(g) + " team " +
                             std::to_string(team));
                const bool isShort =
                    std::any_of(std::begin(shorts), std::end(shorts), [&](const Short& s) {
                        return s.user == user && s.game == g && s.team == team;
                    });
                std::vector<int> want;
                for (int s = 1; s <= g; ++s) {
                    // A short team loses only slot g and keeps the earlier ones: Bangladesh with
                    // India at game 2 should give {1}, where the others give {1, 2}.
                    if (!(isShort && s == g)) want.push_back(s);
                }
                EXPECT_EQ(countedSlots(team, user, g), want);
            }
        }
    }
}

TEST(GroupTableRules, SortByPointsAndThenByTheConstant) {
    // Three teams stand level on 3 points, so their constants must decide: 2.2, then 0.9, then
    // 0.7. Netherlands have the lowest constant of all but lead with 6 points, which shows that
    // points come first.
    std::vector<core::GroupTableRow> rows{
        {"England", 2, 1, 1, 0.7, 3},      {"New Zealand", 2, 0, 2, 0.6, 0},
        {"South Africa", 2, 1, 1, 0.9, 3}, {"Sri Lanka", 2, 1, 1, 2.2, 3},
        {"Netherlands", 2, 2, 0, 0.4, 6},
    };
    sortTable(rows);
    std::vector<std::string> order;
    for (const auto& r : rows) order.push_back(r.name);
    EXPECT_EQ(order, (std::vector<std::string>{"Netherlands", "Sri Lanka", "South Africa",
                                               "England", "New Zealand"}));
}

// --- end of a match -----------------------------------------------------------------------------

TEST(LevelScores, GoToFewerWicketsAndThenToTheHigherConstant) {
    struct Case {
        int lost, opponentLost;
        double batting, bowling;
        bool battingWins;
    };
    // In the rows with 9 and 10 wickets the side that lost fewer has the lower constant and must
    // still win, so the constant counts only when wickets are equal. The 6 and 6 rows try that tie
    // both ways. The constants differ between teams, so a tie cannot remain.
    const Case cases[] = {
        {6, 8, 0.7, 0.6, true},  {8, 6, 0.7, 0.6, false}, {6, 6, 2.2, 1.2, true},
        {6, 6, 1.2, 1.9, false}, {9, 10, 0.5, 0.8, true}, {10, 9, 0.8, 0.5, false},
        {2, 2, 0.3, 0.4, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(battingSideWinsLevel(c.lost, c.opponentLost, c.batting, c.bowling), c.battingWins)
            << c.lost << " v " << c.opponentLost;
    }
}

TEST(StrikeRates, AreRunsPerHundredBallsToTwoDecimalsAndNoneWithoutABall) {
    struct Case {
        int runs, balls;
        double rate;
    };
    // 2 off 3 is 66.666... and must come back as 66.67; the comparison allows only a tiny
    // floating-point error, so an unrounded rate would fail. Without a ball the rate is 0 even
    // when a run is given, which keeps the division by zero out.
    for (const Case& c : {Case{2, 3, 66.67}, Case{1, 3, 33.33}, Case{5, 4, 125}, Case{1, 8, 12.5},
                          Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 7, 0}, Case{30, 16, 187.5}}) {
        EXPECT_DOUBLE_EQ(strikeRate(c.runs, c.balls), c.rate) << c.runs << " off " << c.balls;
    }
}

// --- between matches --------------------------------------------------------------------------

TEST(NextStep, FollowsTheStageAndTheLastResult) {
    struct Case {
        int game;
        bool playoff, finalMade, finalWon;
        NextStep next;
    };
    // Each flag counts at one match number only: the playoff place after game 4, reaching the
    // final after game 5 and winning it after game 6. The row for game 2 has the playoff flag set
    // and must still lead to a group match. Where the flag that counts is false, the tournament is
    // over.
    const Case cases[] = {
        {1, false, false, false, NextStep::GroupMatch},
        {2, true, false, false, NextStep::GroupMatch},
        {3, false, false, false, NextStep::GroupMatch},
        {4, true, false, false, NextStep::SemiFinal},
        {4, false, false, false, NextStep::Over},
        {5, false, true, false, NextStep::Final},
        {5, false, false, false, NextStep::Over},
        {6, false, false, true, NextStep::Champions},
        {6, false, false, false, NextStep::Over},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextStep(c.game, c.playoff, c.finalMade, c.finalWon), c.next) << c.game;
    }
}

}  // namespace
