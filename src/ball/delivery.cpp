// The start press and the delivery it bowls: the counts, the ball's quality, its side, its line
// and its animation, all inside the one press.

#include <string>

#include "ball/ball_tables.h"
#include "ball/elements.h"
#include "core/game_controller.h"
#include "scoring/rules.h"
#include "scoring/scorecard.h"

namespace core {

namespace {

void playLine(GameController& game, BallSide side, int line) {
    ballcycle::clip(game, ballcycle::ballClipName(side, line, ballcycle::gameSpeedOf(game.run)))
        .gotoAndPlay(2);
}

// The bowler runs in; one line of the side is drawn, one in three, and played.
void deliverOn(GameController& game, BallSide side) {
    if (ballcycle::gameSpeedOf(game.run) == GameSpeed::Classic) {
        // Only the ball's side can be played, so the other side's buttons go.
        ballcycle::hideAll(
            game, side == BallSide::Offside ? ballcycle::kRightButtons : ballcycle::kLeftButtons);
    }
    ballcycle::show(game, "bowler_mc");
    ballcycle::clip(game, "bowler_mc").gotoAndPlay(2);

    using Line = void (GameController::*)();
    static constexpr std::array<Line, 3> kOff{&GameController::h1Ball, &GameController::h2Ball,
                                              &GameController::h3Ball};
    static constexpr std::array<Line, 3> kLeg{&GameController::l1Ball, &GameController::l2Ball,
                                              &GameController::l3Ball};
    const auto& lines = side == BallSide::Offside ? kOff : kLeg;
    (game.*lines[game.stage().random().pick(lines.size())])();
}

}  // namespace

void GameController::startButton(const stage::InputEvent&) {
    ballcycle::clip(*this, "scoreBox_mc.overScore_mc").gotoAndStop(1);
    ballcycle::hide(*this, "scoreBox_mc.runstoget_txt");

    ballcycle::hide(*this, "getballNotes_mc");
    ballcycle::showAll(*this, ballcycle::kRightButtons);
    ballcycle::showAll(*this, ballcycle::kLeftButtons);
    ballcycle::showAll(*this, ballcycle::kShotHints);

    // The pre-ball panel goes; hold strike can only be chosen before the press.
    ballcycle::hide(*this, "scoreBox_mc");
    for (const std::string& light : ballcycle::allLevelLights()) ballcycle::hide(*this, light);
    ballcycle::hideAll(
        *this, {"fielding_txt", "fieldAttacking_mc", "fieldOrthodox_mc", "fieldDefensive_mc",
                "pitch_txt", "pitchRed_mc", "pitchAmber_mc", "pitchGreen_mc", "hold_mc", "form_txt",
                "confidence_txt", "rating_txt", "bowlerText_mc", "batsmanText_mc",
                "battingButtons_txt", "bowlingButtons_txt"});

    // One press starts one ball: the button is armed again only by the next set-up.
    stage::Node& start = stage().at("start_btn");
    start.hide();
    start.unbind(stage::InputKind::Press, ballcycle::kStartPressKey);
    ballcycle::write(*this, "PressToPlay_txt", " ");

    myClickReaction();
}

void GameController::myClickReaction() {
    // The batting scoreboard may be up from the end of an over; the bowling one stays as it is.
    ballcycle::hide(*this, "scoreboardBatting_mc");
    ballCounter();
    highLow();
}

void GameController::ballCounter() {
    if (const auto k = scoring::currentBowlerSlot(*this)) {
        Bowler& bowler = match.bowlers[*k];
        bowler.oneBall = 1;
        bowler.totalBalls += bowler.oneBall;
        ballcycle::writeNumber(
            *this, "scoreboardBowling_mc.totalballsBowler" + std::to_string(*k) + "_txt",
            bowler.totalBalls);
    }
    match.ballsToChase -= 1;
    match.totalBalls += 1;
    ballcycle::writeNumber(*this, "scoreboardBatting_mc.totalballs_txt", match.totalBalls);
    bowlingSelection();
}

void GameController::bowlingSelection() {
    ballcycle::showAll(*this, ballcycle::kDeliveryCaptions);

    // Weather and ratings are fixed for a match, so every delivery of it draws from one list.
    // A weather that is none of the six (the blank after a match) gives no list and no draw.
    if (const auto weather = kWeather.parse(match.weather)) {
        ball.trayArrayBall =
            ballcycle::deliveryList(*weather, ballcycle::bestBowlerRating(match.bowlers));
        ball.ball = ball.trayArrayBall[stage().random().pick(ball.trayArrayBall.size())];
    }

    const auto light = [this](std::string_view lit) {
        for (std::string_view l : ballcycle::kBallLights) stage().at(l).setVisible(l == lit);
        ballcycle::clip(*this, lit).gotoAndPlay(1);
    };
    switch (ball.ball) {
        case BallLevel::Dangerous:
            light("TLRedPic");
            break;
        case BallLevel::Good:
            light("TLAmberPic");
            break;
        case BallLevel::Poor:
            light("TLGreenPic");
            break;
        case BallLevel::WideBall:
            wideBall();
            break;
        case BallLevel::NoBall:
            noBall();
            break;
    }

    // After the extra's handling: a wide takes the striker's ball back first, and a delivery
    // that scores nothing but its extra is not a ball faced.
    if (!ball.noBallBool) {
        for (int n = PerBatsman<Batsman>::first; n <= PerBatsman<Batsman>::last; ++n) {
            Batsman& b = match.batsmen[n];
            if (b.name != match.batsmanScoringEnd) continue;
            b.oneBalls = 1;
            b.totalBalls += b.oneBalls;
            ballcycle::writeNumber(
                *this,
                "scoreboardBatting_mc.scoreboardbatsmans" + std::to_string(n) + "totalballs_txt",
                b.totalBalls);
        }
    }
}

void GameController::highLow() {
    ball.trayBallHeight = {BallSide::Offside, BallSide::Legside};
    ball.ballHeight = ball.trayBallHeight[stage().random().pick(ball.trayBallHeight.size())];
    if (ball.ballHeight == BallSide::Legside) {
        legsideBall();
    } else {
        offsideBall();
    }
}

void GameController::offsideBall() {
    deliverOn(*this, BallSide::Offside);
}
void GameController::legsideBall() {
    deliverOn(*this, BallSide::Legside);
}

void GameController::h1Ball() {
    playLine(*this, BallSide::Offside, 1);
}
void GameController::h2Ball() {
    playLine(*this, BallSide::Offside, 2);
}
void GameController::h3Ball() {
    playLine(*this, BallSide::Offside, 3);
}
void GameController::l1Ball() {
    playLine(*this, BallSide::Legside, 1);
}
void GameController::l2Ball() {
    playLine(*this, BallSide::Legside, 2);
}
void GameController::l3Ball() {
    playLine(*this, BallSide::Legside, 3);
}

}  // namespace core
