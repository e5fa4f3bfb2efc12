// A shot that met the ball, end to end: the free hit first, else one row of the outcome table
// drawn with one random number and played as its scoring result on the real match screen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match_fixture.h"

namespace {

struct ShotArray : scoringtest::Match {
    ShotArray() {
        // A Risky shot to a Good ball by a Level Three striker at difference 8: the row
        // risAmberFourAllRounderBowler, laid out as 6 Four, 4 Three, 6 Two, 6 One, 15 Zero,
        // 1 Bye, 4 Out (42 entries).
        game.ball.shot = core::ShotKind::Risky;
        game.ball.ball = core::BallLevel::Good;
        m.batsmanNumber = "Level Three";
        m.battingRatingsScoreTotal = 10;
        m.bowlingRatingsScoreTotal = 2;
        // What the pre-ball set-up last showed.
        m.battingbowlingRatingsScoreDifference = 3;
        setText("difference_txt", "3");
    }

    // The first ball of the over, met by the shot, judged by `shotArray`.
    std::string shot(bool noBall = false) {
        atBall(1);
        game.ball.noBallBool = noBall;
        game.ball.shotHitCheck = 1;
        ++m.totalBalls;
        ++m.bowlers[bowlerSlot()].totalBalls;
        setText("outcome_txt", " ");
        game.shotArray();
        return text("outcome_txt");
    }
};

TEST_F(ShotArray, PlaysTheEntryOfTheSelectedRowThatOneRandomNumberPicks) {
    struct Case {
        double r;
        const char* outcome;
    };
    for (const Case& c : {Case{0.0, "Batsman scored Four"}, Case{5.5 / 42, "Batsman scored Four"},
                          Case{6.5 / 42, "Batsman scored Three"},
                          Case{10.5 / 42, "Batsman scored Two"}, Case{38.5 / 42, "Out"},
                          Case{std::nextafter(1.0, 0.0), "Out"}}) {
        stage.random().queue({c.r});
        EXPECT_EQ(shot(), c.outcome) << "r = " << c.r;
    }
    EXPECT_EQ(m.battingbowlingRatingsScoreDifference, 8);
    EXPECT_EQ(text("difference_txt"), "8");
}

TEST_F(ShotArray, APendingFreeHitIsSettledWithoutTheTableAndCleared) {
    m.freehit = 1;
    stage.random().queue({0.0, 0.0});
    const std::string outcome = shot();
    EXPECT_EQ(outcome.rfind("Batsman scored ", 0), 0u) << outcome;
    EXPECT_EQ(m.freehit, 0);
    EXPECT_EQ(m.battingbowlingRatingsScoreDifference, 3) << "the free hit takes no difference";
}

TEST_F(ShotArray, AFreeHitWaitsThroughANoBallAndNothingIsScored) {
    m.freehit = 1;
    const int before = m.totalScore;
    EXPECT_EQ(shot(/*noBall=*/true), " ");
    EXPECT_EQ(m.freehit, 1);
    EXPECT_EQ(m.totalScore, before);
}

TEST_F(ShotArray, ANegativeDifferenceIsWrittenWithItsSign) {
    m.battingRatingsScoreTotal = 2;
    m.bowlingRatingsScoreTotal = 7;
    stage.random().queue({0.0});
    shot();
    EXPECT_EQ(m.battingbowlingRatingsScoreDifference, -5);
    EXPECT_EQ(text("difference_txt"), "-5");
}

TEST_F(ShotArray, ABallOrCategoryWithoutRowsWritesTheDifferenceAndScoresNothing) {
    struct Case {
        const char* category;
        core::BallLevel ball;
    };
    for (const Case& c : {Case{"Level Three", core::BallLevel::WideBall},
                          Case{"Level Three", core::BallLevel::NoBall},
                          Case{"level three", core::BallLevel::Good}, Case{"", core::BallLevel::Good}}) {
        m.batsmanNumber = c.category;
        game.ball.ball = c.ball;
        const int before = m.totalScore;
        const auto draws = stage.random().draws();
        EXPECT_EQ(shot(), " ") << '"' << c.category << '"';
        EXPECT_EQ(m.totalScore, before);
        EXPECT_EQ(stage.random().draws(), draws);
        EXPECT_EQ(m.battingbowlingRatingsScoreDifference, 8);
    }
}

}  // namespace
