// ball-script FILE.play [--png-dir DIR]: the play-script driver on the game, with the stand-in of
// the match set-up bound to the match screen, so that `goto 4` starts a match and its first ball.
// England bat against Australia over five overs, chasing 60 under "Sunny Spells" at "Medium".

#include <memory>

#include "core/art/screens.h"
#include "core/game_controller.h"
#include "match_set_up_stand_in.h"
#include "script.h"

int main(int argc, char** argv) {
    return script::runMain(argc, argv, [](stage::Stage& stage) -> std::unique_ptr<stage::Program> {
        auto game = std::make_unique<core::GameController>(stage);
        core::GameController* g = game.get();
        stage.defineScreen(core::MatchScreen, {"MatchScreen", core::art::buildMatchScreen, [g] {
                                                   balltest::standInMatchSetUp(
                                                       *g, {.overs = "5 Overs", .target = 60});
                                               }});
        return game;
    });
}
