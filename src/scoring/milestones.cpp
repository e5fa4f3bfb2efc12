// A batsman's 50 and 100 and the partnership's 50 and 100, and their cards.

#include <string>

#include "core/game_controller.h"
#include "scoring/rules.h"
#include "scoring/scorecard.h"

namespace core {

namespace {

// Copies the figures as they stand at the call; runs scored later do not reach a card already
// filled.
void fillCelebrationCard(GameController& game, const Batsman& b, std::string_view comment) {
    scoring::writeNumber(game, "celebration_mc.totalFours_txt", b.total4Balls);
    scoring::writeNumber(game, "celebration_mc.totalSixes_txt", b.total6Balls);
    scoring::write(game, "celebration_mc.celBatsman1_txt", b.name);
    scoring::writeNumber(game, "celebration_mc.celbatsmanstotalscore_txt", b.totalScore);
    scoring::write(game, "celebration_mc.TMStext_txt", comment);
}

}  // namespace

// Tests for "at least" with a flag per batsman, since a score can jump the mark: 49 and a four
// make 53, which raises the card once and not again at 54.
void GameController::checkCelebration() {
    for (int n = 1; n <= 11; ++n) {
        Batsman& b = match.batsmen[n];
        if (b.totalScore >= 50 && !b.reached50) {
            b.skinBool = true;
            changeSkinColour(Card::Celebration, n);
            scoring::showCard(*this, "celebration_mc");
            b.reached50 = true;
            fillCelebrationCard(*this, b, scoring::kFiftyComment);
            celebrationLogo();
        }
    }
    // Runs after the fifties because both use one card: if both marks fall due in one call, the
    // hundred's figures and comment are the ones left on it.
    for (int n = 1; n <= 11; ++n) {
        Batsman& b = match.batsmen[n];
        if (b.totalScore >= 100 && !b.reached100) {
            changeSkinColour(Card::Celebration, n);
            scoring::showCard(*this, "celebration_mc");
            b.reached100 = true;
            fillCelebrationCard(*this, b, scoring::kHundredComment);
            celebrationLogo();
        }
    }
    // Sets the comment and the logo but does not show the card; checkPartnership() does that.
    if (match.partnershipTotal >= 50 && !match.partnershipreached50) {
        scoring::write(*this, "partnership_mc.TMStext_txt", scoring::kFiftyPartnershipComment);
        match.partnershipreached50 = true;
        celebrationLogo();
    }
    if (match.partnershipTotal >= 100 && !match.partnershipreached100) {
        scoring::write(*this, "partnership_mc.TMStext_txt", scoring::kHundredPartnershipComment);
        match.partnershipreached100 = true;
        celebrationLogo();
    }
}

// Shows the card once for each mark. Going 47, 51, 53, 57, the card comes up at 51, the flag holds
// it back at 53, and 57 clears the flag so that the hundred can show it again.
void GameController::checkPartnership() {
    const int p = match.partnershipTotal;
    // The ranges that clear the flag and the windows that show the card do not overlap, so one
    // call never does both.
    if (scoring::rearmsPartnershipCard(p)) match.partnershipReachedBoolean = false;
    if (!scoring::inPartnershipWindow(p) || match.partnershipReachedBoolean) return;

    scoring::showCard(*this, "partnership_mc");
    match.partnershipReachedBoolean = true;
    if (const auto striker = scoring::battingPositionOf(match, match.batsmanScoringEnd)) {
        changeSkinColour(Card::Partnership, *striker);
    }
    scoring::write(*this, "partnership_mc.partnershipBatsman1_mc", match.batsmanScoringEnd);
    scoring::write(*this, "partnership_mc.partnershipBatsman2_mc", match.batsmanNonScoringEnd);
    scoring::writeNumber(*this, "partnership_mc.celbatsmanstotalscore_txt", p);
    // Every partnership card carries the comment of its own mark, not whatever an earlier pair
    // left on the card.
    scoring::write(
        *this, "partnership_mc.TMStext_txt",
        p >= 100 ? scoring::kHundredPartnershipComment : scoring::kFiftyPartnershipComment);
    celebrationLogo();
}

// Sets both cards, whichever is being shown, because the individual and the partnership marks
// share this method.
void GameController::celebrationLogo() {
    if (const auto team = scoring::teamIndexOf(match.battingteam1)) {
        scoring::clipAt(*this, "celebration_mc").gotoAndStop(*team + 1);
        scoring::clipAt(*this, "partnership_mc").gotoAndStop(*team + 1);
    }
}

// Hides the card and leaves the reached flags set, so a mark once celebrated does not bring it
// back.
void GameController::removeCelebration(const stage::InputEvent&) {
    scoring::setVisible(*this, "celebration_mc", false);
}

// partnershipReachedBoolean stays set, so a card tapped away at 51 does not return at 53.
void GameController::removePartnership(const stage::InputEvent&) {
    scoring::setVisible(*this, "partnership_mc", false);
}

}  // namespace core
