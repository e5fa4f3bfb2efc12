// The pre-ball set-up and the match intro's weather.

#include <string>

#include "ball/ball_tables.h"
#include "ball/elements.h"
#include "core/game_controller.h"

namespace core {

namespace {

const Team* teamNamed(std::string_view name) {
    for (const Team& t : kTeams) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

}  // namespace

void GameController::StartGame() {
    // 1. The pitch light of the weather; a weather that is none of the six lights nothing.
    if (const ballcycle::PitchReport* pitch = ballcycle::pitchReportOf(match.weather)) {
        ballcycle::show(*this, "pitch_txt");
        for (std::string_view light : ballcycle::kPitchLights) {
            stage().at(light).setVisible(light == pitch->light);
        }
    }

    // 2. Hold strike lasts one ball.
    ballcycle::clip(*this, "hold_mc").gotoAndStop(1);
    ballcycle::show(*this, "hold_mc");
    ball.holdStrikeBool = false;

    // 3. The striker's shirt number.
    workOutNumber();

    // 4 and 5. The totals come first and use the levels of the last recomputation; the levels
    // recomputed now reach this ball's lights and the next ball's totals.
    workOutBowlerRatings();
    workOutBatsmanRatings();
    ballcycle::writeNumber(*this, "difference_txt",
                           match.battingRatingsScoreTotal - match.bowlingRatingsScoreTotal);
    workOutConfidence();
    workOutBowlerConfidence();

    // 6 and 7.
    ballcycle::show(*this, "scoreBox_mc");
    ballcycle::write(*this, "scoreboardBatting_mc.partnershipInfo_txt",
                     match.batsmanScoringEnd + " and " + match.batsmanNonScoringEnd);

    // 8. The hit window's check; switching it on again while it is on adds no second call.
    stage().frameCallbackOn(std::string(ballcycle::kHitWindowKey), [this] { handleCollision(); });

    // 9. The runs needed and the balls left.
    match.targetToChase = match.target - match.totalScore + 1;
    ballcycle::write(*this, "scoreBox_mc.runstoget_txt",
                     match.battingteam1 + " require " + std::to_string(match.targetToChase) +
                         " off " + std::to_string(match.ballsToChase) + " balls");
    ballcycle::show(*this, "scoreBox_mc.runstoget_txt");

    // 10 to 12.
    ballcycle::showAll(*this, {"getballNotes_mc", "start_btn"});
    ballcycle::clip(*this, "scoreBox_mc.overScore_mc").gotoAndPlay(2);
    for (std::string_view figure : ballcycle::kStrikerFigures) {
        ballcycle::clip(*this, figure).gotoAndStop(1);
        ballcycle::show(*this, figure);
    }

    // 13. The bowler of the over, by the overs completed. Past the last over of the order, or
    // for a bowling side that is no team, the bowler of the previous ball carries on.
    if (const auto slot = ballcycle::bowlerSlotForOver(match.totalOver)) {
        if (const Team* team = teamNamed(match.bowlingteam2)) {
            run.currentBowler = run.bowlerTeam[team->index][*slot];
            run.currentBowlerCon = "bowler" + std::to_string(*slot);
        }
    }

    // 14. Every caption and all three field plans.
    ballcycle::showAll(
        *this, {"bowlerText_mc", "batsmanText_mc", "form_txt", "confidence_txt", "rating_txt",
                "fielding_txt", "fieldAttacking_mc", "fieldOrthodox_mc", "fieldDefensive_mc"});

    // 15. The bowler's lights.
    for (int k = PerBowler<Bowler>::first; k <= PerBowler<Bowler>::last; ++k) {
        if (match.bowler[k] != run.currentBowlerCon) continue;
        const Bowler& b = match.bowlers[k];
        ballcycle::show(*this, ballcycle::confidenceLight(ballcycle::Person::Bowler, b.confidence));
        ballcycle::show(*this, ballcycle::ratingLight(ballcycle::Person::Bowler, b.rating));
        ballcycle::show(*this, ballcycle::formLight(ballcycle::Person::Bowler, b.form));
    }

    // 16. The striker's lights; a striker not in the order leaves his rows dark.
    for (int n = PerBatsman<Batsman>::first; n <= PerBatsman<Batsman>::last; ++n) {
        const Batsman& b = match.batsmen[n];
        if (b.name != match.batsmanScoringEnd) continue;
        ballcycle::show(*this,
                        ballcycle::confidenceLight(ballcycle::Person::Batsman, b.confidence));
        ballcycle::show(*this, ballcycle::ratingLight(ballcycle::Person::Batsman, b.rating));
        ballcycle::show(*this, ballcycle::formLight(ballcycle::Person::Batsman, b.form));
        break;
    }

    // 17 to 19.
    ballcycle::write(*this, "PressToPlay_txt",
                     match.batsmanScoringEnd + " to face " + run.currentBowler);
    ballcycle::hideAll(*this, ballcycle::kBallLights);
    stage()
        .at("start_btn")
        .bind(stage::InputKind::Press, std::string(ballcycle::kStartPressKey),
              [this](const stage::InputEvent& e) { startButton(e); });
}

void GameController::pickWeather() {
    const ballcycle::PitchReport* pitch = ballcycle::pitchReportOf(match.weather);
    if (!pitch) return;
    ballcycle::show(*this, "intro_mc." + std::string(pitch->icon));
    ballcycle::write(*this, "intro_mc.TMStext_txt", std::string(pitch->report));
}

}  // namespace core
