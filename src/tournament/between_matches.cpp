// From one match to the next: another group match, the semi-finals, the final, or the end of
// the tournament; and the end screen.

#include <string>

#include "core/game_controller.h"
#include "tournament/elements.h"
#include "tournament/tables.h"

namespace core {

namespace {

// A name that is no team leaves the opponent as it was; the tables hold only team names.
void setOpponent(RunState& run, const std::string& teamName) {
    if (const auto index = tournament::teamIndexOf(teamName)) run.iLeague2 = *index;
}

}  // namespace

void GameController::setUpBetweenMatches() {
    switch (tournament::nextStep(run.gameNumber, run.playoffBool, run.finalMadeBool,
                                 run.finalWonBool)) {
        case tournament::NextStep::GroupMatch:
            ++run.gameNumber;
            stage().gotoScreen(SquadScreen);
            return;
        case tournament::NextStep::SemiFinal:
            ++run.gameNumber;
            run.playoffBool = false;
            semiFinalDraw();
            stage().gotoScreen(SquadScreen);
            return;
        case tournament::NextStep::Final:
            ++run.gameNumber;
            setOpponent(run, run.finalOpponent);
            stage().gotoScreen(SquadScreen);
            return;
        case tournament::NextStep::Champions:
            ++run.gameNumber;
            stage().gotoScreen(EndScreen);
            return;
        case tournament::NextStep::Over:
            stage().gotoScreen(EndScreen);
            return;
    }
}

void GameController::semiFinalDraw() {
    const auto nameAt = [](const std::vector<GroupTableRow>& table, std::size_t row) {
        return row < table.size() ? table[row].name : std::string();
    };
    run.semi[1] = nameAt(run.records, 0);   // winner of group 1
    run.semi[2] = nameAt(run.records2, 0);  // winner of group 2
    run.semi[3] = nameAt(run.records, 1);   // runner-up of group 1
    run.semi[4] = nameAt(run.records2, 1);  // runner-up of group 2
    // The group winner is twice as likely to go through.
    run.matchResultSemi1Array = {run.semi[1], run.semi[4], run.semi[1]};
    run.matchResultSemi2Array = {run.semi[2], run.semi[3], run.semi[2]};

    // Only the semi-final without the user's team is drawn; its winner waits in the final.
    const std::string& mine = match.battingteam1;
    if (mine != run.semi[1] && mine != run.semi[4]) {
        run.matchResultSemi1 =
            run.matchResultSemi1Array[stage().random().pick(run.matchResultSemi1Array.size())];
        run.finalOpponent = run.matchResultSemi1;
    }
    if (mine != run.semi[2] && mine != run.semi[3]) {
        run.matchResultSemi2 =
            run.matchResultSemi2Array[stage().random().pick(run.matchResultSemi2Array.size())];
        run.finalOpponent = run.matchResultSemi2;
    }

    if (mine == run.semi[1]) setOpponent(run, run.semi[4]);
    if (mine == run.semi[4]) setOpponent(run, run.semi[1]);
    if (mine == run.semi[2]) setOpponent(run, run.semi[3]);
    if (mine == run.semi[3]) setOpponent(run, run.semi[2]);
}

void GameController::setUpPassScreen() {
    stage().gotoScreen(EndScreen);
}

void GameController::setUpEndScreen() {
    tournament::show(*this, "resetscreen_mc");
    tournament::wire(*this, "resetscreen_mc.reset_btn", stage::InputKind::Tap, kPlayAgainKey,
                     &GameController::playAgain);
    if (run.finalWonBool) {
        tournament::show(*this, "victory_mc");
        tournament::write(*this, "victory_mc.victory_txt", "Ardentia 2014 Winners");
        tournament::write(*this, "victory_mc.victory1_txt", match.battingteam1);
    }
}

}  // namespace core
