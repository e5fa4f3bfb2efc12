// A dismissal: the wicket card, the fall of the wicket, the incoming batsman and the limit.

#include <string>

#include "core/game_controller.h"
#include "scoring/rules.h"
#include "scoring/scorecard.h"

namespace core {

// The order matters: the wicket count goes up first because the panels, the fall of the wicket and
// the limit all read the new count, and the batsman who is out is dealt with before the next one's
// name replaces his in batsmanScoringEnd.
void GameController::Out() {
    scoring::markStrip(*this, match.totalBalls, BallMark::wicket());
    scoring::showCard(*this, "out_mc");
    scoring::write(*this, "outcome_txt", "Out");
    match.oneScore = 0;
    ++match.totalWickets;

    static constexpr const char* kWicketPanels[] = {"scoreBox_mc", "scoreboardBatting_mc",
                                                    "scoreboardBowling_mc"};
    if (match.totalWickets == 10) {
        // All out reads as the total alone.
        scoring::setVisible(*this, "scoreBox_mc.totalwickets_txt", false);
        scoring::setVisible(*this, "scoreBox_mc.totalwicketsDash_txt", false);
        // The score box is handled apart from these two panels because its separator has another
        // name, Dash where theirs says Hyphen.
        for (const char* panel : {"scoreboardBatting_mc", "scoreboardBowling_mc"}) {
            scoring::setVisible(*this, std::string(panel) + ".totalwickets_txt", false);
            scoring::setVisible(*this, std::string(panel) + ".totalwicketsHyphen_txt", false);
        }
    } else {
        for (const char* panel : kWicketPanels) {
            scoring::writeNumber(*this, std::string(panel) + ".totalwickets_txt",
                                 match.totalWickets);
        }
    }

    // Looks up the man who is out by name. If no batsman has that name the whole block is skipped,
    // with the bowler's credit and the partnership reset in it, while the wicket itself still
    // counts.
    if (const auto found = scoring::battingPositionOf(match, match.batsmanScoringEnd)) {
        const int n = *found;
        Batsman& out = match.batsmen[n];
        const std::string pos = std::to_string(n);
        out.skinBool = true;
        changeSkinColour(Card::Wicket, n);
        scoring::write(*this, "out_mc.TMStext_txt", scoring::wicketComment(out.totalScore));
        scoring::writeNumber(*this,
                             "scoreboardBatting_mc.scoreboardbatsmans" + pos + "totalscore_txt",
                             out.totalScore);
        scoring::write(*this, "out_mc.outBatsman1_txt", out.name);
        scoring::writeNumber(*this, "out_mc.outbatsmans1totalscore_txt", out.totalScore);
        scoring::write(*this, "scoreboardBatting_mc.scoreboardBowler" + pos + "_txt",
                       run.currentBowler);
        scoring::write(*this, "out_mc.outBowler1_txt", "b " + run.currentBowler);
        scoring::writeNumber(*this, "out_mc.totalFours_txt", out.total4Balls);
        scoring::writeNumber(*this, "out_mc.totalSixes_txt", out.total6Balls);
        removeItemArray();
        outLogo();
        // Credits the wicket to the bowler's slot; the card's own total two lines down is the
        // batting side's.
        calculateBowlerWickets();
        scoring::writeNumber(*this, "out_mc.totalscore_txt", match.totalScore);
        scoring::writeNumber(*this, "out_mc.totalwickets_txt", match.totalWickets);
        scoring::setVisible(*this, "scoreboardBatting_mc.batsmanIn" + pos + "_mc", false);
    }

    match.totalScoreBatsman = 0;
    scoring::write(*this, "batsmanstotalscore_txt", " ");

    // The next batsman takes strike at whichever end the wicket fell; after the tenth wicket
    // the list is empty and nobody comes in.
    if (!match.nextBatsmanArray.empty()) {
        // The list is used as a stack, its last entry coming in next. Entries are words such as
        // "b3", which stands for position 3, and not names, so the name is looked up in batsmen.
        match.batsmanScoringEndReplace = match.nextBatsmanArray.back();
        match.nextBatsmanArray.pop_back();
        // A word that gives no position from 3 to 11 is still taken off the list, but
        // batsmanScoringEnd then keeps its old name.
        if (const auto in = scoring::incomingPositionOf(match.batsmanScoringEndReplace)) {
            match.batsmanScoringEnd = match.batsmen[*in].name;
            scoring::setVisible(
                *this, "scoreboardBatting_mc.batsmanIn" + std::to_string(*in) + "_mc", true);
        }
    }

    // The handler holds a bare `this`, so the controller has to outlive the binding.
    scoring::element(*this, "out_mc")
        .bind(stage::InputKind::Tap, "removeOut",
              [this](const stage::InputEvent& tap) { removeOut(tap); });

    // Keeps a count outside the family's range from being used as an index.
    if (Family<int, 10>::holds(match.totalWickets)) {
        match.totalFallOfWicket[match.totalWickets] = match.totalScore;
    }
    // All ten places are rewritten each time: with wickets at 14 and 37, places 1 and 2 show those
    // totals and 3 to 10 are blanked.
    for (int k = 1; k <= 10; ++k) {
        const std::string path = "scoreboardBowling_mc.fallofWkt" + std::to_string(k) + "_txt";
        if (k <= match.totalWickets) {
            scoring::writeNumber(*this, path, match.totalFallOfWicket[k]);
        } else {
            scoring::write(*this, path, " ");
        }
    }

    // An overs choice without an entry in the table has no wicket limit. Testing for equality is
    // enough because each dismissal adds exactly one wicket.
    if (const scoring::InningsLimit* limit = scoring::inningsLimit(match.oversSelected);
        limit && match.totalWickets == limit->wickets) {
        match.endGame = 1;
        match.bowlingteamWins = 1;
    }
    // Comes last because on the sixth ball it closes the over and changes the strike, which needs
    // the new batsman already in place.
    checkOver();
}

// Finds the bowler by name among the six of team iLeague2 and stops at the first match, so one
// wicket is never credited twice. A team index out of range or an unknown name credits nobody.
void GameController::calculateBowlerWickets() {
    if (!PerTeam<int>::holds(run.iLeague2)) return;
    const PerBowler<std::string>& names = run.bowlerTeam[run.iLeague2];
    for (int k = 1; k <= 6; ++k) {
        if (names[k] == run.currentBowler) {
            ++match.bowlers[k].wickets;
            return;
        }
    }
}

// The frame is the team's index plus one, so index 0 shows frame 1. An unknown team leaves the
// card on its present frame.
void GameController::outLogo() {
    if (const auto team = scoring::teamIndexOf(match.battingteam1)) {
        scoring::clipAt(*this, "out_mc").gotoAndStop(*team + 1);
    }
}

// Clears all the batsmen rather than the pair at the wicket, so the next partnership starts from
// nothing whoever is in it.
void GameController::removeItemArray() {
    for (Batsman& b : match.batsmen) b.partnership = 0;
    scoring::refreshPartnership(*this);
}

void GameController::removeOut(const stage::InputEvent&) {
    scoring::setVisible(*this, "out_mc", false);
}

}  // namespace core
