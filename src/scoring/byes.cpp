// Byes and leg byes: extras that go to the total alone.

#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "scoring/rules.h"
#include "scoring/scorecard.h"

namespace core {

namespace {

// The runs of a bye list drawn with one uniform index over the list held weight by weight.
int drawByeRuns(stage::RandomSource& random) {
    // Repeating each run value `weight` times turns the weights into chances: with weights 3 and
    // 1, indices 0 to 2 would give the first value and index 3 the second.
    std::vector<int> list;
    for (const scoring::ByeWeight& w : scoring::kByeWeights)
        list.insert(list.end(), w.weight, w.runs);
    return list[random.pick(list.size())];
}

}  // namespace

// Two draws in a fixed order, first the kind and then, inside the method called, the runs.
void GameController::Bye() {
    const ByeKind kind = scoring::kByeKinds[stage().random().pick(scoring::kByeKinds.size())];
    if (kind == ByeKind::Bye) {
        normalBye();
    } else {
        LegBye();
    }
}

void GameController::normalBye() {
    byes(ByeKind::Bye, drawByeRuns(stage().random()));
}

void GameController::LegBye() {
    byes(ByeKind::LegBye, drawByeRuns(stage().random()));
}

void GameController::byes(ByeKind kind, int runs) {
    // Fetched before anything is changed, so a run count without a text throws and leaves the
    // match as it was.
    const std::string_view text = scoring::byeText(kind, runs);  // throws for 3 or more than 4
    // The return keeps a held single out of the total and the bye tallies.
    if (scoring::byeHeldAsDot(runs, match.totalBalls, ball.holdStrikeBool)) {
        Zero();
        return;
    }
    scoring::write(*this, "outcome_txt", text);
    // Bye runs go on the strip as a mark of runs, the kind overTotal() adds up, so extrasTotal is
    // left alone here.
    scoring::markStrip(*this, match.totalBalls, BallMark::ofRuns(runs));
    match.oneExtra = runs;
    match.totalScore += match.oneExtra;
    scoring::writeTotalScore(*this);
    // Of the counts byeText() lets through, 1, 2 and 4, just the single is odd and takes the
    // batsmen to opposite ends.
    if (runs == 1) scoring::changeStrike(match);
    if (kind == ByeKind::Bye) {
        match.oneScoreBye = runs;
        match.totalScoreBye += match.oneScoreBye;
        scoring::writeNumber(*this, "byetotalscore_txt", match.totalScoreBye);
        scoring::writeNumber(*this, "scoreboardBatting_mc.scoreboardbyetotalscore_txt",
                             match.totalScoreBye);
    } else {
        match.oneScoreLegBye = runs;
        match.totalScoreLegBye += match.oneScoreLegBye;
        scoring::writeNumber(*this, "legbyetotalscore_txt", match.totalScoreLegBye);
        scoring::writeNumber(*this, "scoreboardBatting_mc.scoreboardlegbyetotalscore_txt",
                             match.totalScoreLegBye);
    }
    finishScoredBall(/*withMilestones=*/true);
}

}  // namespace core
