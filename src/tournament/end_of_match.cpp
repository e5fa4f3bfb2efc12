// The end of a match: the result, the group fixture it fills, the completed scoreboards and the
// match summary; and the scoreboard pop-ups, which work during the match and after it.

#include <algorithm>
#include <string>
#include <vector>

#include "ball/elements.h"
#include "core/game_controller.h"
#include "tournament/elements.h"
#include "tournament/tables.h"

namespace core {

namespace {

using stage::InputKind;
using tournament::hide;
using tournament::num;
using tournament::show;
using tournament::write;

struct TopRow {
    std::string name;
    int runs;  // a batsman's runs, or a bowler's wickets
};

// The four best of the rows, highest first; rows level keep their order.
void writeTopFour(GameController& game, std::vector<TopRow> rows, const char* nameField,
                  const char* numberField) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TopRow& a, const TopRow& b) { return a.runs > b.runs; });
    for (int r = 1; r <= 4 && r <= static_cast<int>(rows.size()); ++r) {
        const TopRow& row = rows[static_cast<std::size_t>(r - 1)];
        write(game, "matchsummary_mc.pos" + num(r) + nameField + "_txt", row.name);
        write(game, "matchsummary_mc.pos" + num(r) + numberField + "_txt", num(row.runs));
    }
}

// The user's result of group game g into its fixture and the grid of both teams.
void recordGroupResult(GameController& game, bool userWon) {
    RunState& run = game.run;
    const int matchNumber = tournament::slotMatch(run.iLeague1, run.gameNumber);
    const tournament::Fixture& f = tournament::fixture(matchNumber);
    const int opponent = tournament::opponentIn(f, run.iLeague1);
    const int winner = userWon ? run.iLeague1 : opponent;
    for (int team : {run.iLeague1, opponent}) {
        const tournament::GroupSeat seat = tournament::seatOf(team);
        const int slot = *tournament::slotOf(team, matchNumber);
        GroupPlace& place = run.group[seat.group][seat.place];
        const bool won = team == winner;
        place.winsMatch[slot] = won ? 1 : 0;
        place.lostMatch[slot] = won ? 0 : 1;
        place.pointsMatch[slot] = won ? 3 : 0;
    }
    run.matchResult[matchNumber] = tournament::resultText(winner);
    write(game,
          "fixturesGroup" + num(tournament::panelOf(f)) + "_mc.match" + num(matchNumber) + "_txt",
          run.matchResult[matchNumber]);
}

}  // namespace

void GameController::endOfGame() {
    // 1 and 2.
    for (const char* icon :
         {"intro_mc.overcast_mc", "intro_mc.sunnyspells_mc", "intro_mc.sunny_mc"}) {
        hide(*this, icon);
    }
    match.weather = " ";
    show(*this, "matchsummary_mc");
    show(*this, "scoreboardBatting_mc");
    show(*this, "scoreboardBowling_mc");

    // 3 and 4. A batsman who faced no ball, even one who scored off a no-ball, has a rate of 0.
    for (int p = 1; p <= 11; ++p) {
        const Batsman& bt = match.batsmen[p];
        tournament::writeNumber(*this, "scoreboardBatting_mc.batsmans" + num(p) + "StrikeRate_txt",
                                tournament::strikeRate(bt.totalScore, bt.totalBalls), 2);
    }
    for (int k = 1; k <= 6; ++k) {
        write(*this, "scoreboardBowling_mc.pos" + num(k) + "Wickets_txt",
              num(match.bowlers[k].wickets));
    }

    // 5 and 6.
    hide(*this, "PressToPlay_txt");
    if (const auto caption = tournament::stageCaption(run.gameNumber)) {
        write(*this, "matchsummary_mc.matchsummarystage_txt", std::string(*caption));
    }

    // 7. Level scores can only come from the wickets or the overs running out.
    if (match.target == match.totalScore &&
        tournament::battingSideWinsLevel(match.totalWickets, match.targetWickets,
                                         run.battingTeamNRR, run.bowlingTeamNRR)) {
        match.battingteamWins = 1;
    }

    // 8. An innings that ended with neither flag names no winner.
    const bool won = match.battingteamWins == 1;
    if (won || match.bowlingteamWins == 1) {
        write(*this, "matchsummary_mc.winner_txt",
              won ? "Batting Team Wins!" : "Bowling Team Wins!");
        if (won && run.gameNumber == tournament::kSemiFinal) run.finalMadeBool = true;
        if (won && run.gameNumber == tournament::kFinal) run.finalWonBool = true;
        if (tournament::isGroupMatch(run.gameNumber)) recordGroupResult(*this, won);
    }

    // 9. All out: the total stands alone.
    write(*this, "matchsummary_mc.scoreboardtotalscore_txt", num(match.totalScore));
    if (match.totalWickets == tournament::kAllOut) {
        hide(*this, "matchsummary_mc.totalwickets_txt");
        hide(*this, "matchsummary_mc.totalwicketsHyphen_txt");
    } else {
        write(*this, "matchsummary_mc.totalwickets_txt", num(match.totalWickets));
    }
    write(*this, "matchsummary_mc.over_txt", num(match.totalOver));
    write(*this, "matchsummary_mc.totalballs_txt", num(match.totalBalls));
    write(*this, "matchsummary_mc.target_txt", num(match.target));

    // 10 and 11.
    for (const char* p : {"batsmanstotalscore_txt", "over_txt", "scoreBox_mc.totalscore_txt",
                          "scoreBox_mc.totalwickets_txt", "scoreBox_mc.target_txt"}) {
        hide(*this, p);
    }
    tournament::wire(*this, "matchsummary_mc", InputKind::Tap, "nextScreen",
                     &GameController::nextScreen);

    // 12 and 13. Everyone of the eleven takes part, also those who never batted.
    std::vector<TopRow> batsmen;
    for (int p = 1; p <= 11; ++p) {
        batsmen.push_back({match.batsmanTeam[run.iLeague1][p], match.batsmen[p].totalScore});
    }
    writeTopFour(*this, std::move(batsmen), "Batsman", "Runs");
    std::vector<TopRow> bowlers;
    for (int k = 1; k <= 6; ++k)
        bowlers.push_back({run.bowlerTeam[run.iLeague2][k], match.bowlers[k].wickets});
    writeTopFour(*this, std::move(bowlers), "Bowler", "Wickets");
}

void GameController::showScorecard(const stage::InputEvent&) {
    show(*this, "scorecard_mc.scorecardBatting_btn");
    show(*this, "scorecard_mc.scorecardBowling_btn");
}

void GameController::showScorecardBatting(const stage::InputEvent&) {
    show(*this, "scoreboardBatting_mc");
}

void GameController::showScorecardBowling(const stage::InputEvent&) {
    for (int k = 1; k <= 6; ++k) {
        write(*this, "scoreboardBowling_mc.pos" + num(k) + "Wickets_txt",
              num(match.bowlers[k].wickets));
    }
    show(*this, "scoreboardBowling_mc");
}

void GameController::hideScorecardBatting(const stage::InputEvent&) {
    hide(*this, "scoreboardBatting_mc");
    hide(*this, "scorecard_mc.scorecardBatting_btn");
    hide(*this, "scorecard_mc.scorecardBowling_btn");
}

void GameController::hideScorecardBowling(const stage::InputEvent&) {
    hide(*this, "scoreboardBowling_mc");
    hide(*this, "scorecard_mc.scorecardBatting_btn");
    hide(*this, "scorecard_mc.scorecardBowling_btn");
}

void GameController::nextScreen(const stage::InputEvent&) {
    hide(*this, "matchsummary_mc");
    stage().at("matchsummary_mc").unbind(InputKind::Tap, "nextScreen");
    stage().frameCallbackOff(ballcycle::kHitWindowKey);
    if (tournament::isGroupMatch(run.gameNumber)) {
        showTable();
    } else {
        stage().gotoScreen(BetweenMatchesScreen);
    }
}

}  // namespace core
