#pragma once
// A controller on a stand-in match screen that holds only the text fields the strength model
// writes, so that these tests depend neither on the match screen's art nor on its set-up script.

#include <gtest/gtest.h>

#include <string>

#include "core/game_controller.h"
#include "stage/stage.h"

namespace strengthtest {

inline constexpr const char* kReadOuts[] = {
    "batratingtest_txt", "batcontest_txt", "batformtest_txt", "weatherBattingtest_txt",
    "bowratingtest_txt", "bowcontest_txt", "bowformtest_txt", "weatherBowlingtest_txt",
    "difference_txt",    "number_txt"};

inline constexpr int kWithReadOuts = 90;
inline constexpr int kWithout = 91;

struct Match : ::testing::Test {
    stage::Stage stage;
    core::GameController game{stage};

    Match() {
        stage.defineScreen(kWithReadOuts, {"MatchScreen", [] {
                                               auto root = stage::clip("MatchScreen");
                                               for (const char* name : kReadOuts) {
                                                   root->add(stage::text(name, {0, 0, 40, 20},
                                                                         {}, "?"));
                                               }
                                               return root;
                                           },
                                           {}});
        stage.defineScreen(kWithout, {"MatchScreen", [] { return stage::clip("MatchScreen"); },
                                      {}});
        stage.gotoScreen(kWithReadOuts);
    }

    std::string text(const char* path) { return stage.textAt(path).text(); }

    // Names the eleven "Player 1" .. "Player 11" in batting order.
    void nameTheEleven() {
        for (int n = 1; n <= 11; ++n) game.match.batsmen[n].name = "Player " + std::to_string(n);
    }
};

}  // namespace strengthtest
