/*
 * Answers questions about teams, match conditions, fixtures and results by indexing or scanning
 * constant tables, and keeps no mutable state, so calls may come in any order. Team indexes pass
 * through one checked conversion before they reach a table, while enum values index directly.
 * Fixture functions build on each other: the seat lookup picks a panel, and the two slot lookups
 * together decide which matches a group table counts. Invalid numbers mostly throw
 * std::out_of_range, whereas questions that may have no answer return an empty optional.
 */
#include "tournament/tables.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/number_format.h"

namespace tournament {

namespace {

// The check comes before the cast because a negative index would otherwise wrap to a huge unsigned
// one.
std::size_t teamSlot(int team) {
    if (!core::teamAt(team)) throw std::out_of_range("no team " + std::to_string(team));
    return static_cast<std::size_t>(team);
}

// The enum's numeric value is the column, so the enumerators must keep the order of the table
// columns.
std::size_t oversColumn(core::OversSetting overs) {
    return static_cast<std::size_t>(overs);
}

}  // namespace

// --- teams ----------------------------------------------------------------------------------

GroupSeat seatOf(int team) {
    // Called only for its throw, so a bad index is reported as no team rather than as a team
    // without a group.
    teamSlot(team);
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        for (std::size_t p = 0; p < kGroups[g].size(); ++p) {
            // Seats count from 1: team 6 is found at g = 0, p = 3 and gets group 1, place 4.
            if (kGroups[g][p] == team) return {static_cast<int>(g) + 1, static_cast<int>(p) + 1};
        }
    }
    throw std::out_of_range("team " + std::to_string(team) + " sits in no group");
}

int teamAtSeat(int group, int place) {
    if (group < 1 || group > 2 || place < 1 || place > 5) {
        throw std::out_of_range("no seat " + std::to_string(place) + " in group " +
                                std::to_string(group));
    }
    return kGroups[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(place - 1)];
}

const TeamConstants& constantsOf(int team) {
    return kTeamConstants[teamSlot(team)];
}

const core::Team& teamOf(int team) {
    return core::kTeams[teamSlot(team)];
}

// The match is exact, including case.
std::optional<int> teamIndexOf(std::string_view name) {
    for (const core::Team& t : core::kTeams) {
        if (t.name == name) return t.index;
    }
    return std::nullopt;
}

TeamPoints teamPoints(int userTeam, int opponent, int competition) {
    if (competition != static_cast<int>(core::Competition::Ardentia)) return {};
    constexpr int kSriLanka = 6, kWestIndies = 7, kBangladesh = 8, kNetherlands = 9;
    switch (userTeam) {
        case kSriLanka:
            return {1, 0};
        case kWestIndies:
            return {opponent == kSriLanka ? 0 : 1, 0};
        case kBangladesh:
        case kNetherlands:
            return {0, 1};
        default:
            return {};
    }
}

// --- the stage of the tournament --------------------------------------------------------------

std::optional<std::string_view> stageCaption(int gameNumber) {
    if (isGroupMatch(gameNumber)) return "Group Stage";
    if (gameNumber == kSemiFinal) return "Semi-Final";
    if (gameNumber == kFinal) return "Final";
    return std::nullopt;
}

// Every number outside 1..4 gets the knock-out venue, and userTeam is then not checked.
std::string_view venueOf(int userTeam, int gameNumber) {
    return isGroupMatch(gameNumber) ? constantsOf(userTeam).venue : kKnockOutVenue;
}

// --- conditions -------------------------------------------------------------------------------

std::vector<int> targetList(core::Weather weather, core::OversSetting overs) {
    std::vector<int> out;
    for (const Span& s : kTargetSpans[static_cast<std::size_t>(weather)][oversColumn(overs)]) {
        // An unused span {0, -1} runs zero times. Repeats are kept: {140, 140} then {140, 160}
        // gives 22 entries with 140 twice.
        for (int t = s.from; t <= s.to; ++t) out.push_back(t);
    }
    return out;
}

std::vector<int> wicketsList(core::OversSetting overs) {
    std::vector<int> out;
    const auto& counts = kWicketCounts[oversColumn(overs)];
    // Index w stands for w + 1 wickets, so counts 1, 2, 3, 4, 5 yield 1, 2, 2, 3, 3, 3 and so on,
    // 15 entries in all.
    for (std::size_t w = 0; w < counts.size(); ++w) {
        out.insert(out.end(), static_cast<std::size_t>(counts[w]), static_cast<int>(w) + 1);
    }
    return out;
}

int difficultyCut(int difficultyLeague, bool classicSpeed, core::OversSetting overs) {
    if (difficultyLeague < 0 || difficultyLeague >= static_cast<int>(kDifficultyCut.size())) {
        throw std::out_of_range("no difficulty " + std::to_string(difficultyLeague));
    }
    // Only Easy looks at the speed: over ten overs it cuts 15, or 0 at classic speed, while Medium
    // cuts 10 at either.
    if (difficultyLeague == static_cast<int>(core::Difficulty::Easy) && classicSpeed) return 0;
    return kDifficultyCut[static_cast<std::size_t>(difficultyLeague)][oversColumn(overs)];
}

WeatherEffect weatherEffect(core::Weather weather) {
    switch (weather) {
        case core::Weather::Sunny:
        case core::Weather::SunnySpellsToSunny:
            return {1, 0};
        case core::Weather::SunnySpellsToVeryOvercast:
        case core::Weather::VeryOvercast:
            return {0, 1};
        case core::Weather::SunnySpells:
        case core::Weather::SunnySpellsToOvercast:
            break;
    }
    return {};
}

int ballsOf(core::OversSetting overs) {
    switch (overs) {
        case core::OversSetting::Five:
            return 30;
        case core::OversSetting::Ten:
            return 60;
        case core::OversSetting::Twenty:
            break;
    }
    return 120;
}

// --- the group fixtures ---------------------------------------------------------------------

const Fixture& fixture(int matchNumber) {
    if (matchNumber < kFirstMatch || matchNumber > kLastMatch) {
        throw std::out_of_range("no match " + std::to_string(matchNumber));
    }
    // Relies on the fixtures standing in number order without gaps: match 20 is at index 7.
    return kFixtures[static_cast<std::size_t>(matchNumber - kFirstMatch)];
}

bool plays(const Fixture& f, int team) {
    return f.first == team || f.second == team;
}

// Ask plays() first: for a team not in the match this returns f.first.
int opponentIn(const Fixture& f, int team) {
    return f.first == team ? f.second : f.first;
}

int slotMatch(int team, int slot) {
    int seen = 0;
    for (const Fixture& f : kFixtures) {
        // The short circuit advances seen only on the team's own matches. Team 4 plays 13, 16, 27
        // and 32, so its slot 3 is 27; a slot below 1 or above 4 falls through to the throw.
        if (plays(f, team) && ++seen == slot) return f.number;
    }
    throw std::out_of_range("team " + std::to_string(team) + " has no fixture slot " +
                            std::to_string(slot));
}

// The inverse of slotMatch: match 27 is slot 3 for team 4.
std::optional<int> slotOf(int team, int matchNumber) {
    int seen = 0;
    for (const Fixture& f : kFixtures) {
        if (!plays(f, team)) continue;
        ++seen;
        if (f.number == matchNumber) return seen;
    }
    return std::nullopt;
}

std::string resultText(int team) {
    return std::string(teamOf(team).code) + " Wins";
}

// Compares with the exact text resultText builds, so a change of wording there also changes which
// stored results are recognised.
std::optional<int> winnerOf(const Fixture& f, std::string_view result) {
    if (result == resultText(f.first)) return f.first;
    if (result == resultText(f.second)) return f.second;
    return std::nullopt;
}

int panelOf(const Fixture& f) {
    // The first team is enough, since every fixture pairs two teams of one group.
    return seatOf(f.first).group;
}

// --- the group tables -------------------------------------------------------------------------

std::vector<int> countedSlots(int team, int userTeam, int gameNumber) {
    std::vector<int> out;
    // Capped at four because slotMatch throws beyond a team's last fixture; later games therefore
    // count the whole group stage.
    for (int s = 1; s <= std::min(gameNumber, kGroupMatches); ++s) {
        // One match can fill different slots for its two teams. With user team 2 after game 3,
        // team 0's slot 3 is match 28, which is the user's slot 4, so team 0 counts only slots 1
        // and 2.
        const int m = slotMatch(team, s);
        // A match of the user's is played at the game of its slot for the user.
        if (const auto userSlot = slotOf(userTeam, m); userSlot && *userSlot > gameNumber) continue;
        out.push_back(s);
    }
    return out;
}

void sortTable(std::vector<core::GroupTableRow>& rows) {
    // Stable, so rows level on both keys keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const core::GroupTableRow& a, const core::GroupTableRow& b) {
                         if (a.pts != b.pts) return a.pts > b.pts;
                         return a.glsDif > b.glsDif;
                     });
}

// --- the end of a match -------------------------------------------------------------------------

bool battingSideWinsLevel(int wicketsLost, int opponentWickets, double battingRunRate,
                          double bowlingRunRate) {
    if (wicketsLost != opponentWickets) return wicketsLost < opponentWickets;
    // Equal rates give false, which hands the match to the bowling side.
    return battingRunRate > bowlingRunRate;
}

double strikeRate(int runs, int balls) {
    if (balls <= 0) return 0;
    // The cast prevents integer division: 1 run off 3 balls gives 33.33, not 0.
    return core::roundHalfUp(static_cast<double>(runs) / balls * 100, 2);
}

// --- between matches --------------------------------------------------------------------------

NextStep nextStep(int gameNumber, bool playoff, bool finalMade, bool finalWon) {
    // Games 1 to 3 lead to another group match whatever the flags say. From game 4 on the flags
    // decide, and the first one set in this order wins, so a playoff flag still set hides the two
    // after it.
    if (gameNumber >= 1 && gameNumber < kGroupMatches) return NextStep::GroupMatch;
    if (playoff) return NextStep::SemiFinal;
    if (finalMade) return NextStep::Final;
    if (finalWon) return NextStep::Champions;
    return NextStep::Over;
}

}  // namespace tournament
