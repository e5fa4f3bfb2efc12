#include "core/game_controller.h"

#include "core/art/screens.h"
#include "figures/figures.h"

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
    // The match screen's figures and cards dress in the sides of the match under way, read
    // each time one of them shows a painting frame.
    const figures::Teams teams{[this] { return run.iLeague1; }, [this] { return run.iLeague2; }};
    for (const Screen& s : kScreens) {
        stage::ScreenDef def{s.name, s.build, [this, f = s.setUp] { (this->*f)(); }};
        if (s.number == MatchScreen) def.build = [teams] { return art::buildMatchScreen(teams); };
        stage_.defineScreen(s.number, std::move(def));
    }
    stage_.gotoScreen(IntroScreen);
}

// The set-up scripts belong to the menus (screens 1 and 3) and the tournament (2, 4, 5, 6).
void GameController::enterIntroScreen() { setUpIntroScreen(); }
void GameController::enterBetweenMatches() { setUpBetweenMatches(); }
void GameController::enterSquadScreen() { setUpSquadScreen(); }
void GameController::enterMatchScreen() { setUpMatchScreen(); }
void GameController::enterPassScreen() { setUpPassScreen(); }
void GameController::enterEndScreen() { setUpEndScreen(); }

std::unique_ptr<stage::Program> makeGame(stage::Stage& stage) {
    return std::make_unique<GameController>(stage);
}

}  // namespace core
