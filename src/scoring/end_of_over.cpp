// The end-of-ball bookkeeping and the close of an over.

#include <algorithm>
#include <string>

#include "core/game_controller.h"
#include "core/number_format.h"
#include "scoring/rules.h"
#include "scoring/scorecard.h"

namespace core {

namespace {

constexpr std::int64_t kAfterOverTickMs = 1000;
constexpr int kAfterOverTicks = 4;

}  // namespace

void GameController::checkOver(ScoredAs scored) {
    if (scored == ScoredAs::WideOrNoBall) ++match.extrasTotal;

    const auto slot = scoring::currentBowlerSlot(*this);
    if (slot && match.bowlers[*slot].totalBalls == 6 && scoring::stripIsMaiden(match.ovBall)) {
        Bowler& bowler = match.bowlers[*slot];
        ++bowler.mdns;
        scoring::writeNumber(*this, "scoreboardBowling_mc.pos" + std::to_string(*slot) + "MDNS_txt",
                             bowler.mdns);
    }

    scoring::refreshPartnership(*this);

    const bool overEnds = match.totalBalls == 6;
    if (overEnds && slot) {
        Bowler& bowler = match.bowlers[*slot];
        const std::string k = std::to_string(*slot);
        bowler.totalBalls = 0;
        scoring::writeNumber(*this, "scoreboardBowling_mc.totalballsBowler" + k + "_txt",
                             bowler.totalBalls);
        ++bowler.totalOver;
        scoring::writeNumber(*this, "scoreboardBowling_mc.overBowler" + k + "_txt",
                             bowler.totalOver);
    }

    for (int k = 1; k <= 6; ++k) {
        Bowler& bowler = match.bowlers[k];
        if (bowler.totalOver < 1) continue;  // no completed over: nothing to divide by
        bowler.economy = static_cast<double>(bowler.totalScore) / bowler.totalOver;
        bowler.economyNew = roundHalfUp(bowler.economy, 1);
        // Shown as soon as he has a completed over, so the scoreboards after the match's first
        // over show his figures rather than the set-up's "0".
        scoring::writeNumber(*this, "scoreboardBowling_mc.pos" + std::to_string(k) + "Economy_txt",
                             bowler.economyNew, 1);
    }

    if (!overEnds) return;

    scoring::write(*this, "scoreboardBatting_mc.totalballs_txt", "0");
    scoring::changeStrike(match);  // whatever the hold-strike request of the ball
    ++match.totalOver;
    scoring::writeNumber(*this, "over_txt", match.totalOver);
    scoring::write(*this, "display", "Over");
    if (match.totalOver >= 1 && match.totalOver <= 20) {
        scoring::writeNumber(
            *this, "scoreboardBowling_mc.scorePerOver" + std::to_string(match.totalOver) + "_txt",
            scoring::overTotal(match.ovBall, match.extrasTotal));
    }
    match.extrasTotal = 0;
    if (const scoring::InningsLimit* limit = scoring::inningsLimit(match.oversSelected);
        limit && match.totalOver == limit->overs) {
        match.endGame = 1;
        match.bowlingteamWins = 1;
    }
    scoring::writeNumber(*this, "scoreboardBatting_mc.over_txt", match.totalOver);
    calculateCRR();
    scoring::writeNumber(*this, "scoreboardBatting_mc.target_txt", match.target);
    calculateRR();
    match.totalBalls = 0;

    // Each over's end owns its timer; a finished one is let go here.
    std::erase_if(afterOverTimers,
                  [](const std::shared_ptr<stage::Timer>& t) { return !t->running(); });
    std::shared_ptr<stage::Timer> timer = stage().makeTimer(kAfterOverTickMs, kAfterOverTicks);
    timer->addTickHandler("afterOver", [this, countdown = kAfterOverTicks](int) mutable {
        --countdown;
        // A timer that outlives its match screen has no scoreboards left to show.
        if (countdown == 0 && stage().currentScreen() == MatchScreen) showScoreboardWithTimer();
    });
    timer->start();
    afterOverTimers.push_back(std::move(timer));
}

void GameController::showScoreboardWithTimer() {
    scoring::setVisible(*this, "scoreboardBatting_mc", true);
    scoring::setVisible(*this, "scoreboardBowling_mc", true);
    scoring::writeNumber(*this, "scoreboardBowling_mc.totalFours_txt", match.totalTotalFours);
    scoring::writeNumber(*this, "scoreboardBowling_mc.totalSixes_txt", match.totalTotalSixes);
    for (int k = 1; k <= 6; ++k) {
        scoring::writeNumber(*this, "scoreboardBowling_mc.pos" + std::to_string(k) + "Wickets_txt",
                             match.bowlers[k].wickets);
    }
    // A delivery of the new over already counted keeps its mark.
    if (match.totalBalls == 0) {
        for (int s = 1; s <= 6; ++s) {
            match.ovBall[s] = BallMark::ofRuns(0);
            scoring::write(*this, scoring::stripTextPath(s), " ");
        }
    }
}

}  // namespace core
