// Runs off the bat, the run-rate captions and the hold-strike button.

#include <stdexcept>
#include <string>

#include "core/game_controller.h"
#include "core/number_format.h"
#include "scoring/rules.h"
#include "scoring/scorecard.h"

namespace core {

namespace {

// The struck ball: a six flies on its own animation.
std::string shotAnimation(BallSide side, int runs) {
    const bool off = side == BallSide::Offside;
    if (runs == 6) return off ? "H1shotforwardSix_mc" : "L1shotforwardSix_mc";
    // The off-side name here carries no _mc, unlike the other three; clipAt throws on a path the
    // screen lacks, so the spelling must match the art exactly.
    return off ? "H1shotforward" : "L1shotforward_mc";
}

}  // namespace

// Scores one ball in a fixed order: strip and caption, animation, bowler, team, striker, change of
// ends, then finishScoredBall. totalBalls must already count this ball, since it picks both the
// hold-strike rule and the strip slot.
void GameController::runsOffTheBat(int runs) {
    // Tested before anything is written, so a number such as 5 throws and leaves the match
    // untouched.
    if (!scoring::isRunsOffTheBat(runs)) {
        throw std::invalid_argument("no ball scores " + std::to_string(runs) + " runs off the bat");
    }
    // Everything below sees the reduced figure. A three on ball 2 with the strike held goes on as
    // 2 in the strip, the totals and the odd-run test, so the ends stay.
    runs = scoring::heldRuns(runs, match.totalBalls, ball.holdStrikeBool);

    scoring::markStrip(*this, match.totalBalls, BallMark::ofRuns(runs));
    scoring::write(*this, "outcome_txt", "Batsman scored " + std::string(scoring::runsWord(runs)));

    // With shotHitCheck at 0 all 24 ball animations are shown; otherwise the shot's own clip plays
    // from frame 2 and the twelve of its side are hidden.
    if (ball.shotHitCheck == 0) {
        scoring::showBallAnimations(*this, "H", true);
        scoring::showBallAnimations(*this, "L", true);
    } else {
        stage::Clip& shot = scoring::clipAt(*this, shotAnimation(ball.ballHeight, runs));
        shot.gotoAndPlay(2);
        shot.show();
        scoring::showBallAnimations(*this, ball.ballHeight == BallSide::Offside ? "H" : "L", false);
    }

    // A dot ball passes the bowler by, so his oneScore keeps whatever it held before.
    if (runs > 0) {
        if (const auto k = scoring::currentBowlerSlot(*this)) {
            Bowler& bowler = match.bowlers[*k];
            bowler.oneScore = runs;
            bowler.totalScore += bowler.oneScore;
            scoring::writeNumber(*this,
                                 "scoreboardBowling_mc.pos" + std::to_string(*k) + "RunsAg_txt",
                                 bowler.totalScore);
        }
    }

    match.oneScore = runs;
    match.totalScoreBatsman += runs;
    match.totalScore += runs;
    scoring::writeNumber(*this, "batsmanstotalscore_txt", match.totalScoreBatsman);
    scoring::writeTotalScore(*this);
    if (runs == 4) {
        match.onetotalFours = 1;
        match.totalTotalFours += match.onetotalFours;
        scoring::writeNumber(*this, "scoreboardBowling_mc.totalFours_txt", match.totalTotalFours);
    } else if (runs == 6) {
        match.onetotalSixes = 1;
        match.totalTotalSixes += match.onetotalSixes;
        scoring::writeNumber(*this, "scoreboardBowling_mc.totalSixes_txt", match.totalTotalSixes);
    }

    // The striker is looked up by name while he still holds the scoring end; after the change of
    // ends below, the runs would go to his partner. If no name matches, only the team and bowler
    // figures rise.
    if (const auto n = scoring::battingPositionOf(match, match.batsmanScoringEnd)) {
        Batsman& striker = match.batsmen[*n];
        const std::string pos = std::to_string(*n);
        striker.oneScore = runs;
        striker.totalScore += striker.oneScore;
        scoring::writeNumber(*this, "batsmans" + pos + "totalscore_txt", striker.totalScore);
        scoring::writeNumber(*this,
                             "scoreboardBatting_mc.scoreboardbatsmans" + pos + "totalscore_txt",
                             striker.totalScore);
        // The share has to grow before the refresh, which adds up all the shares anew.
        striker.partnership += runs;
        scoring::refreshPartnership(*this);
        if (runs == 4) {
            striker.one4Balls = 1;
            striker.total4Balls += striker.one4Balls;
        } else if (runs == 6) {
            striker.one6Balls = 1;
            striker.total6Balls += striker.one6Balls;
        }
    }

    // The ends change before the milestone cards are filled, so the partnership card names the
    // new striker first.
    if (runs % 2 == 1) scoring::changeStrike(match);
    // A dot ball moves no total towards a milestone, so only the rates, the win and the over are
    // looked at.
    finishScoredBall(/*withMilestones=*/runs > 0);
}

// Expects the totals to be up to date already. The milestones come before the win test, so a
// winning ball can still bring up its card.
void GameController::finishScoredBall(bool withMilestones) {
    if (withMilestones) {
        checkCelebration();
        checkPartnership();
    }
    calculateCRR();
    calculateRR();
    // The target has to be passed, not just reached: with a target of 120, a total of 120 plays on
    // and 121 wins.
    if (match.totalScore > match.target) {
        // The winning ball does not close its over.
        match.endGame = 1;
        match.battingteamWins = 1;
        return;
    }
    checkOver();
}

void GameController::calculateCRR() {
    // Divides by completed overs, so the balls of the over under way do not count: 47 runs after 6
    // overs give 7.83, shown as 7.8. The test on totalOver also keeps the first over from dividing
    // by zero.
    if (match.totalScore > 0 && match.totalOver > 0) {
        run.currentRR = static_cast<double>(match.totalScore) / match.totalOver;
        run.currentRRnew = roundHalfUp(run.currentRR, 1);
        scoring::writeNumber(*this, "scoreboardBatting_mc.mytext", run.currentRRnew, 1);
    } else {
        // Only the rounded figure is reset; currentRR and the text on the scoreboard stay as they
        // were.
        run.currentRRnew = 0;
    }
}

// Spreads the whole target over all the overs of the innings, so the score so far plays no part:
// 85 in 10 overs is 8.5 on every ball.
void GameController::calculateRR() {
    const scoring::InningsLimit* limit = scoring::inningsLimit(match.oversSelected);
    if (!limit) return;
    match.requiredRR = static_cast<double>(match.target) / limit->overs;
    match.requiredRRnew = roundHalfUp(match.requiredRR, 1);
    scoring::writeNumber(*this, "scoreboardBatting_mc.requiredrr_txt", match.requiredRRnew, 1);
}

// Scores nothing itself: the flag waits until runsOffTheBat hands it to heldRuns, and that method
// leaves it set.
void GameController::holdStrikeClicked(const stage::InputEvent&) {
    scoring::clipAt(*this, "hold_mc").gotoAndStop(2);
    ball.holdStrikeBool = true;
}

}  // namespace core
