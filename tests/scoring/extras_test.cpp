// Byes and leg byes, free hits, and the result an outcome row draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_fixture.h"

namespace {

using core::BallLevel;
using core::GameController;
using core::ShotKind;
using outcomes::ScoringResult;
using scoringtest::Match;
using scoringtest::Play;

// The two draws of a bye: the kind (2 entries), then the runs (11 entries).
TEST_F(Match, AByeDrawsItsKindAndThenItsRuns) {
    // kind and runs are the random numbers fed to the two draws, not runs scored; byes and legByes
    // are what the ball should add to each count.
    struct Case {
        double kind, runs;
        const char* outcome;
        int byes, legByes;
    };
    // The cases sit on both sides of each boundary, with floor(r * length) as the entry. For the
    // kind, 0.49 * 2 gives entry 0, a bye, and 0.5 * 2 gives entry 1, a leg bye. For the runs,
    // 0.54 * 11 = 5.94 gives entry 5, still a One, 0.55 * 11 = 6.05 gives entry 6, a Two, and 0.91
    // * 11 = 10.01 gives entry 10, the Four.
    const Case cases[] = {
        {0.0, 0.0, "One Bye scored", 1, 0},     {0.49, 0.54, "One Bye scored", 1, 0},
        {0.2, 0.55, "Two Byes scored", 2, 0},   {0.3, 0.9, "Two Byes scored", 2, 0},
        {0.4, 0.91, "Four Byes scored", 4, 0},  {0.5, 0.1, "One LegBye scored", 0, 1},
        {0.7, 0.6, "Two LegByes scored", 0, 2}, {0.99, 0.999, "Four LegByes scored", 0, 4},
    };
    for (const Case& c : cases) {
        // The totals run on from case to case, so each is checked by its increase. The eight cases
        // add 17 runs in all, well short of the target of 150.
        const int byesBefore = m.totalScoreBye, legByesBefore = m.totalScoreLegBye;
        const int totalBefore = m.totalScore;
        stage.random().queue({c.kind, c.runs});
        atBall(2);
        bowl(&GameController::Bye);
        EXPECT_EQ(text("outcome_txt"), c.outcome) << c.kind << " " << c.runs;
        EXPECT_EQ(m.totalScoreBye - byesBefore, c.byes);
        EXPECT_EQ(m.totalScoreLegBye - legByesBefore, c.legByes);
        EXPECT_EQ(m.totalScore - totalBefore, c.byes + c.legByes);
        // An empty queue shows that both numbers were drawn, so none is left over to upset the
        // next case.
        EXPECT_EQ(stage.random().queued(), 0u);
    }
}

// One Four off the bat and three extras, 4 + 4 + 2 + 1, make the total of 11, with 5 byes and 2
// leg byes in it. The figures of the batsman, the bowler and the partnership must still read 4.
TEST_F(Match, ByesGoToTheTotalAndTheExtrasAlone) {
    atBall(1);
    bowl(&GameController::Four);  // the opener's runs, the bowler's and the partnership's: 4
    bowl(&GameController::byeFour);
    bowl(&GameController::legbyeTwo);
    bowl(&GameController::byeOne);

    EXPECT_EQ(text(strip(2)), "4");
    EXPECT_EQ(text(strip(3)), "2");
    EXPECT_EQ(text(strip(4)), "1");
    for (const char* total :
         {"scoreBox_mc.totalscore_txt", "scoreboardBatting_mc.scoreboardtotalscore_txt",
          "scoreboardBowling_mc.scoreboardtotalscore_txt"}) {
        EXPECT_EQ(text(total), "11") << total;
    }
    EXPECT_EQ(text("byetotalscore_txt"), "5");
    EXPECT_EQ(text("scoreboardBatting_mc.scoreboardbyetotalscore_txt"), "5");
    EXPECT_EQ(text("legbyetotalscore_txt"), "2");
    EXPECT_EQ(text("scoreboardBatting_mc.scoreboardlegbyetotalscore_txt"), "2");
    EXPECT_EQ(m.batsmen[1].totalScore, 4);
    EXPECT_EQ(m.batsmen[1].total4Balls, 1);
    EXPECT_EQ(m.totalTotalFours, 1) << "four byes are no boundary";
    EXPECT_EQ(m.bowlers[1].totalScore, 4);
    EXPECT_EQ(m.partnershipTotal, 4);
    EXPECT_EQ(m.totalScoreBatsman, 4);
    EXPECT_EQ(m.batsmanScoringEnd, scoringtest::kEleven[1]) << "the one-run bye changed ends";
}

// 18 + 4 = 22 passes the target of 20, so the match ends with the over left open: the over count
// stays at 3, the ball count at 6, and no timer waits in afterOverTimers.
TEST_F(Match, ByesPastTheTargetOnTheSixthBallWinWithoutClosingTheOver) {
    m.target = 20;
    m.totalScore = 18;
    atBall(6, 3);
    bowl(&GameController::byeFour);
    EXPECT_EQ(m.endGame, 1);
    EXPECT_EQ(m.battingteamWins, 1);
    EXPECT_EQ(m.totalOver, 3);
    EXPECT_EQ(m.totalBalls, 6);
    EXPECT_TRUE(game.afterOverTimers.empty());
}

// 18 + 2 = 20 only equals the target, and a win needs more than that, so the sixth ball closes the
// over and the count goes from 3 to 4.
TEST_F(Match, ByesLevelWithTheTargetGoOnToTheOversEnd) {
    m.target = 20;
    m.totalScore = 18;
    atBall(6, 3);
    bowl(&GameController::legbyeTwo);
    EXPECT_EQ(m.endGame, 0);
    EXPECT_EQ(m.totalOver, 4);
}

// A free hit uses the list of the ball's level: r picks floor(r * length) of that list.
TEST_F(Match, AFreeHitDrawsFromTheListOfTheBallsLevel) {
    struct Case {
        BallLevel ball;
        ShotKind shot;
        double r;
        const char* outcome;
    };
    // The shot varies within each level, while the pick follows the ball's list alone. Some draws
    // lie just past the start of an entry: 0.54 * 13 = 7.02, 0.34 * 12 = 4.08 and 0.67 * 12 =
    // 8.04. Entries are counted from 0.
    const Case cases[] = {
        {BallLevel::Dangerous, ShotKind::Risky, 0.0, "Batsman scored Zero"},
        {BallLevel::Dangerous, ShotKind::Defensive, 0.5, "Batsman scored Three"},  // 7 of 14
        {BallLevel::Dangerous, ShotKind::Controlled, 0.99, "Batsman scored Six"},  // 13 of 14
        {BallLevel::Good, ShotKind::Controlled, 0.5, "Batsman scored Three"},      // 6 of 13
        {BallLevel::Good, ShotKind::Risky, 0.54, "Batsman scored Four"},           // 7 of 13
        {BallLevel::Poor, ShotKind::Defensive, 0.25, "Batsman scored Three"},      // 3 of 12
        {BallLevel::Poor, ShotKind::Risky, 0.34, "Batsman scored Four"},           // 4 of 12
        {BallLevel::Poor, ShotKind::Controlled, 0.67, "Batsman scored Six"},       // 8 of 12
    };
    for (const Case& c : cases) {
        atBall(2);
        // Each free hit uses the flag up, so every case sets it again. prepareBall(), which bowl()
        // runs, leaves the flag, the ball's level and the shot alone, so they can be set
        // beforehand.
        m.freehit = 1;
        game.ball.ball = c.ball;
        game.ball.shot = c.shot;
        stage.random().queue({c.r});
        bowl(&GameController::freeHit);
        EXPECT_EQ(text("outcome_txt"), c.outcome) << c.r;
        EXPECT_EQ(m.freehit, 0);
    }
}

TEST_F(Match, AFreeHitDotBallStillUsesTheFreeHitUp) {
    atBall(4);
    m.freehit = 1;
    game.ball.ball = BallLevel::Good;
    game.ball.shot = ShotKind::Defensive;
    // 0.01 * 13 = 0.13 picks entry 0 of the good ball's list, a Zero.
    stage.random().queue({0.01});
    bowl(&GameController::freeHit);
    EXPECT_EQ(text("outcome_txt"), "Batsman scored Zero");
    EXPECT_EQ(m.freehit, 0);
}

TEST_F(Match, AFreeHitKeepsTheHoldStrikeRule) {
    atBall(2);
    m.freehit = 1;
    game.ball.ball = BallLevel::Poor;
    game.ball.shot = ShotKind::Risky;
    // Entry 1 of the 12 begins at 1/12; the added 0.001 keeps the draw clear of that boundary,
    // where rounding could drop it into entry 0.
    stage.random().queue({1.0 / 12 + 0.001});  // One
    // Play{true} asks to hold the strike, so the One that was drawn is played as a Zero and the
    // opener stays at the scoring end.
    bowl(&GameController::freeHit, Play{true});
    EXPECT_EQ(text("outcome_txt"), "Batsman scored Zero");
    EXPECT_EQ(m.batsmanScoringEnd, scoringtest::kEleven[0]);
}

// The fixture sets the flag in noBall() and does not clear it itself, so each check tests the
// game's own methods. The last two balls pass met as false, which leaves shotHitCheck at 0.
TEST_F(Match, APendingFreeHitSurvivesAWideAMissAndALeave) {
    noBall();
    EXPECT_EQ(m.freehit, 1);
    wide();
    EXPECT_EQ(m.freehit, 1);
    bowl(&GameController::Zero, Play{false, false});  // missed
    EXPECT_EQ(m.freehit, 1);
    bowl(&GameController::Out, Play{false, false});  // left alone, and out
    EXPECT_EQ(m.freehit, 1);
}

TEST_F(Match, EachScoringResultIsPlayedUnderItsOwnName) {
    const std::pair<ScoringResult, const char*> cases[] = {
        {ScoringResult::Six, "Batsman scored Six"},
        {ScoringResult::Four, "Batsman scored Four"},
        {ScoringResult::Three, "Batsman scored Three"},
        {ScoringResult::Two, "Batsman scored Two"},
        {ScoringResult::One, "Batsman scored One"},
        {ScoringResult::Zero, "Batsman scored Zero"},
        {ScoringResult::Bye, "Two LegByes scored"},
        {ScoringResult::Out, "Out"},
    };
    for (const auto& [result, outcome] : cases) {
        atBall(3);
        // The bye makes two further draws: 0.9 * 2 = 1.8 picks the leg bye and 0.6 * 11 = 6.6
        // picks entry 6, a Two.
        if (result == ScoringResult::Bye) stage.random().queue({0.9, 0.6});
        // playScoringResult() is called without bowl(), so the delivery is counted here, from the
        // 2 that atBall(3) leaves to 3.
        ++m.totalBalls;
        game.playScoringResult(result);
        EXPECT_EQ(text("outcome_txt"), outcome);
    }
}

}  // namespace
