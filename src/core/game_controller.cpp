#include "core/game_controller.h"

#include "core/art/screens.h"

namespace core {

GameController::GameController(stage::Stage& stage) : stage_(stage) {
    struct Screen {
        ScreenNumber number;
        const char* name;
        std::shared_ptr<stage::Clip> (*build)();
        void (GameController::*setUp)();
    };
    static constexpr Screen kScreens[] = {
        {IntroScreen, "IntroScreen", art::buildIntroScreen, &GameController::enterIntroScreen},
        {BetweenMatchesScreen, "BetweenMatchesScreen", art::buildBetweenMatchesScreen,
         &GameController::enterBetweenMatches},
        {SquadScreen, "SquadScreen", art::buildSquadScreen, &GameController::enterSquadScreen},
        {MatchScreen, "MatchScreen", art::buildMatchScreen, &GameController::enterMatchScreen},
        {PassScreen, "PassScreen", art::buildPassScreen, &GameController::enterPassScreen},
        {EndScreen, "EndScreen", art::buildEndScreen, &GameController::enterEndScreen},
    };
    for (const Screen& s : kScreens) {
        stage_.defineScreen(s.number, {s.name, s.build, [this, f = s.setUp] { (this->*f)(); }});
    }
    stage_.gotoScreen(IntroScreen);
}

// The set-up scripts belong to the menus and the tournament; until they are built, a screen
// only lays what its art and its created pictures give.
void GameController::enterIntroScreen() { setUpIntroScreen(); }
void GameController::enterBetweenMatches() {}
void GameController::enterSquadScreen() { setUpSquadScreen(); }
void GameController::enterMatchScreen() {}
void GameController::enterPassScreen() {}
void GameController::enterEndScreen() {}

std::unique_ptr<stage::Program> makeGame(stage::Stage& stage) {
    return std::make_unique<GameController>(stage);
}

}  // namespace core
