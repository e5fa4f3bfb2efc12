// A dismissal: the wicket card and everything else a wicket writes, the wicket limits and the
// tenth wicket.

#include <gtest/gtest.h>

#include <string>

#include "match_fixture.h"
#include "wicket_comment_cases.h"

namespace {

using core::GameController;
using scoringtest::kBowlers;
using scoringtest::kEleven;
using scoringtest::Match;

// Plays one wicket with the opener on 10 and checks each display it writes. The first over belongs
// to slot 1, so the bowler's figures are in bowlers[1] while his name is kBowlers[0]; batsmen[1]
// and kEleven[0] differ by one in the same way.
TEST_F(Match, AWicketFillsTheCardAndTheScoreboards) {
    atBall(1);
    bowl(&GameController::Four);
    bowl(&GameController::Four);
    bowl(&GameController::Two);  // the opener on 10
    bowl(&GameController::Out);

    EXPECT_EQ(text(strip(4)), "w");
    EXPECT_EQ(text("outcome_txt"), "Out");
    EXPECT_TRUE(visible("out_mc"));
    EXPECT_EQ(text("out_mc.outBatsman1_txt"), kEleven[0]);
    EXPECT_EQ(text("out_mc.outbatsmans1totalscore_txt"), "10");
    EXPECT_EQ(text("out_mc.outBowler1_txt"), std::string("b ") + kBowlers[0]);
    EXPECT_EQ(text("out_mc.totalFours_txt"), "2");
    EXPECT_EQ(text("out_mc.totalSixes_txt"), "0");
    EXPECT_EQ(text("out_mc.totalscore_txt"), "10");
    EXPECT_EQ(text("out_mc.totalwickets_txt"), "1");
    EXPECT_EQ(text("out_mc.TMStext_txt"), "Never got going. Batting's all about grafting");
    // The card's frame is one past the team number: India is 2, so frame 3.
    EXPECT_EQ(stage.clipAt("out_mc").currentFrame(), scoringtest::kIndia + 1);

    EXPECT_EQ(text("scoreboardBatting_mc.scoreboardBowler1_txt"), kBowlers[0]) << "the name alone";
    EXPECT_EQ(text("scoreboardBatting_mc.scoreboardbatsmans1totalscore_txt"), "10");
    for (const char* wickets :
         {"scoreBox_mc.totalwickets_txt", "scoreboardBatting_mc.totalwickets_txt",
          "scoreboardBowling_mc.totalwickets_txt"}) {
        EXPECT_EQ(text(wickets), "1") << wickets;
    }
    EXPECT_EQ(text("scoreboardBatting_mc.partnershipTotal_txt"), "0");
    // The runs since the wicket go blank, shown as a single space, while the partnership shows a
    // 0.
    EXPECT_EQ(text("batsmanstotalscore_txt"), " ");
    EXPECT_EQ(m.totalScoreBatsman, 0);
    EXPECT_FALSE(visible("scoreboardBatting_mc.batsmanIn1_mc"));
    EXPECT_TRUE(visible("scoreboardBatting_mc.batsmanIn3_mc"));
    EXPECT_TRUE(m.batsmen[1].skinBool);
    EXPECT_EQ(m.bowlers[1].wickets, 1);

    // The total, the bowler's runs and the run rates stay; position 3 comes in on strike.
    EXPECT_EQ(m.totalScore, 10);
    EXPECT_EQ(m.bowlers[1].totalScore, 10);
    EXPECT_EQ(m.batsmanScoringEnd, kEleven[2]);
    EXPECT_EQ(m.batsmanNonScoringEnd, kEleven[1]);
    // Nine of the eleven wait behind the two openers; one has now come in, which leaves 8.
    EXPECT_EQ(m.nextBatsmanArray.size(), 8u);
    EXPECT_FALSE(visible("celebration_mc"));
    EXPECT_FALSE(visible("partnership_mc"));

    // The next runs start the new partnership and the runs since the wicket from their own.
    bowl(&GameController::Two);
    EXPECT_EQ(text("batsmanstotalscore_txt"), "2");
    EXPECT_EQ(text("scoreboardBatting_mc.partnershipTotal_txt"), "2");
}

// The card is put away by a tap, not by the next ball. The first wicket brings in position 3, who
// keeps the strike through a dot ball and a six, so the second card must carry his name and his 6
// runs.
TEST_F(Match, TheCardStaysUntilTappedAndTheNextWicketRenewsIt) {
    atBall(1);
    bowl(&GameController::Out);
    bowl(&GameController::Zero);
    EXPECT_TRUE(visible("out_mc"));
    tap("out_mc");
    EXPECT_FALSE(visible("out_mc"));
    bowl(&GameController::Six);
    bowl(&GameController::Out);
    EXPECT_TRUE(visible("out_mc"));
    EXPECT_EQ(text("out_mc.outBatsman1_txt"), kEleven[2]);
    EXPECT_EQ(text("out_mc.outbatsmans1totalscore_txt"), "6");
    EXPECT_EQ(text("out_mc.totalSixes_txt"), "1");
    EXPECT_EQ(stage.at("out_mc").handlerKeys(stage::InputKind::Tap).size(), 1u)
        << "one tap handler however many wickets fall";
}

TEST_F(Match, TheCardsCommentFollowsTheDismissedBatsmansRuns) {
    const auto& cases = scoringtest::kWicketCommentCases;
    for (const auto& [runs, comment] : cases) {
        // The position is looked up before the wicket because Out() replaces the name at the
        // scoring end. The runs are then written straight to that batsman's record, so no balls
        // have to be bowled to reach them.
        const int n = strikerPosition();
        m.batsmen[n].totalScore = runs;
        // Going back to ball 1 for each case keeps the over from completing, which would change
        // the ends.
        atBall(1);
        bowl(&GameController::Out);
        EXPECT_EQ(text("out_mc.TMStext_txt"), comment) << runs;
        EXPECT_EQ(text("out_mc.outbatsmans1totalscore_txt"), std::to_string(runs));
    }
}

// Out() is called directly here because bowl() runs prepareBall(), which would put the over's own
// bowler back in place of the names set by hand.
TEST_F(Match, TheWicketGoesToTheBowlerOfTheOverByName) {
    atBall(3, 7);  // the eighth over: slot 5
    game.run.currentBowlerCon = "bowler5";
    game.run.currentBowler = kBowlers[4];
    // atBall(3) leaves the count at 2, the balls already bowled, so this delivery is counted here
    // as bowl() would count it.
    ++m.totalBalls;
    game.Out();
    EXPECT_EQ(m.bowlers[5].wickets, 1);

    // Only the name counts for a wicket; a name of no slot credits nobody.
    game.run.currentBowlerCon = "bowler2";
    // The two fields now disagree: the slot string says 2, while the name belongs to slot 4.
    game.run.currentBowler = kBowlers[3];
    game.Out();
    EXPECT_EQ(m.bowlers[4].wickets, 1);
    EXPECT_EQ(m.bowlers[2].wickets, 0);
    game.run.currentBowler = "Nobody Known";
    game.Out();
    int credited = 0;
    for (const core::Bowler& b : m.bowlers) credited += b.wickets;
    // Slots 5 and 4 have one wicket each; the third wicket counts for the innings but for no
    // bowler.
    EXPECT_EQ(credited, 2);
    EXPECT_EQ(m.totalWickets, 3);
}

// The first wicket falls at 4, and the single makes it 5 for both the second and the third, so
// equal scores must still fill separate slots. Slots of wickets yet to fall hold a single space.
TEST_F(Match, TheFallOfWicketsShowsEveryWicketSoFar) {
    atBall(1);
    bowl(&GameController::Four);
    bowl(&GameController::Out);
    bowl(&GameController::One);
    bowl(&GameController::Out);
    bowl(&GameController::Out);
    EXPECT_EQ(text("scoreboardBowling_mc.fallofWkt1_txt"), "4");
    EXPECT_EQ(text("scoreboardBowling_mc.fallofWkt2_txt"), "5");
    EXPECT_EQ(text("scoreboardBowling_mc.fallofWkt3_txt"), "5");
    for (int k = 4; k <= 10; ++k) {
        EXPECT_EQ(text("scoreboardBowling_mc.fallofWkt" + std::to_string(k) + "_txt"), " ") << k;
    }
}

// The label must be one that kOversSetting can parse, since setUpMatch() dereferences the result;
// wickets is the count that ends an innings of that length.
struct LimitCase {
    const char* overs;
    int wickets;
};

class WicketLimit : public Match, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(WicketLimit, EndsTheInningsForTheBowlingTeam) {
    // This replaces the 20-over match that the fixture's constructor has already set up.
    setUpMatch(GetParam().overs, 150);
    for (int w = 1; w <= GetParam().wickets; ++w) {
        EXPECT_EQ(m.endGame, 0) << "before wicket " << w;
        // The ball number cycles through 1 to 5, so wicket 5 falls on ball 5 and wicket 6 on ball
        // 1 again. The sixth ball, which would complete the over, is never bowled.
        atBall(1 + (w - 1) % 5);
        bowl(&GameController::Out);
    }
    EXPECT_EQ(m.endGame, 1);
    EXPECT_EQ(m.bowlingteamWins, 1);
    EXPECT_EQ(m.battingteamWins, 0);
}

INSTANTIATE_TEST_SUITE_P(InningsLengths, WicketLimit,
                         ::testing::Values(LimitCase{"5 Overs", 2}, LimitCase{"10 Overs", 4},
                                           LimitCase{"20 Overs", 10}),
                         [](const auto& info) {
                             // Names each instance by its limit, such as 2Wickets. GoogleTest
                             // needs these names to be distinct, so two cases with the same limit
                             // would clash.
                             return std::to_string(info.param.wickets) + "Wickets";
                         });

// With each of the first nine wickets on ball 1 no over ends, so the newcomers fall in turn at the
// scoring end while kEleven[1] stays at the other. Those nine wickets bring in positions 3 to 11.
TEST_F(Match, TheTenthWicketBringsNobodyInAndHidesTheWicketCounts) {
    for (int w = 1; w <= 9; ++w) {
        atBall(1);
        bowl(&GameController::Out);
    }
    EXPECT_EQ(m.batsmanScoringEnd, kEleven[10]);
    EXPECT_TRUE(m.nextBatsmanArray.empty());
    // Set by hand so that the tenth fall of wicket shows a score unlike the 0 of the nine before
    // it.
    m.totalScore = 77;
    atBall(2);
    bowl(&GameController::Out);

    EXPECT_EQ(m.totalWickets, 10);
    EXPECT_EQ(m.batsmanScoringEnd, kEleven[10]) << "nobody left to come in: the name stays";
    EXPECT_EQ(m.batsmanNonScoringEnd, kEleven[1]);
    for (const char* hidden :
         {"scoreBox_mc.totalwickets_txt", "scoreBox_mc.totalwicketsDash_txt",
          "scoreboardBatting_mc.totalwickets_txt", "scoreboardBatting_mc.totalwicketsHyphen_txt",
          "scoreboardBowling_mc.totalwickets_txt", "scoreboardBowling_mc.totalwicketsHyphen_txt"}) {
        EXPECT_FALSE(visible(hidden)) << hidden;
    }
    EXPECT_EQ(text("scoreBox_mc.totalwickets_txt"), "9") << "hidden, not rewritten";
    EXPECT_EQ(text("out_mc.totalwickets_txt"), "10");
    EXPECT_EQ(text("scoreboardBowling_mc.fallofWkt10_txt"), "77");
    EXPECT_FALSE(visible("scoreboardBatting_mc.batsmanIn11_mc")) << "the last man is out";
    EXPECT_EQ(m.endGame, 1);
}

// The new batsman takes the strike first and the end of the over then swaps the ends, so
// kEleven[2] finishes as the non-striker and kEleven[1] faces next.
TEST_F(Match, AWicketOnTheSixthBallSendsTheNewBatsmanToTheOtherEnd) {
    atBall(6);
    bowl(&GameController::Out);
    EXPECT_EQ(m.batsmanNonScoringEnd, kEleven[2]);
    EXPECT_EQ(m.batsmanScoringEnd, kEleven[1]);
    EXPECT_EQ(m.totalOver, 1);
}

// atBall() leaves shotHitCheck at 0, and Out() is called without bowl(), which would set it to 1
// by default, so no shot has met the ball here.
TEST_F(Match, AWicketWithAFreeHitPendingCountsAndKeepsTheFreeHit) {
    atBall(3);
    m.freehit = 1;
    game.ball.holdStrikeBool = true;
    ++m.totalBalls;
    game.Out();
    EXPECT_EQ(m.totalWickets, 1);
    EXPECT_EQ(m.freehit, 1);
    EXPECT_TRUE(game.ball.holdStrikeBool);
}

}  // namespace
