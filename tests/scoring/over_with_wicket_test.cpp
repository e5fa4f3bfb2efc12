// One over that ends in a wicket, checked everywhere the scorecard shows it. (Played through
// the scoring operations: the ball cycle that plays balls from taps is not in the game yet.)

#include <gtest/gtest.h>

#include <string>

#include "match_fixture.h"

namespace {

using core::GameController;
using scoringtest::kBowlers;
using scoringtest::kEleven;
using scoringtest::Match;

TEST_F(Match, AnOverEndingInAWicketShowsEverywhere) {
    stage.at("scoreboardBatting_mc").hide();
    stage.at("scoreboardBowling_mc").hide();
    atBall(1);
    bowl(&GameController::One);  // the opener's single: his partner faces
    bowl(&GameController::Four);
    bowl(&GameController::Zero);
    wide();
    bowl(&GameController::Two);
    bowl(&GameController::Zero);
    bowl(&GameController::Out);  // the partner, bowled on the sixth ball

    // The over strip, ball by ball, the wide overwritten by the fourth legal ball.
    const char* marks[] = {"1", "4", "0", "2", "0", "w"};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(text(strip(k)), marks[k - 1]) << k;

    // Score box and both scoreboards.
    EXPECT_EQ(text("scoreBox_mc.totalscore_txt"), "8");
    EXPECT_EQ(text("scoreBox_mc.totalwickets_txt"), "1");
    for (const std::string board : {"scoreboardBatting_mc", "scoreboardBowling_mc"}) {
        EXPECT_EQ(text(board + ".scoreboardtotalscore_txt"), "8") << board;
        EXPECT_EQ(text(board + ".totalwickets_txt"), "1") << board;
    }
    EXPECT_EQ(text("outcome_txt"), "Out");
    EXPECT_EQ(text("display"), "Over");
    EXPECT_EQ(text("over_txt"), "1");
    EXPECT_EQ(text("batsmanstotalscore_txt"), " ");

    // The batting scoreboard.
    EXPECT_EQ(text("scoreboardBatting_mc.scoreboardbatsmans1totalscore_txt"), "1");
    EXPECT_EQ(text("scoreboardBatting_mc.scoreboardbatsmans2totalscore_txt"), "6");
    EXPECT_EQ(text("scoreboardBatting_mc.scoreboardBowler2_txt"), kBowlers[0]);
    EXPECT_FALSE(visible("scoreboardBatting_mc.batsmanIn2_mc"));
    EXPECT_TRUE(visible("scoreboardBatting_mc.batsmanIn3_mc"));
    EXPECT_EQ(text("scoreboardBatting_mc.partnershipTotal_txt"), "0");
    EXPECT_EQ(text("scoreboardBatting_mc.over_txt"), "1");
    EXPECT_EQ(text("scoreboardBatting_mc.totalballs_txt"), "0");
    EXPECT_EQ(text("scoreboardBatting_mc.target_txt"), "150");

    // The bowling scoreboard.
    EXPECT_EQ(text("scoreboardBowling_mc.pos1RunsAg_txt"), "7");
    EXPECT_EQ(text("scoreboardBowling_mc.overBowler1_txt"), "1");
    EXPECT_EQ(text("scoreboardBowling_mc.totalballsBowler1_txt"), "0");
    EXPECT_EQ(text("scoreboardBowling_mc.pos1Economy_txt"), "7");
    EXPECT_EQ(text("scoreboardBowling_mc.fallofWkt1_txt"), "8");
    EXPECT_EQ(text("scoreboardBowling_mc.fallofWkt2_txt"), " ");
    EXPECT_EQ(text("scoreboardBowling_mc.scorePerOver1_txt"), "8");
    EXPECT_EQ(text("scoreboardBowling_mc.totalFours_txt"), "1");
    EXPECT_EQ(m.bowlers[1].mdns, 0);

    // The wicket card.
    EXPECT_TRUE(visible("out_mc"));
    EXPECT_EQ(text("out_mc.outBatsman1_txt"), kEleven[1]);
    EXPECT_EQ(text("out_mc.outbatsmans1totalscore_txt"), "6");
    EXPECT_EQ(text("out_mc.outBowler1_txt"), std::string("b ") + kBowlers[0]);
    EXPECT_EQ(text("out_mc.totalFours_txt"), "1");
    EXPECT_EQ(text("out_mc.totalscore_txt"), "8");
    EXPECT_EQ(text("out_mc.totalwickets_txt"), "1");
    EXPECT_EQ(text("out_mc.TMStext_txt"), "Rubbish. My Gran could ave done better");

    // The new batsman came in on strike and the over's end sent him to the other end.
    EXPECT_EQ(m.batsmanScoringEnd, kEleven[0]);
    EXPECT_EQ(m.batsmanNonScoringEnd, kEleven[2]);

    // Four seconds on, both scoreboards with the bowler's wicket, and a clear strip.
    EXPECT_FALSE(visible("scoreboardBowling_mc"));
    stage.advanceMs(4000);
    EXPECT_TRUE(visible("scoreboardBatting_mc"));
    EXPECT_TRUE(visible("scoreboardBowling_mc"));
    EXPECT_EQ(text("scoreboardBowling_mc.pos1Wickets_txt"), "1");
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(text(strip(k)), " ") << k;
    EXPECT_TRUE(visible("out_mc")) << "the card waits for a tap";
}

}  // namespace
