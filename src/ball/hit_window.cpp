// The hit window and the six shot buttons: the per-frame check arms the buttons while the ball
// passes between the two zones and judges the delivery when it reaches the second.

#include <array>
#include <string>

#include "ball/ball_tables.h"
#include "ball/elements.h"
#include "core/game_controller.h"

namespace core {

namespace {

using TapHandler = void (GameController::*)(const stage::InputEvent&);

struct ShotButton {
    std::string_view name;
    std::string_view key;  // the handler's own name, by which the tap is bound
    TapHandler handler;
    ShotKind kind;
    ShotSide side;
};

constexpr std::array<ShotButton, 6> kShotButtons{{
    {"greenRight_btn", "greenRightClicked", &GameController::greenRightClicked, ShotKind::Defensive,
     ShotSide::Leg},
    {"orangeRight_btn", "orangeRightClicked", &GameController::orangeRightClicked,
     ShotKind::Controlled, ShotSide::Leg},
    {"redRight_btn", "redRightClicked", &GameController::redRightClicked, ShotKind::Risky,
     ShotSide::Leg},
    {"greenLeft_btn", "greenLeftClicked", &GameController::greenLeftClicked, ShotKind::Defensive,
     ShotSide::Off},
    {"orangeLeft_btn", "orangeLeftClicked", &GameController::orangeLeftClicked,
     ShotKind::Controlled, ShotSide::Off},
    {"redLeft_btn", "redLeftClicked", &GameController::redLeftClicked, ShotKind::Risky,
     ShotSide::Off},
}};

const ShotButton& buttonOf(TapHandler handler) {
    for (const ShotButton& b : kShotButtons) {
        if (b.handler == handler) return b;
    }
    return kShotButtons.front();  // every handler is in the table
}

void arm(GameController& game) {
    for (const ShotButton& b : kShotButtons) {
        game.stage().at(b.name).bind(
            stage::InputKind::Tap, std::string(b.key),
            [&game, h = b.handler](const stage::InputEvent& e) { (game.*h)(e); });
    }
}

void disarm(GameController& game, std::optional<ShotSide> onlySide = std::nullopt) {
    for (const ShotButton& b : kShotButtons) {
        if (onlySide && b.side != *onlySide) continue;
        game.stage().at(b.name).unbind(stage::InputKind::Tap, b.key);
    }
}

bool anyOverlaps(GameController& game, BallSide side, const stage::Node& zone) {
    for (const std::string& c : ballcycle::ballClipsOfSide(side)) {
        if (stage::overlaps(game.stage().at(c), zone)) return true;
    }
    return false;
}

// The stroke figure plays; the other two stand down.
void playFigure(GameController& game, std::string_view figure) {
    for (std::string_view f : ballcycle::kStrikerFigures) {
        if (f != figure) ballcycle::hide(game, f);
    }
    ballcycle::clip(game, figure).gotoAndPlay(51);
}

std::string_view strokeFigure(BallSide side) {
    return side == BallSide::Offside ? "batsman_mc" : "batsmanLeg_mc";
}

// A shot button's tap: the stroke, the result when the shot meets the ball, and the buttons
// gone for the rest of the delivery.
void playShot(GameController& game, const ShotButton& button) {
    BallState& b = game.ball;
    if (ballcycle::gameSpeedOf(game.run) == GameSpeed::Classic) {
        // Only the ball's side is on offer, so every shot meets the ball.
        b.shot = button.kind;
        playFigure(game, strokeFigure(b.ballHeight));
        b.shotHitCheck = 1;
        game.shotArray();
    } else {
        b.ballSideHit = button.side;
        b.shot = button.kind;
        playFigure(game, strokeFigure(button.side == ShotSide::Off ? BallSide::Offside
                                                                   : BallSide::Legside));
        const bool meets = (b.ballSideHit == ShotSide::Leg && b.ballHeight == BallSide::Legside) ||
                           (b.ballSideHit == ShotSide::Off && b.ballHeight == BallSide::Offside);
        if (meets) {
            b.shotHitCheck = 1;
            game.shotArray();
        } else {
            // Scored as a dot ball when the ball reaches the second zone.
            b.shotPlayedButMissed = 1;
        }
    }
    ballcycle::hideAll(game, ballcycle::kRightButtons);
    ballcycle::hideAll(game, ballcycle::kLeftButtons);
    ballcycle::hideAll(game, ballcycle::kShotHints);
    ballcycle::hideAll(game, ballcycle::kBallLights);
    ballcycle::hideAll(game, ballcycle::kDeliveryCaptions);
    disarm(game, button.side);
}

}  // namespace

void GameController::handleCollision() {
    // The check belongs to the match screen; on any other it has nothing to look at.
    if (stage().currentScreen() != MatchScreen) return;
    const stage::Node& opens = stage().at("rect_mc");
    const stage::Node& closes = stage().at("rect1_mc");
    for (BallSide side : {BallSide::Offside, BallSide::Legside}) {
        if (anyOverlaps(*this, side, opens)) arm(*this);
        if (anyOverlaps(*this, side, closes)) {
            shotMissedCheck();
            disarm(*this);
            // Judged once: the check rests until the next pre-ball set-up switches it on, however
            // long the ball stays in the zone.
            stage().frameCallbackOff(ballcycle::kHitWindowKey);
            return;
        }
    }
}

void GameController::shotMissedCheck() {
    ballcycle::hideAll(*this, ballcycle::kBallLights);
    ballcycle::hideAll(*this, ballcycle::kDeliveryCaptions);

    // A wide or a no-ball was scored at the delivery and a shot that met the ball at the tap.
    if (!ball.noBallBool && ball.ball != BallLevel::WideBall && ball.shotHitCheck != 1) {
        if (ball.shotPlayedButMissed == 1) {
            Zero();
        } else {
            noShotPlayed();
        }
    }

    if (!match.bowlingTimer) match.bowlingTimer = stage().makeTimer(1000, match.count);
    match.bowlingTimer->addTickHandler(std::string(ballcycle::kCountdownKey),
                                       [this](int ticks) { bowlingCountdown(ticks); });
    match.bowlingTimer->start();
}

void GameController::noShotPlayed() {
    ballcycle::clip(*this, "batsmanLeave_mc").gotoAndPlay(51);
    ballcycle::show(*this, "batsmanLeave_mc");
    ballcycle::hideAll(*this, {"batsmanLeg_mc", "batsman_mc"});
    stage().frameCallbackOff(ballcycle::kHitWindowKey);

    const std::size_t i = stage().random().pick(ballcycle::kLeaveListLength);
    if (ballcycle::leaveResultAt(i) == ballcycle::LeaveResult::Out) {
        Out();
    } else {
        Zero();
    }
}

void GameController::greenRightClicked(const stage::InputEvent&) {
    playShot(*this, buttonOf(&GameController::greenRightClicked));
}
void GameController::orangeRightClicked(const stage::InputEvent&) {
    playShot(*this, buttonOf(&GameController::orangeRightClicked));
}
void GameController::redRightClicked(const stage::InputEvent&) {
    playShot(*this, buttonOf(&GameController::redRightClicked));
}
void GameController::greenLeftClicked(const stage::InputEvent&) {
    playShot(*this, buttonOf(&GameController::greenLeftClicked));
}
void GameController::orangeLeftClicked(const stage::InputEvent&) {
    playShot(*this, buttonOf(&GameController::orangeLeftClicked));
}
void GameController::redLeftClicked(const stage::InputEvent&) {
    playShot(*this, buttonOf(&GameController::redLeftClicked));
}

}  // namespace core
