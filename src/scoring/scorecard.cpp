/*
 * Carries scoring results into the match state and onto the screen. Where a helper does both, the
 * state is changed first and the text is written from it, so the two agree. The strike change
 * touches the state alone, while the card and animation helpers touch only the screen. Screen
 * elements are reached by paths built from slot numbers, sides and speeds, so those parts must
 * match the names in the art.
 */
#include "scoring/scorecard.h"

#include <algorithm>
#include <array>

#include "core/number_format.h"
#include "scoring/rules.h"

namespace scoring {

// The slot goes in twice, for the clip and for the text inside it: 3 gives
// scoreBall3_mc.scoreBall3_txt at the end. The range is not checked here; markStrip does that
// first.
std::string stripTextPath(int slot) {
    const std::string k = std::to_string(slot);
    return "scoreBox_mc.overScore_mc.scoreBall" + k + "_mc.scoreBall" + k + "_txt";
}

void markStrip(core::GameController& game, int slot, const core::BallMark& mark) {
    if (!core::Family<core::BallMark, 6>::holds(slot)) return;
    game.match.ovBall[slot] = mark;
    write(game, stripTextPath(slot), mark.text());
}

void writeTotalScore(core::GameController& game) {
    const double total = game.match.totalScore;
    writeNumber(game, "scoreBox_mc.totalscore_txt", total);
    writeNumber(game, "scoreboardBatting_mc.scoreboardtotalscore_txt", total);
    writeNumber(game, "scoreboardBowling_mc.scoreboardtotalscore_txt", total);
}

// Adds up every share rather than bumping a running total, so it is right whichever share changed:
// 30 and 22 with the rest at 0 give 52.
void refreshPartnership(core::GameController& game) {
    int sum = 0;
    for (const core::Batsman& b : game.match.batsmen) sum += b.partnership;
    game.match.partnershipTotal = sum;
    writeNumber(game, "scoreboardBatting_mc.partnershipTotal_txt", sum);
}

// A second call puts the ends back, which is how a single off the last ball and the over's own
// change cancel out.
void changeStrike(core::MatchState& match) {
    match.batsmanScoringEndStorage = match.batsmanScoringEnd;
    match.batsmanScoringEnd = match.batsmanNonScoringEnd;
    match.batsmanNonScoringEnd = match.batsmanScoringEndStorage;
}

std::optional<int> currentBowlerSlot(const core::GameController& game) {
    return bowlerSlotOf(game.run.currentBowlerCon);
}

void showCard(core::GameController& game, std::string_view card) {
    static constexpr std::array<std::string_view, 3> kCards{"out_mc", "celebration_mc",
                                                            "partnership_mc"};
    // All three cards must exist, not just the one asked for, because the loop below looks up each
    // of them.
    stage::Node& shown = element(game, card);
    shown.show();
    stage::Node* parent = shown.parent();
    // Without a parent there are no siblings to be ordered among, and the card is already shown.
    if (!parent) return;
    const auto& children = parent->children();
    const auto indexOf = [&](const stage::Node& n) {
        return static_cast<std::size_t>(
            std::find_if(children.begin(), children.end(),
                         [&](const auto& c) { return c.get() == &n; }) -
            children.begin());
    };
    const std::size_t at = indexOf(shown);
    // With the cards at 4, 5 and 6, showing the one at 4 makes highest 6. Once it is lifted out
    // the others sit at 4 and 5, so it goes back in at 6.
    std::size_t highest = at;
    for (std::string_view other : kCards) {
        const stage::Node& o = element(game, other);
        // Only cards under the same parent count; for any other, indexOf would return the number
        // of children, which is no real place.
        if (o.parent() == parent) highest = std::max(highest, indexOf(o));
    }
    // Taken out, the card leaves the others one place lower: put back at `highest`, it lies
    // just over the highest of them, and under every panel laid above the cards.
    if (highest > at) parent->addAt(shown.self(), highest);
}

// Builds names such as H1fast_mc to H3beginner_mc, three lines for each of four speeds.
void showBallAnimations(core::GameController& game, std::string_view side, bool visible) {
    static constexpr std::array<std::string_view, 4> kSpeeds{"fast", "medium", "slow", "beginner"};
    for (std::string_view speed : kSpeeds) {
        for (int line = 1; line <= 3; ++line) {
            const std::string path =
                std::string(side) + std::to_string(line) + std::string(speed) + "_mc";
            setVisible(game, path, visible);
        }
    }
}

}  // namespace scoring
