// Wides and no-balls: the extra run scored at the delivery, the delivery taken back out of every
// ball count, and the free hit a no-ball gives.

#include <array>
#include <string>

#include "ball/ball_tables.h"
#include "ball/elements.h"
#include "core/game_controller.h"
#include "scoring/rules.h"
#include "scoring/scorecard.h"

namespace core {

namespace {

using Extra = void (GameController::*)();

// Its own draw, one in two: the side the ball itself is drawn on afterwards may differ.
void playExtrasClip(GameController& game, const std::array<Extra, 2>& clips) {
    (game.*clips[game.stage().random().pick(clips.size())])();
}

void playHidden(GameController& game, std::string_view extrasClip) {
    ballcycle::clip(game, extrasClip).gotoAndPlay(2);
    for (BallSide side : {BallSide::Offside, BallSide::Legside}) {
        for (const std::string& c : ballcycle::ballClipsOfSide(side)) ballcycle::hide(game, c);
    }
}

// The bowler's ball of the over is taken back.
void takeBackBowlersBall(GameController& game) {
    if (const auto k = scoring::currentBowlerSlot(game)) {
        Bowler& bowler = game.match.bowlers[*k];
        bowler.oneBall = -1;
        bowler.totalBalls += bowler.oneBall;
        ballcycle::writeNumber(
            game, "scoreboardBowling_mc.totalballsBowler" + std::to_string(*k) + "_txt",
            bowler.totalBalls);
    }
}

// A step of `step` balls on the striker's balls faced.
void stepStrikersBalls(GameController& game, int step) {
    MatchState& m = game.match;
    for (int n = PerBatsman<Batsman>::first; n <= PerBatsman<Batsman>::last; ++n) {
        Batsman& b = m.batsmen[n];
        if (b.name != m.batsmanScoringEnd) continue;
        b.oneBalls = step;
        b.totalBalls += b.oneBalls;
        ballcycle::writeNumber(
            game, "scoreboardBatting_mc.scoreboardbatsmans" + std::to_string(n) + "totalballs_txt",
            b.totalBalls);
    }
}

void takeBackOversBall(GameController& game) {
    game.match.totalBalls -= 1;
    ballcycle::writeNumber(game, "scoreboardBatting_mc.totalballs_txt", game.match.totalBalls);
}

// An extra that passes the target wins the chase at once; otherwise the ball is closed, the
// extra counting once in the over's total.
void targetCheck(GameController& game) {
    if (game.match.totalScore > game.match.target) {
        game.match.endGame = 1;
        game.match.battingteamWins = 1;
        return;
    }
    game.checkOver(GameController::ScoredAs::WideOrNoBall);
}

}  // namespace

void GameController::wideBall() {
    playExtrasClip(*this, {&GameController::wideBallOff, &GameController::wideBallLeg});
    match.ballsToChase += 1;
    scoring::markStrip(*this, match.totalBalls, BallMark::wide());
    ballcycle::hideAll(*this, ballcycle::kBallLights);

    match.oneScoreWide = 1;
    match.totalScoreWide += match.oneScoreWide;
    ballcycle::writeNumber(*this, "widetotalscore_txt", match.totalScoreWide);
    ballcycle::writeNumber(*this, "scoreboardBatting_mc.scoreboardwidetotalscore_txt",
                           match.totalScoreWide);

    takeBackOversBall(*this);
    takeBackBowlersBall(*this);
    stepStrikersBalls(*this, -1);

    if (match.freehit == 1) {
        // The free hit waits for a legal delivery; nothing but this run scores now.
        ball.noBallBool = true;
        ballcycle::write(*this, "outcome_txt", "Wide. Still Free Hit Next Ball");
        stepStrikersBalls(*this, 1);
        match.totalScore += 1;
        scoring::writeTotalScore(*this);
        checkCelebration();
        checkPartnership();
        calculateCRR();
        calculateRR();
    } else {
        ballcycle::write(*this, "outcome_txt", "Wide");
        match.totalScore += 1;
        scoring::writeTotalScore(*this);
    }
    targetCheck(*this);
}

void GameController::noBall() {
    playExtrasClip(*this, {&GameController::noballwideBallOff, &GameController::noballwideBallLeg});
    match.ballsToChase += 1;
    ballcycle::hideAll(*this, ballcycle::kBallLights);
    ball.noBallBool = true;
    match.freehit = 1;
    ballcycle::write(*this, "outcome_txt", "No Ball. Free Hit On Next Ball");
    takeBackOversBall(*this);

    match.oneScore = 1;
    match.totalScore += match.oneScore;
    scoring::writeTotalScore(*this);
    match.oneScoreNoBall = 1;
    match.totalScoreNoBall += match.oneScoreNoBall;
    ballcycle::writeNumber(*this, "scoreboardBatting_mc.scoreboardnbtotalscore_txt",
                           match.totalScoreNoBall);

    takeBackBowlersBall(*this);
    targetCheck(*this);
}

void GameController::wideBallOff() {
    playHidden(*this, "wideBallOff_mc");
}
void GameController::wideBallLeg() {
    playHidden(*this, "wideBallLeg_mc");
}
void GameController::noballwideBallOff() {
    playHidden(*this, "noballBallOff_mc");
}
void GameController::noballwideBallLeg() {
    playHidden(*this, "noballBallLeg_mc");
}

}  // namespace core
