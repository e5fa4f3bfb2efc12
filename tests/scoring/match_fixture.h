#pragma once
// A match in progress on the real match screen, set up by the real set-up from the squad
// screen's confirm (India bat against England, with invented names in India's first eleven slots
// and England's attack), and the ball cycle's part of a ball (counting the delivery, wides,
// no-balls) played by small stand-ins so that each scoring result can be called on its own.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/game_controller.h"
#include "match_start.h"
#include "stage/stage.h"

namespace scoringtest {

// Invented names: the user's eleven (India) and the opposition's six bowlers (England).
inline constexpr std::array<const char*, 11> kEleven{
    "Arlo Finch",  "Bram Okoro",   "Cyrus Vale", "Dev Marlow", "Eli Stroud", "Femi Hart",
    "Gus Tarrant", "Hal Brennick", "Ivo Pask",   "Jory Quill", "Kit Rowe"};
inline constexpr std::array<const char*, 6> kBowlers{"Lars Penhallow", "Milo Treharne",
                                                     "Nye Cardew",     "Orrin Vosper",
                                                     "Piers Lanyon",   "Quin Tregear"};
inline constexpr int kIndia = 2;
inline constexpr int kEngland = 1;
// The bowler slot of each over of an innings.
inline constexpr std::array<int, 20> kBowlingOrder{1, 2, 1, 2, 3, 4, 3, 5, 4, 5,
                                                   6, 3, 4, 5, 4, 3, 2, 1, 2, 1};

using Result = void (core::GameController::*)();

// How a ball was played.
struct Play {
    bool hold = false;  // the hold-strike button was tapped before the ball
    bool met = true;    // a shot met the ball
    core::BallSide side = core::BallSide::Offside;
};

struct Match : ::testing::Test {
    stage::Stage stage;
    core::GameController game{stage};
    core::MatchState& m = game.match;

    Match() { setUpMatch("20 Overs", 150); }

    void setUpMatch(const std::string& overs, int target) {
        const tournamenttest::MatchChoice choice{.battingTeam = kIndia,
                                                 .overs = *core::kOversSetting.parse(overs)};
        tournamenttest::chooseInMenu(game, choice);
        for (int n = 1; n <= 11; ++n) {
            game.run.squadArray[n] = kEleven[static_cast<std::size_t>(n - 1)];
        }
        for (int k = 1; k <= 6; ++k) {
            game.run.bowlerTeam[kEngland][k] = kBowlers[static_cast<std::size_t>(k - 1)];
        }
        // A knock-out match, whose opponent the test may choose.
        game.run.gameNumber = 5;
        game.run.iLeague2 = kEngland;
        tournamenttest::confirmEleven(game, choice);
        // The chase the tests need, whatever total the weather gave.
        m.target = target;
        for (int n = 1; n <= 11; ++n) {
            game.run.skinColourBatsman[n] = n % 2 == 1 ? "white" : "brown";
        }
        prepareBall();
    }

    // Before every ball: the bowler of the over, the hold-strike request cleared.
    void prepareBall() {
        const int slot = kBowlingOrder.at(static_cast<std::size_t>(m.totalOver));
        game.run.currentBowlerCon = "bowler" + std::to_string(slot);
        game.run.currentBowler = kBowlers[static_cast<std::size_t>(slot - 1)];
        game.ball.holdStrikeBool = false;
        game.ball.noBallBool = false;
        game.ball.shotHitCheck = 0;
    }

    int bowlerSlot() const { return std::stoi(game.run.currentBowlerCon.substr(6)); }
    int strikerPosition() const {
        for (int n = 1; n <= 11; ++n) {
            if (m.batsmen[n].name == m.batsmanScoringEnd) return n;
        }
        return 0;
    }

    // A legal delivery counted as the ball cycle counts it, then scored by `result`.
    void bowl(Result result, Play play = {}) {
        prepareBall();
        game.ball.holdStrikeBool = play.hold;
        game.ball.shotHitCheck = play.met ? 1 : 0;
        game.ball.ballHeight = play.side;
        ++m.totalBalls;
        ++m.bowlers[bowlerSlot()].totalBalls;
        if (int n = strikerPosition()) ++m.batsmen[n].totalBalls;
        (game.*result)();
    }

    // The ball cycle's wide: an "e" in the slot of its ball, taken back, one run, and the
    // bookkeeping unless the run wins.
    void wide() {
        prepareBall();
        ++m.totalBalls;
        ++m.bowlers[bowlerSlot()].totalBalls;
        m.ovBall[m.totalBalls] = core::BallMark::wide();
        setText("scoreBox_mc.overScore_mc.scoreBall" + std::to_string(m.totalBalls) +
                    "_mc.scoreBall" + std::to_string(m.totalBalls) + "_txt",
                "e");
        --m.totalBalls;
        --m.bowlers[bowlerSlot()].totalBalls;
        ++m.totalScoreWide;
        ++m.totalScore;
        if (m.freehit == 1) {
            game.ball.noBallBool = true;
            game.checkCelebration();
            game.checkPartnership();
            game.calculateCRR();
            game.calculateRR();
        }
        if (m.totalScore > m.target) {
            m.endGame = 1;
            m.battingteamWins = 1;
        } else {
            game.checkOver(core::GameController::ScoredAs::WideOrNoBall);
        }
    }

    // The ball cycle's no-ball: a free hit pending, one run, no slot written.
    void noBall() {
        prepareBall();
        m.freehit = 1;
        game.ball.noBallBool = true;
        ++m.totalScore;
        ++m.totalScoreNoBall;
        game.checkOver(core::GameController::ScoredAs::WideOrNoBall);
    }

    // Puts the over at ball `ball` (1..6) of over `over` (0-based) with nothing scored yet,
    // ready for bowl() to deliver that ball.
    void atBall(int ball, int over = 0) {
        m.totalOver = over;
        prepareBall();
        m.totalBalls = ball - 1;
        m.bowlers[bowlerSlot()].totalBalls = ball - 1;
    }

    std::string text(const std::string& path) const { return stage.textAt(path).text(); }
    void setText(const std::string& path, const std::string& t) { stage.textAt(path).setText(t); }
    bool visible(const std::string& path) const { return stage.at(path).visible(); }
    void tap(const std::string& path) { stage.tapOn(stage.at(path)); }

    static std::string strip(int k) {
        const std::string s = std::to_string(k);
        return "scoreBox_mc.overScore_mc.scoreBall" + s + "_mc.scoreBall" + s + "_txt";
    }
};

}  // namespace scoringtest
