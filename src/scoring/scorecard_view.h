#pragma once
// The scorecard of the match under way (or of the last one played), read-only: the figures a
// scorer reads off it and the innings' limits. It is for whatever watches the game from outside
// (the monkey): such a check reads the scorecard, never the controller's fields, and can change
// nothing. The view holds the game by reference, so it always shows the figures as they stand.

#include "core/game_controller.h"
#include "scoring/rules.h"

namespace scoring {

class ScorecardView {
public:
    explicit ScorecardView(const core::GameController& game) : game_(game) {}

    // --- the innings ------------------------------------------------------------------------
    int total() const { return match().totalScore; }
    int wickets() const { return match().totalWickets; }
    int completedOvers() const { return match().totalOver; }
    // Legal balls of the over under way; the over closes at its sixth.
    int ballsThisOver() const { return match().totalBalls; }
    int target() const { return match().target; }
    // The overs and wickets of this innings' length; none before the first match is set up.
    const InningsLimit* limits() const { return inningsLimit(match().oversSelected); }

    // --- where the runs came from -----------------------------------------------------------
    int batsmanRuns(int position) const { return match().batsmen[position].totalScore; }
    // The eleven's runs off the bat, together.
    int runsOffTheBat() const;
    int wides() const { return match().totalScoreWide; }
    int noBalls() const { return match().totalScoreNoBall; }
    int byes() const { return match().totalScoreBye; }
    int legByes() const { return match().totalScoreLegBye; }

    // --- the six bowlers, by slot 1..6 --------------------------------------------------------
    // Legal balls of his over under way.
    int bowlerBallsThisOver(int slot) const { return match().bowlers[slot].totalBalls; }
    int bowlerOvers(int slot) const { return match().bowlers[slot].totalOver; }
    int bowlerWickets(int slot) const { return match().bowlers[slot].wickets; }

private:
    const core::MatchState& match() const { return game_.match; }

    const core::GameController& game_;
};

}  // namespace scoring
