#pragma once
// The one object that owns the game: its state and its six screens.

#include <memory>

#include "stage/stage.h"

namespace core {

enum ScreenNumber {
    IntroScreen = 1,
    BetweenMatchesScreen = 2,
    SquadScreen = 3,
    MatchScreen = 4,
    PassScreen = 5,
    EndScreen = 6,
};

class GameController : public stage::Program {
public:
    // Binds the six set-up scripts and enters the intro screen.
    explicit GameController(stage::Stage& stage);

    stage::Stage& stage() { return stage_; }

private:
    stage::Stage& stage_;
};

// What the window and the script driver run.
std::unique_ptr<stage::Program> makeGame(stage::Stage& stage);

}  // namespace core
