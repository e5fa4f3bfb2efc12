// The end of the ball and of the over: the over's total, maidens, economies, the change of ends,
// the overs limit and the scoreboards the after-over timer shows.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "match_fixture.h"

namespace {

using core::BallLevel;
using core::GameController;
using core::ShotKind;
using scoringtest::Match;
using scoringtest::Play;

// One over of the table, ball by ball: runs off the bat "0".."6", "w" a wicket, "e" a wide,
// "n" a no-ball, "b1"/"lb2".. byes and leg byes, "." a ball left alone and scored as a dot,
// "F4" a free-hit shot that draws a four.
struct OverCase {
    // Becomes the end of the test's name through the lambda in the instantiation below, so it
    // holds letters and digits alone and differs from row to row.
    const char* name;
    // Tokens split at spaces. The last one has to be the sixth legal ball: "e" and "n" don't count
    // towards the six, so "0 0 w 0 e 0 0" has seven tokens.
    const char* balls;
    // Everything the over cost, as text: runs off the bat, byes and leg byes, and one for each
    // wide or no-ball. "6 1 lb2 w 4 b4" gives 6 + 1 + 2 + 0 + 4 + 4 = 17.
    const char* total;
    int maidens;
    // Over a single completed over this equals the runs off the bat, so extras stay out of it: "6
    // 1 lb2 w 4 b4" gives 6 + 1 + 4 = 11 against a total of 17.
    const char* economy;  // the bowler's, once the over is done
};

class OverTable : public Match, public ::testing::WithParamInterface<OverCase> {
  protected:
    // Turns one token into one scoring call. The lettered tokens have to be matched first, because
    // whatever is left goes to std::stoi, which throws on text such as "e".
    void play(const std::string& ball) {
        if (ball == "e") return wide();
        if (ball == "n") return noBall();
        if (ball == ".") return bowl(&GameController::Zero, Play{false, false});
        if (ball == "w") return bowl(&GameController::Out);
        if (ball == "F4") {
            // A Poor ball draws from twelve entries, 0, 1, 2, 3, then four fours and four sixes. A
            // draw of 0.34 lies 4.08 entries along, which is index 4, the first four. Ball, shot
            // and draw must all be set before the free hit is played.
            game.ball.ball = BallLevel::Poor;
            game.ball.shot = ShotKind::Controlled;
            stage.random().queue({0.34});
            return bowl(&GameController::freeHit);
        }
        if (ball == "b1") return bowl(&GameController::byeOne);
        if (ball == "b4") return bowl(&GameController::byeFour);
        if (ball == "lb2") return bowl(&GameController::legbyeTwo);
        const int runs = std::stoi(ball);
        // Plain runs go straight to runsOffTheBat, so the counting is done here by hand. Both ball
        // counts rise before the runs are scored, because the sixth ball has to be counted by the
        // time that call closes the over.
        prepareBall();
        ++m.totalBalls;
        ++m.bowlers[bowlerSlot()].totalBalls;
        game.ball.shotHitCheck = 1;
        game.runsOffTheBat(runs);
    }
};

TEST_P(OverTable, ClosesWithItsTotalMaidensAndEconomy) {
    const OverCase& c = GetParam();
    std::istringstream balls(c.balls);
    for (std::string ball; balls >> ball;) {
        // Stops a row with too many legal balls: once the over has closed, any further token would
        // be scored in the next over and blur the figures checked below.
        ASSERT_EQ(m.totalOver, 0) << "the over closed before " << ball;
        play(ball);
    }
    EXPECT_EQ(m.totalOver, 1);
    EXPECT_EQ(m.totalBalls, 0);
    // The extras count belongs to one over and starts again at zero, while the written total still
    // includes them.
    EXPECT_EQ(m.extrasTotal, 0);
    EXPECT_EQ(text("scoreboardBowling_mc.scorePerOver1_txt"), c.total);
    EXPECT_EQ(m.bowlers[1].mdns, c.maidens);
    // The maidens field is compared for a maiden alone; the other rows make no claim about what it
    // shows.
    if (c.maidens > 0) {
        EXPECT_EQ(text("scoreboardBowling_mc.pos1MDNS_txt"), std::to_string(c.maidens));
    }
    EXPECT_EQ(m.bowlers[1].totalOver, 1);
    EXPECT_EQ(text("scoreboardBowling_mc.overBowler1_txt"), "1");
    EXPECT_EQ(text("scoreboardBowling_mc.totalballsBowler1_txt"), "0");
    EXPECT_EQ(text("scoreboardBowling_mc.pos1Economy_txt"), c.economy);
}

INSTANTIATE_TEST_SUITE_P(
    Overs, OverTable,
    ::testing::Values(OverCase{"WicketAndAWideIsStillAMaiden", "0 0 w 0 e 0 0", "1", 1, "0"},
                      OverCase{"OneByeSpoilsTheMaiden", "b1 0 0 0 0 0", "1", 0, "0"},
                      OverCase{"AWideAndANoBallBeforeTheFirstBall", "e n 0 0 0 0 0 0", "2", 1, "0"},
                      OverCase{"ANoBallThenTheFreeHitLeftAlone", "n . 0 0 0 0 0", "1", 1, "0"},
                      OverCase{"ANoBallThenAFreeHitFour", "n F4 0 0 0 0 0", "5", 0, "4"},
                      OverCase{"TwoWidesOnOneBallCountTwice", "0 e e 0 0 0 0 0", "2", 1, "0"},
                      OverCase{"AWideWhileTheFreeHitIsPending", "n e 1 0 0 0 0 0", "3", 0, "1"},
                      OverCase{"RunsByesAndAWicket", "6 1 lb2 w 4 b4", "17", 0, "11"},
                      OverCase{"SixSixes", "6 6 6 6 6 6", "36", 0, "36"}),
    [](const auto& info) { return std::string(info.param.name); });

// A wide is written in the slot of the ball still to be bowled. After one legal ball that is slot
// 2, so a second wide lands there again and the four that follows replaces it.
TEST_F(Match, AWideShowsUntilTheBallOfItsNumberOverwritesIt) {
    atBall(1);
    bowl(&GameController::Zero);
    wide();
    EXPECT_EQ(text(strip(2)), "e");
    EXPECT_EQ(m.ovBall[2], core::BallMark::wide());
    wide();
    EXPECT_EQ(text(strip(2)), "e");
    bowl(&GameController::Four);
    EXPECT_EQ(text(strip(2)), "4");
    EXPECT_EQ(m.ovBall[2], core::BallMark::ofRuns(4));
    // Read before the no-ball, so the comparison doesn't depend on what an unused slot happens to
    // show.
    const std::string before = text(strip(3));
    noBall();
    EXPECT_EQ(text(strip(3)), before) << "a no-ball writes no slot";
    EXPECT_EQ(m.ovBall[3], core::BallMark::ofRuns(0));
    // Two wides and a no-ball. The overwritten mark in slot 2 takes nothing off the count.
    EXPECT_EQ(m.extrasTotal, 3);
}

TEST_F(Match, TheOversEndChangesEndsAndWritesItsFigures) {
    m.target = 123;
    atBall(6, 2);
    // Two runs bring the batsmen back to their own ends, so the new striker below comes from the
    // over's end alone.
    bowl(&GameController::Two);
    EXPECT_EQ(m.batsmanScoringEnd, scoringtest::kEleven[1]);
    EXPECT_EQ(m.totalOver, 3);
    EXPECT_EQ(text("over_txt"), "3");
    EXPECT_EQ(text("scoreboardBatting_mc.over_txt"), "3");
    EXPECT_EQ(text("scoreboardBatting_mc.totalballs_txt"), "0");
    EXPECT_EQ(text("scoreboardBatting_mc.target_txt"), "123");
    EXPECT_EQ(text("display"), "Over");
    EXPECT_EQ(text("scoreboardBowling_mc.scorePerOver3_txt"), "2");
    EXPECT_EQ(game.afterOverTimers.size(), 1u);
}

// A bowler's economy: runs off the bat over completed overs, shown from his first completed
// over on (so the scoreboards after the match's first over already show it).
TEST_F(Match, EconomiesCountCompletedOversAndShowFromTheFirst) {
    const std::string bowler1 = "scoreboardBowling_mc.pos1Economy_txt";
    const std::string bowler2 = "scoreboardBowling_mc.pos2Economy_txt";
    // A marker text: if it is still there after the first over, nothing has written to the second
    // bowler's field.
    setText(bowler2, "art");
    atBall(1, 0);
    for (int b = 1; b <= 6; ++b) bowl(b == 1 ? &GameController::Six : &GameController::Zero);
    EXPECT_EQ(text(bowler1), "6") << "after the match's first over";
    EXPECT_EQ(text(bowler2), "art") << "no completed over: no economy";
    EXPECT_DOUBLE_EQ(m.bowlers[2].economy, 0);

    for (int b = 1; b <= 6; ++b) bowl(&GameController::Zero);  // over 2, bowler 2: a maiden
    EXPECT_EQ(text(bowler2), "0");
    EXPECT_EQ(m.bowlers[2].mdns, 1);

    bowl(&GameController::Four);  // over 3, bowler 1 again: 10 runs over 1 completed over
    bowl(&GameController::Zero);
    // Runs count at once but the over in progress does not. With its two balls included, 10 runs
    // over 8 balls would show 7.5.
    EXPECT_EQ(text(bowler1), "10");
    EXPECT_DOUBLE_EQ(m.bowlers[1].economy, 10);
}

TEST_F(Match, AnEconomyIsRoundedHalfUpToOneDecimal) {
    // One run in four completed overs.
    m.bowlers[3].totalOver = 3;
    // Three overs are set and the dot ball below closes the fourth, so the quotient is 1 / 4 =
    // 0.25. That is an exact half at one decimal, where rounding half to even would show 0.2.
    m.bowlers[3].totalScore = 1;
    atBall(6, 6);  // the seventh over: bowler 3
    bowl(&GameController::Zero);
    EXPECT_EQ(m.bowlers[3].totalOver, 4);
    // The exact quotient stays in economy; economyNew holds the rounded value, which is the one
    // the scoreboard shows.
    EXPECT_DOUBLE_EQ(m.bowlers[3].economy, 0.25);
    EXPECT_DOUBLE_EQ(m.bowlers[3].economyNew, 0.3);
    EXPECT_EQ(text("scoreboardBowling_mc.pos3Economy_txt"), "0.3");
}

struct OversCase {
    const char* overs;
    int limit;
};

class OversLimit : public Match, public ::testing::WithParamInterface<OversCase> {};

TEST_P(OversLimit, EndsTheInningsAtTheLastOversEnd) {
    setUpMatch(GetParam().overs, 500);
    // The last ball of the over before the final one. For "5 Overs" it starts with 3 overs
    // completed and closes the fourth, so the innings must still be open; the next ball closes the
    // fifth and ends it.
    atBall(6, GetParam().limit - 2);
    bowl(&GameController::Zero);
    EXPECT_EQ(m.endGame, 0);
    atBall(6, GetParam().limit - 1);
    bowl(&GameController::Zero);
    EXPECT_EQ(m.totalOver, GetParam().limit);
    EXPECT_EQ(m.endGame, 1);
    EXPECT_EQ(m.bowlingteamWins, 1);
}

INSTANTIATE_TEST_SUITE_P(InningsLengths, OversLimit,
                         ::testing::Values(OversCase{"5 Overs", 5}, OversCase{"10 Overs", 10},
                                           OversCase{"20 Overs", 20}),
                         [](const auto& info) {
                             return std::to_string(info.param.limit) + "Overs";
                         });

TEST_F(Match, TheLastBallCanReachBothLimits) {
    setUpMatch("5 Overs", 500);
    // A five-over innings also ends at two wickets. With one already down, the wicket on the last
    // ball reaches both limits at once, and the result must read the same as when one limit is
    // reached alone.
    m.totalWickets = 1;
    atBall(6, 4);
    bowl(&GameController::Out);
    EXPECT_EQ(m.totalWickets, 2);
    EXPECT_EQ(m.totalOver, 5);
    EXPECT_EQ(m.endGame, 1);
    EXPECT_EQ(m.bowlingteamWins, 1);
}

TEST_F(Match, FourSecondsAfterTheOverBothScoreboardsShowAndTheStripClears) {
    // Hidden first, since the timer's effect shows only if the boards were out of sight before it.
    stage.at("scoreboardBatting_mc").hide();
    stage.at("scoreboardBowling_mc").hide();
    atBall(1);
    bowl(&GameController::Four);
    bowl(&GameController::Six);
    bowl(&GameController::Out);
    for (int b = 4; b <= 6; ++b) bowl(&GameController::Zero);
    EXPECT_EQ(text(strip(3)), "w");

    // One millisecond short of four seconds and then the last one, which pins the delay exactly.
    stage.advanceMs(3999);
    EXPECT_FALSE(visible("scoreboardBatting_mc"));
    EXPECT_FALSE(visible("scoreboardBowling_mc"));
    stage.advanceMs(1);
    EXPECT_TRUE(visible("scoreboardBatting_mc"));
    EXPECT_TRUE(visible("scoreboardBowling_mc"));
    EXPECT_EQ(text("scoreboardBowling_mc.totalFours_txt"), "1");
    EXPECT_EQ(text("scoreboardBowling_mc.totalSixes_txt"), "1");
    EXPECT_EQ(text("scoreboardBowling_mc.pos1Wickets_txt"), "1");
    EXPECT_EQ(text("scoreboardBowling_mc.pos2Wickets_txt"), "0");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(text(strip(k)), " ") << k;
        EXPECT_EQ(m.ovBall[k], core::BallMark::ofRuns(0)) << k;
    }
    // The timer has run once and stopped, yet it stays in the list; the next over's end lets it
    // go.
    EXPECT_FALSE(game.afterOverTimers.front()->running());
}

TEST_F(Match, ABallOfTheNewOverCountedBeforeTheTimerKeepsItsMark) {
    atBall(6);
    bowl(&GameController::Zero);
    stage.advanceMs(2000);
    bowl(&GameController::Two);  // the new over's first ball
    // This brings the old over's timer to its four seconds with a ball of the new over already
    // marked, so clearing all six slots would wipe out that ball.
    stage.advanceMs(2000);
    EXPECT_TRUE(visible("scoreboardBowling_mc"));
    EXPECT_EQ(text(strip(1)), "2");
    EXPECT_EQ(m.ovBall[1], core::BallMark::ofRuns(2));
}

TEST_F(Match, EachOversEndOwnsItsTimer) {
    atBall(6, 0);
    bowl(&GameController::Zero);
    stage.advanceMs(4000);
    atBall(6, 1);
    bowl(&GameController::Zero);
    // One entry that is also running can only be the second over's timer, so the first was dropped
    // when the second was added.
    EXPECT_EQ(game.afterOverTimers.size(), 1u) << "the finished timer is let go";
    EXPECT_TRUE(game.afterOverTimers.front()->running());
}

TEST_F(Match, ATimerThatOutlivesTheMatchScreenShowsNothing) {
    atBall(6);
    bowl(&GameController::Zero);
    // The timer is still pending when the match screen is left. When it fires, the scoreboards it
    // would show are not on the current screen, and that must pass quietly.
    stage.gotoScreen(core::SquadScreen);
    EXPECT_NO_THROW(stage.advanceMs(4000));
}

}  // namespace
