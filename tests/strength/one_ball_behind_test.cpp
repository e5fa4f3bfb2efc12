// The totals of a ball are formed before the confidences are brought up to date and before the
// bowler of the over is chosen, so they run one ball behind. The pre-ball set-up is not built
// here; a stand-in makes its calls in its order.

#include <gtest/gtest.h>

#include <string>

#include "match_fixture.h"

namespace {

using core::Level3;
using core::RatingLevel;

struct OneBallBehind : strengthtest::Match {
    // The strength work of the pre-ball set-up in its order: totals, then confidences, then the
    // bowler of the over from the fixed bowling order.
    void preBall() {
        game.workOutNumber();
        game.workOutBowlerRatings();
        game.workOutBatsmanRatings();
        game.workOutConfidence();
        game.workOutBowlerConfidence();
        static constexpr int kBowlingOrder[20] = {1, 2, 1, 2, 3, 4, 3, 5, 4, 5,
                                                  6, 3, 4, 5, 4, 3, 2, 1, 2, 1};
        if (game.match.totalOver >= 0 && game.match.totalOver < 20) {
            game.run.currentBowlerCon = "bowler" + std::to_string(kBowlingOrder[game.match.totalOver]);
        }
    }

    OneBallBehind() {
        nameTheEleven();
        game.match.batsmanScoringEnd = "Player 1";
    }
};

TEST_F(OneBallBehind, ABatsmanMovedIntoANewBandIsTotalledWithHisOldLevelForOneBall) {
    core::Batsman& striker = game.match.batsmen[1];
    striker.rating = RatingLevel::Medium;
    striker.form = Level3::Low;
    striker.totalScore = 28;
    game.workOutConfidence();  // as the previous ball left him: Medium at 28 runs

    preBall();
    EXPECT_EQ(game.match.battingRatingsScoreTotal, 2 + 1);

    striker.totalScore = 29;  // a single takes him into the High band
    preBall();
    EXPECT_EQ(striker.confidence, Level3::High) << "his light already shows the new level";
    EXPECT_EQ(game.match.battingRatingsScoreTotal, 2 + 1) << "the total still counts the old one";
    EXPECT_EQ(text("batcontest_txt"), "1");

    preBall();
    EXPECT_EQ(game.match.battingRatingsScoreTotal, 2 + 2);
}

TEST_F(OneBallBehind, TheFirstDeliveryOfAnOverIsTotalledWithTheBowlerOfTheOverBefore) {
    core::Bowler& first = game.match.bowlers[1];
    first.rating = RatingLevel::High;
    first.form = Level3::High;
    core::Bowler& second = game.match.bowlers[2];
    second.rating = RatingLevel::Medium;
    second.form = Level3::Low;
    game.match.weatherEffectBowling = 1;

    // The first ball of the run: no bowler before it.
    preBall();
    EXPECT_EQ(game.match.bowlingRatingsScoreTotal, 1);
    EXPECT_EQ(text("bowratingtest_txt"), "0");
    EXPECT_EQ(game.run.currentBowlerCon, "bowler1") << "the ball itself is bowled by slot 1";

    preBall();  // the second ball of over 1
    EXPECT_EQ(game.match.bowlingRatingsScoreTotal, 4 + 2 + 2 + 1);

    // Slot 1 closes the over after conceding 8: economy 8 over one completed over.
    first.totalOver = 1;
    first.economy = 8;
    game.match.totalOver = 1;

    preBall();  // first ball of over 2: still slot 1, with the confidence he had
    EXPECT_EQ(game.match.bowlingRatingsScoreTotal, 4 + 2 + 2 + 1);
    EXPECT_EQ(first.confidence, Level3::Low);
    EXPECT_EQ(game.run.currentBowlerCon, "bowler2");

    preBall();  // second ball of over 2: slot 2's own points
    EXPECT_EQ(game.match.bowlingRatingsScoreTotal, 2 + 2 + 0 + 1);
}

TEST_F(OneBallBehind, TheFirstBallOfANewMatchIsTotalledWithTheLevelFromTheLastMatchsRuns) {
    core::Batsman& opener = game.match.batsmen[1];
    opener.rating = RatingLevel::LowMedium;
    opener.form = Level3::Low;
    opener.totalScore = 35;  // his runs in the match before

    // The match set-up's order: bowler confidences from economies set to 0, batsman
    // confidences, and only then the new match's runs.
    for (core::Bowler& b : game.match.bowlers) b.economy = 0;
    game.workOutBowlerConfidence();
    game.workOutConfidence();
    opener.totalScore = 0;

    preBall();
    EXPECT_EQ(game.match.battingRatingsScoreTotal, 1 + 2) << "totalled with High";
    EXPECT_EQ(opener.confidence, Level3::Low) << "while his light shows Low";
    for (const core::Bowler& b : game.match.bowlers) EXPECT_EQ(b.confidence, Level3::High);
}

}  // namespace
