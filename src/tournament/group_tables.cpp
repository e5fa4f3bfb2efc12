// The group tables after each group match, and the semi-final places after the fourth.

#include <string>
#include <vector>

#include "core/game_controller.h"
#include "tournament/elements.h"
#include "tournament/tables.h"

namespace core {

namespace {

using tournament::num;
using tournament::write;

// True when the team is in the first two rows, so the table must already be sorted. The size
// checks let an empty or one-row table answer without reading past its end.
bool leads(const std::vector<GroupTableRow>& table, const std::string& team) {
    return (table.size() > 0 && table[0].name == team) ||
           (table.size() > 1 && table[1].name == team);
}

}  // namespace

// Appends five rows to each group's table without clearing it, so it must run once per match;
// setUpMatchScreen empties both tables. The rows have to outlive this screen, because hideTable
// and semiFinalDraw read them later.
void GameController::showTable() {
    tournament::show(*this, "table_mc");
    tournament::wire(*this, "table_mc", stage::InputKind::Tap, "hideTable",
                     &GameController::hideTable);

    const int g = run.gameNumber;
    for (int group = 1; group <= 2; ++group) {
        std::vector<GroupTableRow>& table = group == 1 ? run.records : run.records2;
        for (int t = 1; t <= 5; ++t) {
            GroupPlace& place = run.group[group][t];
            const int team = tournament::teamAtSeat(group, t);
            // A fixed constant of the team, not a figure worked out from its results.
            place.glDif = tournament::constantsOf(team).runRate;
            // Every team has played as many matches as the user, but for a match of the user's
            // that is still to come.
            const std::vector<int> slots = tournament::countedSlots(team, run.iLeague1, g);
            place.gms = static_cast<int>(slots.size());
            // The sums are rebuilt from the per-match slots each time, so nothing carries over
            // from an earlier table. Three counted slots with two wins give 2 wins, 1 loss and 6
            // points.
            place.wins = place.lost = place.pts = 0;
            for (int s : slots) {
                place.wins += place.winsMatch[s];
                place.lost += place.lostMatch[s];
                place.pts += place.pointsMatch[s];
            }
            table.push_back(
                {place.name, place.gms, place.wins, place.lost, place.glDif, place.pts});
        }
        // Must come before the rows are written, since the index becomes the position on screen,
        // and later the group winner and runner-up.
        tournament::sortTable(table);
        for (int k = 1; k <= 5 && k <= static_cast<int>(table.size()); ++k) {
            const GroupTableRow& row = table[static_cast<std::size_t>(k - 1)];
            const std::string at = "table_mc.pos" + num(k);
            const std::string of = "Group" + num(group) + "_txt";
            write(*this, at + "Team" + of, row.name);
            write(*this, at + "Pts" + of, num(row.pts));
            write(*this, at + "Gms" + of, num(row.gms));
            write(*this, at + "Wins" + of, num(row.wins));
            write(*this, at + "Lost" + of, num(row.lost));
            tournament::writeNumber(*this, at + "GlDif" + of, row.glsDif, 2);
        }
    }
}

void GameController::hideTable(const stage::InputEvent&) {
    tournament::hide(*this, "table_mc");
    // Qualification is decided only after the last group match. The flag has to be set before the
    // screen changes, because setUpBetweenMatches passes it to nextStep.
    if (run.gameNumber == tournament::kGroupMatches) {
        if (leads(run.records, match.battingteam1)) {
            run.playoffBool = true;
            tournament::show(*this, "fixturesGroup1_mc");
            tournament::show(*this, "fixturesGroup2_mc");
        }
        if (leads(run.records2, match.battingteam1)) run.playoffBool = true;
    }
    stage().gotoScreen(BetweenMatchesScreen);
}

}  // namespace core
