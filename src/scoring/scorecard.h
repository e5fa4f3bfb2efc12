#pragma once
// How the scoring reaches the match screen: every element by its path from the screen's root.
// An element that is not there is a fault in the art, so each helper throws std::out_of_range
// naming the path (from Stage::at) rather than writing nowhere.

#include <string>
#include <string_view>

#include "core/elements.h"

namespace scoring {

using core::clipAt;
using core::element;
using core::setVisible;
using core::write;
using core::writeNumber;

// The text of over-strip slot k (1..6) in the score box.
std::string stripTextPath(int slot);
// Writes slot k of the over strip and its text; a number outside 1..6 writes nothing.
void markStrip(core::GameController& game, int slot, const core::BallMark& mark);

// The batting team's total, in the score box and on both scoreboards.
void writeTotalScore(core::GameController& game);
// Recomputes the partnership from the eleven shares and writes it.
void refreshPartnership(core::GameController& game);
// Striker and non-striker change ends.
void changeStrike(core::MatchState& match);
// The bowler slot named by the slot word of the over, or none.
std::optional<int> currentBowlerSlot(const core::GameController& game);

// Shows a card (the wicket, celebration or partnership card) over the other two: the three
// come up on one spot, and the card just shown or refilled must never lie under an older one.
void showCard(core::GameController& game, std::string_view card);

// The twelve ball animations of one side: "H" the off side, "L" the leg side.
void showBallAnimations(core::GameController& game, std::string_view side, bool visible);

}  // namespace scoring
