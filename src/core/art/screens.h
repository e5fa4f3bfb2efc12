#pragma once
// The art of the six screens and of the three pictures the intro screen makes: each builder
// returns a fresh tree, so that every entry to a screen starts from the art's own state.

#include <memory>

#include "stage/node.h"

namespace figures {
struct Teams;
}

namespace core::art {

std::shared_ptr<stage::Clip> buildIntroScreen();
std::shared_ptr<stage::Clip> buildBetweenMatchesScreen();
std::shared_ptr<stage::Clip> buildSquadScreen();
std::shared_ptr<stage::Clip> buildMatchScreen();
// The match screen whose figures and cards dress in the sides `teams` reads; the overload
// without it lays figures that keep their drawn colours.
std::shared_ptr<stage::Clip> buildMatchScreen(const figures::Teams& teams);
std::shared_ptr<stage::Clip> buildPassScreen();
std::shared_ptr<stage::Clip> buildEndScreen();

// The match screen's panels that lie over the ground (scoreboards, the scorecard button, the
// three cards, the match intro, the fixture panels and notes, the match summary, the group
// tables), added on top of what `buildMatchScreen` has laid.
void addMatchPanels(stage::Clip& root);
void addMatchPanels(stage::Clip& root, const figures::Teams& teams);

// The intro screen's created pictures, made anew at every entry and laid at (0, 0).
std::shared_ptr<stage::Clip> makeIntroMenuButtons();
std::shared_ptr<stage::Clip> makeSplashIntro();
std::shared_ptr<stage::Clip> makeInstructions();

}  // namespace core::art
