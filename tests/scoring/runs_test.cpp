// Runs off the bat: where a ball's runs are written, who faces next, the struck-ball animations,
// the run-rate captions and the hold-strike button.

#include <gtest/gtest.h>

#include <string>

#include "match_fixture.h"

namespace {

using core::GameController;
using scoringtest::Match;
using scoringtest::Play;
using scoringtest::Result;

const std::string kA = scoringtest::kEleven[0];  // on strike at the start
const std::string kB = scoringtest::kEleven[1];

// Result x ball of the over, with the hold-strike button tapped or not: the runs the ball
// scores, its text, and who faces the next ball (after the over's end when it was the sixth).
struct HoldCase {
    // Holding on one of the first five balls takes one off an odd score, so a held single becomes
    // 0 and a held three becomes 2, and the striker stays. On the sixth an odd score already
    // brings him back after the over's change of ends, so there it is a held two that is cut, to
    // 1.
    const char* name;
    Result result;
    int ball;
    bool hold;
    int runs;
    const char* outcome;
    // Held by reference, so a row must name a string that outlives the copies gtest makes of it.
    // The file-level constants do; a literal here would make a temporary and leave the copies
    // dangling.
    const std::string& nextStriker;
};

class HoldStrikeTable : public Match, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldStrikeTable, ScoresTheRunsAndLeavesTheStrikeWhereItShould) {
    const HoldCase& c = GetParam();
    atBall(c.ball);
    // Taken after the ball is set up, so the later check measures what this one delivery charged
    // to the bowler.
    const int bowlerRunsBefore = m.bowlers[1].totalScore;
    bowl(c.result, Play{c.hold});
    EXPECT_EQ(m.totalScore, c.runs);
    EXPECT_EQ(text("outcome_txt"), c.outcome);
    EXPECT_EQ(text(strip(c.ball)), std::to_string(c.runs));
    // Read after any change of ends at the over's close. A single on ball 6 swaps twice, once for
    // the run and once for the over, and ends with the first striker; an unheld two on ball 6
    // swaps once and ends with his partner.
    EXPECT_EQ(m.batsmanScoringEnd, c.nextStriker);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Byes and leg byes fail it and must add to the total without touching bowler or batsman. A
    // held single bye reads "Batsman scored Zero" and passes it, but its runs are 0 either way.
    const bool offTheBat = std::string(c.outcome).rfind("Batsman scored", 0) == 0;
    EXPECT_EQ(m.bowlers[1].totalScore - bowlerRunsBefore, offTheBat ? c.runs : 0);
    EXPECT_EQ(m.batsmen[1].totalScore, offTheBat ? c.runs : 0);
}

// Boundaries are not cut in these rows: a held six on the sixth ball still counts 6 and leaves the
// partner facing. A held bye on the third ball is cut to 0, yet a held leg bye on the sixth counts
// 1, the same rule as for runs off the bat.
INSTANTIATE_TEST_SUITE_P(
    Results, HoldStrikeTable,
    ::testing::Values(
        HoldCase{"OneHeldFirstBall", &GameController::One, 1, true, 0, "Batsman scored Zero", kA},
        HoldCase{"OneHeldSixthBall", &GameController::One, 6, true, 1, "Batsman scored One", kA},
        HoldCase{"OneFirstBall", &GameController::One, 1, false, 1, "Batsman scored One", kB},
        HoldCase{"OneSixthBall", &GameController::One, 6, false, 1, "Batsman scored One", kA},
        HoldCase{"TwoHeldThirdBall", &GameController::Two, 3, true, 2, "Batsman scored Two", kA},
        HoldCase{"TwoHeldSixthBall", &GameController::Two, 6, true, 1, "Batsman scored One", kA},
        HoldCase{"TwoSixthBall", &GameController::Two, 6, false, 2, "Batsman scored Two", kB},
        HoldCase{"ThreeHeldSecondBall", &GameController::Three, 2, true, 2, "Batsman scored Two",
                 kA},
        HoldCase{"ThreeHeldSixthBall", &GameController::Three, 6, true, 3, "Batsman scored Three",
                 kA},
        HoldCase{"ThreeFifthBall", &GameController::Three, 5, false, 3, "Batsman scored Three", kB},
        HoldCase{"FourHeldFirstBall", &GameController::Four, 1, true, 4, "Batsman scored Four", kA},
        HoldCase{"SixHeldSixthBall", &GameController::Six, 6, true, 6, "Batsman scored Six", kB},
        HoldCase{"ZeroHeldSixthBall", &GameController::Zero, 6, true, 0, "Batsman scored Zero", kB},
        HoldCase{"ByeOneHeldThirdBall", &GameController::byeOne, 3, true, 0, "Batsman scored Zero",
                 kA},
        HoldCase{"ByeOneThirdBall", &GameController::byeOne, 3, false, 1, "One Bye scored", kB},
        HoldCase{"LegByeOneHeldSixthBall", &GameController::legbyeOne, 6, true, 1,
                 "One LegBye scored", kA},
        HoldCase{"ByeTwoHeldSixthBall", &GameController::byeTwo, 6, true, 2, "Two Byes scored", kB},
        HoldCase{"LegByeFourHeldSecondBall", &GameController::legbyeFour, 2, true, 4,
                 "Four LegByes scored", kA}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Match, RunsAreWrittenEverywhereTheyShow) {
    // Starting at ball 2 shows that each delivery fills the strip slot of its own ball: 4 goes
    // into slot 2 and 3 into slot 3.
    atBall(2);
    bowl(&GameController::Four);
    bowl(&GameController::Three);  // the ends change: the partner faces next

    EXPECT_EQ(text(strip(2)), "4");
    EXPECT_EQ(text(strip(3)), "3");
    for (const char* total :
         {"scoreBox_mc.totalscore_txt", "scoreboardBatting_mc.scoreboardtotalscore_txt",
          "scoreboardBowling_mc.scoreboardtotalscore_txt"}) {
        EXPECT_EQ(text(total), "7") << total;
    }
    // Both scoring strokes came from the opener, so his own score, the partnership and the team
    // total all stand at 4 + 3 = 7.
    EXPECT_EQ(text("batsmanstotalscore_txt"), "7");
    EXPECT_EQ(text("batsmans1totalscore_txt"), "7");
    EXPECT_EQ(text("scoreboardBatting_mc.scoreboardbatsmans1totalscore_txt"), "7");
    EXPECT_EQ(text("scoreboardBatting_mc.partnershipTotal_txt"), "7");
    EXPECT_EQ(text("scoreboardBowling_mc.pos1RunsAg_txt"), "7");
    EXPECT_EQ(text("scoreboardBowling_mc.totalFours_txt"), "1");
    EXPECT_EQ(m.batsmen[1].total4Balls, 1);
    EXPECT_EQ(m.batsmanScoringEnd, kB);
    EXPECT_EQ(m.batsmanNonScoringEnd, kA);

    bowl(&GameController::Six);  // the partner's six
    EXPECT_EQ(text("batsmans2totalscore_txt"), "6");
    // The partnership runs on over both batsmen, 7 + 6 = 13, while the six itself is counted for
    // the second batsman alone.
    EXPECT_EQ(text("scoreboardBatting_mc.partnershipTotal_txt"), "13");
    EXPECT_EQ(text("scoreboardBowling_mc.totalSixes_txt"), "1");
    EXPECT_EQ(m.batsmen[2].total6Balls, 1);
    EXPECT_EQ(m.batsmen[1].total6Balls, 0);
    EXPECT_EQ(m.totalScoreBatsman, 13);
}

TEST_F(Match, ADotBallChargesNobodyAndKeepsTheStrike) {
    atBall(1);
    bowl(&GameController::Zero);
    // A dot ball still writes its slot: a bowled ball shows "0" rather than staying blank.
    EXPECT_EQ(text(strip(1)), "0");
    EXPECT_EQ(text("outcome_txt"), "Batsman scored Zero");
    EXPECT_EQ(text("scoreBox_mc.totalscore_txt"), "0");
    EXPECT_EQ(text("scoreboardBatting_mc.partnershipTotal_txt"), "0");
    EXPECT_EQ(m.bowlers[1].oneScore, 0);
    EXPECT_EQ(m.batsmanScoringEnd, kA);
}

TEST_F(Match, RunsThatNoBallCanScoreAreRefused) {
    atBall(1);
    EXPECT_THROW(game.runsOffTheBat(5), std::invalid_argument);
    EXPECT_THROW(game.runsOffTheBat(-1), std::invalid_argument);
    // The refusal must leave the score untouched, so a bad value may not be partly applied before
    // the throw.
    EXPECT_EQ(m.totalScore, 0);
}

TEST_F(Match, AShotThatMetTheBallPlaysTheStruckBallOfItsSide) {
    struct Case {
        Result result;
        core::BallSide side;
        const char* shot;
        // Letter of the side whose approaching-ball clips must vanish once the bat has met the
        // ball; the other side's clips must stay visible.
        char hiddenSide;
    };
    const Case cases[] = {
        {&GameController::Zero, core::BallSide::Offside, "H1shotforward", 'H'},
        {&GameController::Two, core::BallSide::Legside, "L1shotforward_mc", 'L'},
        {&GameController::Six, core::BallSide::Offside, "H1shotforwardSix_mc", 'H'},
        {&GameController::Six, core::BallSide::Legside, "L1shotforwardSix_mc", 'L'},
    };
    for (const Case& c : cases) {
        // The screen is entered and set up afresh for each case, because the first case hides the
        // H clips that the second expects to see.
        stage.gotoScreen(core::MatchScreen);
        setUpMatch("20 Overs", 150);
        for (const char* s :
             {"H1shotforward", "L1shotforward_mc", "H1shotforwardSix_mc", "L1shotforwardSix_mc"}) {
            // Hidden beforehand, so that finding the clip visible later proves the stroke itself
            // showed it.
            stage.at(s).hide();
        }
        atBall(1);
        // The fields of Play are, in order, the hold button, whether the shot met the ball, and
        // the side it went to.
        bowl(c.result, Play{false, true, c.side});
        stage::Clip& shot = stage.clipAt(c.shot);
        EXPECT_TRUE(shot.visible()) << c.shot;
        EXPECT_TRUE(shot.playing()) << c.shot;
        EXPECT_EQ(shot.currentFrame(), 2) << c.shot;
        const char other = c.hiddenSide == 'H' ? 'L' : 'H';
        for (const char* speed : {"fast", "medium", "slow", "beginner"}) {
            for (int line = 1; line <= 3; ++line) {
                // The letter is joined to a string, not added to a number, giving names such as
                // "H1fast_mc". Four speeds by three lines make twelve clips a side.
                const std::string mine = c.hiddenSide + std::to_string(line) + speed + "_mc";
                const std::string theirs = other + std::to_string(line) + speed + "_mc";
                EXPECT_FALSE(visible(mine)) << mine;
                EXPECT_TRUE(visible(theirs)) << theirs;
            }
        }
    }
}

TEST_F(Match, ABallThatNoShotMetShowsEveryBallAnimation) {
    // One clip from each side is hidden too, so the check covers both sides being brought back,
    // while the struck-ball clip must stay hidden.
    stage.at("H1shotforward").hide();  // as the set-up leaves it
    stage.at("H2fast_mc").hide();
    stage.at("L3beginner_mc").hide();
    atBall(1);
    bowl(&GameController::Zero, Play{false, false});
    EXPECT_TRUE(visible("H2fast_mc"));
    EXPECT_TRUE(visible("L3beginner_mc"));
    EXPECT_FALSE(visible("H1shotforward"));
}

TEST_F(Match, TheRequiredRateIsTheTargetPerOverOfTheInnings) {
    struct Case {
        const char* overs;
        int target;
        const char* shown;
        double unrounded;
    };
    // The rate is the target divided by the overs in the selected text: 155 / 20 = 7.75. The
    // caption is rounded to one decimal, "7.8", and a whole rate drops the decimal, "8", while the
    // model keeps the unrounded figure.
    const Case cases[] = {{"20 Overs", 155, "7.8", 7.75},
                          {"20 Overs", 160, "8", 8},
                          {"10 Overs", 105, "10.5", 10.5},
                          {"5 Overs", 41, "8.2", 8.2}};
    for (const Case& c : cases) {
        m.oversSelected = c.overs;
        m.target = c.target;
        game.calculateRR();
        EXPECT_EQ(text("scoreboardBatting_mc.requiredrr_txt"), c.shown) << c.target;
        EXPECT_DOUBLE_EQ(m.requiredRR, c.unrounded);
    }
}

TEST_F(Match, TheCurrentRateCountsCompletedOversOnly) {
    // A marker that no rate could produce, so any write to the caption is noticed.
    setText("scoreboardBatting_mc.mytext", "art");
    m.totalScore = 0;
    m.totalOver = 3;
    game.calculateCRR();
    EXPECT_EQ(text("scoreboardBatting_mc.mytext"), "art") << "no runs: nothing written";

    // Four runs are on the board but no over is complete, so there is nothing to divide by and the
    // caption must stay as it was.
    atBall(2);  // the first over: no completed over yet
    bowl(&GameController::Four);
    EXPECT_EQ(text("scoreboardBatting_mc.mytext"), "art");

    // Replaces the running score, so the next four makes 27 + 4 = 31. Divided by the 4 completed
    // overs that is 7.75; the balls of the over in progress are left out of the divisor.
    m.totalScore = 27;
    atBall(3, 4);  // 4 overs and 2 balls
    bowl(&GameController::Four);
    EXPECT_EQ(text("scoreboardBatting_mc.mytext"), "7.8") << "31 in 4 overs";
    EXPECT_DOUBLE_EQ(game.run.currentRR, 7.75);
}

TEST_F(Match, AWicketLeavesBothRatesAsTheyWere) {
    // Neither marker matches the real figures (40 runs in 5 overs would be 8), so a recalculation
    // on the wicket would show.
    setText("scoreboardBatting_mc.mytext", "5.5");
    setText("scoreboardBatting_mc.requiredrr_txt", "9.9");
    m.totalScore = 40;
    atBall(2, 5);
    bowl(&GameController::Out);
    EXPECT_EQ(text("scoreboardBatting_mc.mytext"), "5.5");
    EXPECT_EQ(text("scoreboardBatting_mc.requiredrr_txt"), "9.9");
}

TEST_F(Match, TheHoldButtonHoldsForTheComingBallAndASecondTapChangesNothing) {
    tap("hold_mc");
    EXPECT_TRUE(game.ball.holdStrikeBool);
    EXPECT_EQ(stage.clipAt("hold_mc").currentFrame(), 2);
    // The button sets the hold and does not toggle it, so a double tap cannot cancel it.
    tap("hold_mc");
    EXPECT_TRUE(game.ball.holdStrikeBool);
    EXPECT_EQ(stage.clipAt("hold_mc").currentFrame(), 2);
}

TEST_F(Match, TheWinningRunsEndTheChaseWithoutClosingTheOver) {
    m.target = 10;
    // The score already equals the target, and the single makes 11. Passing the target wins, even
    // on the sixth ball, and the over's closing steps are then skipped: the over counts stay put,
    // the ball count stays at 6 and no after-over timers are started.
    m.totalScore = 10;
    atBall(6, 2);
    bowl(&GameController::One);
    EXPECT_EQ(m.endGame, 1);
    EXPECT_EQ(m.battingteamWins, 1);
    EXPECT_EQ(m.totalOver, 2);
    EXPECT_EQ(m.bowlers[1].totalOver, 0);
    EXPECT_EQ(m.totalBalls, 6);
    EXPECT_EQ(m.batsmanScoringEnd, kB) << "the single changes ends once, the over's end never";
    EXPECT_TRUE(game.afterOverTimers.empty());
}

TEST_F(Match, RunsLevelWithTheTargetDoNotWin) {
    m.target = 10;
    // 9 + 1 only equals the target, so the match goes on and the over closes as usual, taking the
    // count from 2 to 3.
    m.totalScore = 9;
    atBall(6, 2);
    bowl(&GameController::One, Play{true});  // held on the sixth: the single counts
    EXPECT_EQ(m.totalScore, 10);
    EXPECT_EQ(m.endGame, 0);
    EXPECT_EQ(m.totalOver, 3);
}

}  // namespace
