// A shot that met the ball: the pending free hit first, else the outcome row that the strength
// difference, the striker's category, the ball and the shot select, drawn and played at once.

#include "core/game_controller.h"
#include "outcomes/outcome_table.h"
#include "strength/read_outs.h"
#include "strength/strength_rules.h"

namespace core {

void GameController::shotArray() {
    switch (strength::freeHitGate(match.freehit, ball.noBallBool, ball.shotHitCheck)) {
        case strength::Gate::FreeHit:
            freeHit();
            return;
        case strength::Gate::Nothing:
            return;
        case strength::Gate::Select:
            break;
    }

    match.battingbowlingRatingsScoreDifference =
        match.battingRatingsScoreTotal - match.bowlingRatingsScoreTotal;
    strength::writeReadOut(stage(), "difference_txt", match.battingbowlingRatingsScoreDifference);

    const auto key = strength::selectRow(match.battingbowlingRatingsScoreDifference,
                                         match.batsmanNumber, ball.ball, ball.shot);
    if (!key) return;
    const outcomes::OutcomeRow* row = outcomes::findRow(*key);
    if (row == nullptr) return;  // every selected cell has a row; the table's tests hold it
    playScoringResult(outcomes::draw(*row, stage().random().next()));
}

}  // namespace core
