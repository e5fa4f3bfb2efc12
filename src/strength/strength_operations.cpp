// The strength model's operations of the controller: confidences, the two totals and the
// striker's shirt number. Each runs before every ball, from the pre-ball set-up.

#include <string>

#include "core/game_controller.h"
#include "strength/read_outs.h"
#include "strength/strength_rules.h"

namespace core {

void GameController::workOutConfidence() {
    for (Batsman& b : match.batsmen) b.confidence = strength::batsmanConfidence(b.totalScore);
}

void GameController::workOutBowlerConfidence() {
    for (Bowler& b : match.bowlers) {
        b.confidence = strength::bowlerConfidence(b.totalOver, b.economy, b.confidence);
    }
}

void GameController::workOutBatsmanRatings() {
    for (int n = PerBatsman<Batsman>::first; n <= PerBatsman<Batsman>::last; ++n) {
        const Batsman& b = match.batsmen[n];
        if (match.batsmanScoringEnd != b.name) continue;
        const strength::Points p = strength::pointsOf(b.rating, b.confidence, b.form);
        match.battingRatingsScore = p.rating;
        match.battingConfidenceScore = p.confidence;
        match.battingFormScore = p.form;
    }
    match.battingRatingsScoreTotal = strength::strengthTotal(
        {match.battingRatingsScore, match.battingConfidenceScore, match.battingFormScore},
        match.weatherEffectBatting, match.teamPointsToBeAddedBatting);

    strength::writeReadOut(stage(), "batratingtest_txt", match.battingRatingsScore);
    strength::writeReadOut(stage(), "batcontest_txt", match.battingConfidenceScore);
    strength::writeReadOut(stage(), "batformtest_txt", match.battingFormScore);
    strength::writeReadOut(stage(), "weatherBattingtest_txt", match.weatherEffectBatting);
}

void GameController::workOutBowlerRatings() {
    // The slot words are constants, so the slot is found by its number: before the first ball
    // of the run the word names no slot and the bowler's points stay as the set-up left them.
    for (int k = PerBowler<Bowler>::first; k <= PerBowler<Bowler>::last; ++k) {
        if (run.currentBowlerCon != "bowler" + std::to_string(k)) continue;
        const Bowler& b = match.bowlers[k];
        const strength::Points p = strength::pointsOf(b.rating, b.confidence, b.form);
        match.bowlingRatingsScore = p.rating;
        match.bowlingConfidenceScore = p.confidence;
        match.bowlingFormScore = p.form;
    }

    strength::writeReadOut(stage(), "bowratingtest_txt", match.bowlingRatingsScore);
    strength::writeReadOut(stage(), "bowcontest_txt", match.bowlingConfidenceScore);
    strength::writeReadOut(stage(), "bowformtest_txt", match.bowlingFormScore);
    strength::writeReadOut(stage(), "weatherBowlingtest_txt", match.weatherEffectBowling);

    match.bowlingRatingsScoreTotal = strength::strengthTotal(
        {match.bowlingRatingsScore, match.bowlingConfidenceScore, match.bowlingFormScore},
        match.weatherEffectBowling, match.teamPointsToBeAddedBowling);
}

void GameController::workOutNumber() {
    // Every matching record writes; names are unique, so that is one, and none keeps the text.
    for (const PlayerRecord& record : run.batsmenList) {
        if (record.playerName == match.batsmanScoringEnd) {
            strength::writeReadOut(stage(), "number_txt", record.shirtNumber);
        }
    }
}

}  // namespace core
