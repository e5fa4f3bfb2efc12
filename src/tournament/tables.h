#pragma once
// The tournament's constant data and the rules over it that need no screen: the teams' fixed
// constants, the conditions of a match (targets, opposition wickets, the difficulty cut), the
// opposition's bowler ratings and the form lists, the fixture list of the group stage, the
// group tables, the end of a match and the step from one match to the next.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "core/types.h"

namespace tournament {

// --- teams ----------------------------------------------------------------------------------

// What each team carries through the tournament, by teamIndex.
struct TeamConstants {
    double runRate;          // settles level matches and orders level teams in a group
    int group;               // 1 or 2
    std::string_view venue;  // where its group matches are played
    std::string_view flag;   // the stem of its two flag pictures on the match intro
};
inline constexpr std::array<TeamConstants, core::kTeamCount> kTeamConstants{{
    {0.8, 2, "Mirpur", "aus"},
    {0.7, 1, "Chittagong", "eng"},
    {1.2, 2, "Mirpur", "ind"},
    {0.6, 1, "Chittagong", "nz"},
    {0.5, 2, "Mirpur", "pak"},
    {0.9, 1, "Chittagong", "sa"},
    {2.2, 1, "Chittagong", "sri"},
    {1.9, 2, "Mirpur", "wi"},
    {0.3, 2, "Mirpur", "ban"},
    {0.4, 1, "Chittagong", "ire"},  // the Netherlands' flags carry an older stem
}};
// Both semi-finals and the final.
inline constexpr std::string_view kKnockOutVenue = "Mirpur";

// The five teams of each group by group place 1..5.
inline constexpr std::array<std::array<int, 5>, 2> kGroups{{
    {1, 3, 5, 6, 9},  // England, New Zealand, South Africa, Sri Lanka, Netherlands
    {0, 2, 4, 7, 8},  // Australia, India, Pakistan, West Indies, Bangladesh
}};

struct GroupSeat {
    int group;  // 1 or 2
    int place;  // 1..5
};
// Where a team sits, and who sits there; throw std::out_of_range for an index that is no team
// or no seat.
GroupSeat seatOf(int team);
int teamAtSeat(int group, int place);
// A team's constants and its names; throw std::out_of_range for an index that is no team.
const TeamConstants& constantsOf(int team);
const core::Team& teamOf(int team);
// The index of the team with this name, or none.
std::optional<int> teamIndexOf(std::string_view name);

// The points a team adds to its batting or its bowling total. Only the first competition
// gives any; West Indies lose theirs against Sri Lanka.
struct TeamPoints {
    int batting = 0;
    int bowling = 0;
};
TeamPoints teamPoints(int userTeam, int opponent, int competition);

// --- the stage of the tournament --------------------------------------------------------------

inline constexpr int kGroupMatches = 4;
inline constexpr int kSemiFinal = 5;
inline constexpr int kFinal = 6;
inline constexpr bool isGroupMatch(int gameNumber) {
    return gameNumber >= 1 && gameNumber <= kGroupMatches;
}
inline constexpr bool isKnockOut(int gameNumber) {
    return gameNumber == kSemiFinal || gameNumber == kFinal;
}
// "Group Stage", "Semi-Final" or "Final"; none past the final.
std::optional<std::string_view> stageCaption(int gameNumber);
// The venue of the user's match at this stage.
std::string_view venueOf(int userTeam, int gameNumber);

// --- conditions -------------------------------------------------------------------------------

// Whole numbers from..to, each once.
struct Span {
    int from;
    int to;  // below `from` for a span not used
};
// The opposition totals by weather (rows, in the order of core::Weather) and innings length
// (columns "5 Overs", "10 Overs", "20 Overs"). A span that starts where the one before ended
// repeats that total, so 140 comes up twice as often in two of the lists.
// clang-format off
inline constexpr std::array<std::array<std::array<Span, 3>, 3>, 6> kTargetSpans{{
    {{{{{53, 56}, {0, -1}, {0, -1}}},   {{{105, 111}, {0, -1}, {0, -1}}}, {{{211, 215}, {218, 218}, {221, 221}}}}},
    {{{{{45, 50}, {0, -1}, {0, -1}}},   {{{90, 99}, {0, -1}, {0, -1}}},   {{{180, 198}, {0, -1}, {0, -1}}}}},
    {{{{{38, 45}, {0, -1}, {0, -1}}},   {{{113, 120}, {0, -1}, {0, -1}}}, {{{150, 180}, {0, -1}, {0, -1}}}}},
    {{{{{35, 40}, {0, -1}, {0, -1}}},   {{{70, 80}, {0, -1}, {0, -1}}},   {{{140, 140}, {140, 160}, {0, -1}}}}},
    {{{{{30, 37}, {0, -1}, {0, -1}}},   {{{61, 75}, {0, -1}, {0, -1}}},   {{{121, 140}, {140, 149}, {0, -1}}}}},
    {{{{{22, 35}, {0, -1}, {0, -1}}},   {{{44, 54}, {0, -1}, {0, -1}}},   {{{88, 88}, {90, 110}, {0, -1}}}}},
}};
// clang-format on
// The target list of a weather and innings length, in draw order.
std::vector<int> targetList(core::Weather weather, core::OversSetting overs);

// How often each count of opposition wickets 1..10 stands in the wickets list of an innings
// length: a short innings loses one or two, a long one mostly many.
inline constexpr std::array<std::array<int, 10>, 3> kWicketCounts{{
    {2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 3, 4, 5, 0, 0, 0, 0, 0},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
}};
inline constexpr int kAllOut = 10;
std::vector<int> wicketsList(core::OversSetting overs);

// Runs taken off the drawn target, by difficulty (rows Easy, Medium, Hard, Full) and innings
// length. Easy at the speed "Classic" takes nothing off.
inline constexpr std::array<std::array<int, 3>, 4> kDifficultyCut{{
    {8, 15, 30},
    {5, 10, 20},
    {3, 5, 10},
    {0, 0, 0},
}};
// Throws std::out_of_range for a difficulty index outside 0..3.
int difficultyCut(int difficultyLeague, bool classicSpeed, core::OversSetting overs);

// The weather's point to the batting or the bowling total.
struct WeatherEffect {
    int batting = 0;
    int bowling = 0;
};
WeatherEffect weatherEffect(core::Weather weather);

// 30, 60 or 120 balls.
int ballsOf(core::OversSetting overs);

// --- the opposition's attack and the players' forms -------------------------------------------

using core::RatingLevel;
// The six bowlers' ratings of each team, slot 1 first.
// clang-format off
inline constexpr std::array<std::array<RatingLevel, 6>, core::kTeamCount> kBowlerRatings{{
    {RatingLevel::High, RatingLevel::High, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::Medium, RatingLevel::Medium},             // Australia
    {RatingLevel::High, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::Medium, RatingLevel::Medium},       // England
    {RatingLevel::High, RatingLevel::High, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::Medium, RatingLevel::Medium},             // India
    {RatingLevel::High, RatingLevel::High, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::Medium, RatingLevel::Medium},             // New Zealand
    {RatingLevel::High, RatingLevel::High, RatingLevel::MediumHigh, RatingLevel::High, RatingLevel::Medium, RatingLevel::Medium},                   // Pakistan
    {RatingLevel::High, RatingLevel::High, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::Medium},         // South Africa
    {RatingLevel::High, RatingLevel::High, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::Medium, RatingLevel::Medium},             // Sri Lanka
    {RatingLevel::High, RatingLevel::High, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::Medium, RatingLevel::Medium},             // West Indies
    {RatingLevel::MediumHigh, RatingLevel::High, RatingLevel::MediumHigh, RatingLevel::Medium, RatingLevel::Medium, RatingLevel::Medium},           // Bangladesh
    {RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::MediumHigh, RatingLevel::Medium, RatingLevel::Medium, RatingLevel::Medium},     // Netherlands
}};
// clang-format on

// A form list: the levels in draw order.
struct FormList {
    std::array<core::Level3, 6> levels;
    std::size_t length;
    std::vector<core::Level3> list() const { return {levels.begin(), levels.begin() + length}; }
};
using core::Level3;
// Bowler slots 1..6, the same for every team: the openers are often in form, the sixth
// bowler never on top of it.
inline constexpr std::array<FormList, 6> kBowlerFormLists{{
    {{Level3::Medium, Level3::High, Level3::Low, Level3::Medium, Level3::High}, 5},
    {{Level3::Medium, Level3::High, Level3::Low, Level3::Medium, Level3::High}, 5},
    {{Level3::Low, Level3::Medium, Level3::High, Level3::Low, Level3::Medium, Level3::High}, 6},
    {{Level3::Low, Level3::Medium, Level3::High, Level3::Low, Level3::Medium, Level3::High}, 6},
    {{Level3::Low, Level3::Medium, Level3::Medium, Level3::Low, Level3::Medium}, 5},
    {{Level3::Low, Level3::Medium, Level3::Low, Level3::Low, Level3::Medium}, 5},
}};
// Every batting position alike.
inline constexpr FormList kBatsmanFormList{{Level3::Low, Level3::Medium, Level3::High}, 3};

// --- the group fixtures ---------------------------------------------------------------------

struct Fixture {
    int number;  // 13..32
    int first;   // teamIndex; the first team's win stands first in the result list
    int second;
};
inline constexpr int kFirstMatch = 13;
inline constexpr int kLastMatch = 32;
inline constexpr std::array<Fixture, 20> kFixtures{{
    {13, 2, 4}, {14, 5, 6}, {15, 1, 3}, {16, 0, 4}, {17, 2, 7}, {18, 3, 5}, {19, 6, 9},
    {20, 7, 8}, {21, 5, 9}, {22, 1, 6}, {23, 0, 7}, {24, 2, 8}, {25, 3, 9}, {26, 1, 5},
    {27, 4, 8}, {28, 2, 0}, {29, 1, 9}, {30, 3, 6}, {31, 0, 8}, {32, 4, 7},
}};
// Throws std::out_of_range outside 13..32.
const Fixture& fixture(int matchNumber);
bool plays(const Fixture& f, int team);
// The other team of a match the team plays.
int opponentIn(const Fixture& f, int team);
// The match that fills a team's fixture slot 1..4 (its matches in number order).
int slotMatch(int team, int slot);
// The slot that a match fills for a team, or none when the team does not play it.
std::optional<int> slotOf(int team, int matchNumber);
// "IND Wins": the result that names this team the winner.
std::string resultText(int team);
// The winner of a match by its result text, or none for a text that names neither team.
std::optional<int> winnerOf(const Fixture& f, std::string_view result);
// Which fixture panel shows the match: 1 or 2, by the group.
int panelOf(const Fixture& f);

// --- the group tables -------------------------------------------------------------------------

// The slots 1..g that a team counts in the table after the user's game g: all of them, but a
// match that the user's team still has to play is left out.
std::vector<int> countedSlots(int team, int userTeam, int gameNumber);
// Points first, then the run-rate constant, both highest first.
void sortTable(std::vector<core::GroupTableRow>& rows);

// --- the end of a match -------------------------------------------------------------------------

// With the scores level: fewer wickets lost wins, and with those level too the higher run-rate
// constant. Whether the batting side wins.
bool battingSideWinsLevel(int wicketsLost, int opponentWickets, double battingRunRate,
                          double bowlingRunRate);
// Runs per hundred balls, rounded half up to two decimals; a batsman who faced no ball has 0.
double strikeRate(int runs, int balls);

// --- between matches --------------------------------------------------------------------------

enum class NextStep { GroupMatch, SemiFinal, Final, Champions, Over };
NextStep nextStep(int gameNumber, bool playoff, bool finalMade, bool finalWon);

}  // namespace tournament
