/*
 * Adds up the batsmen's totals afresh each time, storing nothing.
 */
#include "scoring/scorecard_view.h"

namespace scoring {

int ScorecardView::runsOffTheBat() const {
    int runs = 0;
    for (const core::Batsman& b : match().batsmen) runs += b.totalScore;
    return runs;
}

}  // namespace scoring
