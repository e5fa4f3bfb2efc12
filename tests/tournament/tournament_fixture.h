#pragma once
// A run of the game on a headless stage, with matches started from the squad screen's confirm
// and the helpers that reach the screen that is up.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/game_controller.h"
#include "match_start.h"
#include "stage/stage.h"

namespace tournamenttest {

inline constexpr int AUS = 0, ENG = 1, IND = 2, NZ = 3, PAK = 4, SA = 5, SRI = 6, WI = 7, BAN = 8,
                     NED = 9;

struct Run : ::testing::Test {
    stage::Stage stage;
    core::GameController game{stage};
    core::RunState& run = game.run;
    core::MatchState& m = game.match;

    std::string text(std::string_view path) const { return stage.textAt(path).text(); }
    bool shown(std::string_view path) const { return stage.at(path).visible(); }
    void tap(std::string_view path) { stage.tapOn(stage.at(path)); }
    void release(std::string_view path) { stage.releaseOn(stage.at(path)); }
    bool bound(std::string_view path, stage::InputKind kind, std::string_view key) const {
        return stage.at(path).isBound(kind, key);
    }

    // The innings over with this result, as the last ball's countdown hands it to the end of
    // the match.
    void finish(bool userWins) {
        m.endGame = 1;
        (userWins ? m.battingteamWins : m.bowlingteamWins) = 1;
        if (userWins) m.totalScore = m.target + 1;
        game.endOfGame();
    }

    // From the summary, through the group table after a group match, to whatever the
    // between-matches screen leads to.
    void leaveMatch() {
        tap("matchsummary_mc");
        if (stage.currentScreen() == core::MatchScreen) tap("table_mc");
    }
};

}  // namespace tournamenttest
