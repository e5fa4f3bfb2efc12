// The four seconds between balls, and the reset that readies the next one.

#include <string>

#include "ball/ball_tables.h"
#include "ball/elements.h"
#include "core/game_controller.h"

namespace core {

void GameController::bowlingCountdown(int tickCount) {
    // The countdown runs unseen; it ends on the text it writes.
    const std::string left = std::to_string(match.count - tickCount);
    ballcycle::write(*this, "Timer_txt", left);
    if (left != "0") return;
    // Whatever ended the innings during the ball takes effect only now.
    if (match.endGame == 1) {
        endOfGame();
    } else {
        resetBowlAndBat();
    }
}

void GameController::resetBowlAndBat() {
    // The coming striker's category, from the column of the competition entry; a striker
    // without a record keeps the category he had.
    for (const PlayerRecord& record : run.batsmenList) {
        if (record.playerName != match.batsmanScoringEnd) continue;
        match.batsmanNumber = run.ardentiaLeague == 1 ? record.categoryAlt : record.category;
        break;
    }

    ballcycle::hide(*this, "bowler_mc");
    ball.noBallBool = false;
    ballcycle::write(*this, "outcome_txt", " ");
    ballcycle::write(*this, "display", " ");
    if (match.bowlingTimer) match.bowlingTimer->reset();

    for (BallSide side : {BallSide::Offside, BallSide::Legside}) {
        for (const std::string& c : ballcycle::ballClipsOfSide(side)) {
            ballcycle::clip(*this, c).gotoAndStop(1);
            ballcycle::show(*this, c);
        }
    }
    for (std::string_view figure : ballcycle::kStrikerFigures) {
        ballcycle::clip(*this, figure).gotoAndStop(1);
        ballcycle::show(*this, figure);
    }

    ball.shotHitCheck = 0;
    ball.shotPlayedButMissed = 0;
    StartGame();
}

}  // namespace core
