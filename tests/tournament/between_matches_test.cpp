// The step between matches, the semi-final draw, the pass and end screens, and play again.

#include <string>
#include <vector>

#include "tournament_fixture.h"

namespace tournamenttest {
namespace {

using stage::InputKind;

using BetweenMatches = Run;

// A finished group stage, the tables sorted as the group tables leave them.
void groupsFinished(core::RunState& run) {
    // Rows are listed best first, since the semi-final pairing is expected to take the first two
    // of each table. Points come to three per win, and level teams are split by the fifth value:
    // Sri Lanka and England both have 9, and 2.2 beats 0.7.
    run.records = {{"Sri Lanka", 4, 3, 1, 2.2, 9},
                   {"England", 4, 3, 1, 0.7, 9},
                   {"South Africa", 4, 2, 2, 0.9, 6},
                   {"New Zealand", 4, 1, 3, 0.6, 3},
                   {"Netherlands", 4, 1, 3, 0.4, 3}};
    run.records2 = {{"India", 4, 4, 0, 1.2, 12},
                    {"West Indies", 4, 2, 2, 1.9, 6},
                    {"Australia", 4, 2, 2, 0.8, 6},
                    {"Pakistan", 4, 1, 3, 0.5, 3},
                    {"Bangladesh", 4, 1, 3, 0.3, 3}};
}

// Runs the step once per row on the same run, so every flag the step reads is set again for each
// row. Nothing is queued for the random draw, so the qualified row checks only the user's own
// opponent, not who reaches the final.
TEST_F(BetweenMatches, LeadsToTheNextMatchOrToTheEndByTheStageAndTheLastResult) {
    // The first four fields are the state before the step; the last two are the game number and
    // screen expected after it.
    struct Case {
        int game;
        bool playoff, finalMade, finalWon;
        int gameAfter;
        core::ScreenNumber next;
    };
    // Games 1 to 3 move on whatever the result, while 4, 5 and 6 depend on a flag. A run that ends
    // early keeps its game number (4 stays 4), but a won final still moves from 6 to 7.
    const Case cases[] = {
        {1, false, false, false, 2, core::SquadScreen},
        {2, false, false, false, 3, core::SquadScreen},
        {3, false, false, false, 4, core::SquadScreen},
        {4, true, false, false, 5, core::SquadScreen},
        {4, false, false, false, 4, core::EndScreen},
        {5, false, true, false, 6, core::SquadScreen},
        {5, false, false, false, 5, core::EndScreen},
        {6, false, false, true, 7, core::EndScreen},
        {6, false, false, false, 6, core::EndScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + (c.playoff ? " qualified" : "") +
                     (c.finalMade ? " semi won" : "") + (c.finalWon ? " final won" : ""));
        groupsFinished(run);
        m.battingteam1 = "England";
        run.finalOpponent = "West Indies";
        // South Africa is neither semi-final nor final opponent here, so an untouched value can be
        // told from a newly set one.
        run.iLeague2 = SA;
        run.gameNumber = c.game;
        run.playoffBool = c.playoff;
        run.finalMadeBool = c.finalMade;
        run.finalWonBool = c.finalWon;
        stage.gotoScreen(core::BetweenMatchesScreen);
        EXPECT_EQ(run.gameNumber, c.gameAfter);
        EXPECT_EQ(stage.currentScreen(), c.next);
        // The qualified flag is used up by the step; were it left set, it would still be there at
        // the next one.
        EXPECT_FALSE(run.playoffBool);
        // England, second in group 1, meets India, first in group 2, in the semi-final. After a
        // won semi-final the opponent is taken from finalOpponent, West Indies; in the other rows
        // it stays as it was.
        const int opponent = c.playoff ? IND : c.finalMade ? WI : SA;
        EXPECT_EQ(run.iLeague2, opponent);
        if (c.next == core::EndScreen) {
            EXPECT_EQ(shown("victory_mc"), c.finalWon);
        }
    }
}

// Each row makes a different qualifier the user's team and fixes the single draw, which decides
// the semi-final the user does not play.
TEST_F(BetweenMatches, TheSemiFinalDrawPairsWinnersWithRunnersUpAndDrawsTheOtherSemiFinal) {
    struct Case {
        const char* user;
        double draw;
        const char* opponent;
        const char* finalOpponent;
        bool firstSemiDrawn;
    };
    // Group 1: Sri Lanka, England; group 2: India, West Indies. The first semi-final is
    // [Sri Lanka, West Indies, Sri Lanka], the second [India, England, India].
    const Case cases[] = {
        {"Sri Lanka", 0.1, "West Indies", "India", false},
        {"Sri Lanka", 0.5, "West Indies", "England", false},
        {"West Indies", 0.9, "Sri Lanka", "India", false},
        {"India", 0.5, "England", "West Indies", true},
        {"India", 0.1, "England", "Sri Lanka", true},
        {"England", 0.7, "India", "Sri Lanka", true},
        {"England", 0.4, "India", "West Indies", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " with draw " + std::to_string(c.draw));
        groupsFinished(run);
        m.battingteam1 = c.user;
        run.gameNumber = 4;
        run.playoffBool = true;
        // Both results are cleared because the run is reused: the user's own semi-final is
        // expected to stay empty, and an earlier row may have filled it.
        run.matchResultSemi1 = run.matchResultSemi2 = "";
        // The expected winners fit a draw that picks one of three equal slots. For England, 0.7 *
        // 3 = 2.1 gives slot 2, Sri Lanka, and 0.4 * 3 = 1.2 gives slot 1, West Indies. The group
        // winner holds two slots, so it goes through twice as often.
        stage.random().queue({c.draw});
        const auto before = stage.random().draws();
        stage.gotoScreen(core::BetweenMatchesScreen);
        EXPECT_EQ(stage.random().draws() - before, 1u) << "only the other semi-final is drawn";
        // Entries count from 1: the two group winners come first, then the two runners-up, group 1
        // before group 2 in each pair.
        EXPECT_EQ(run.semi[1], "Sri Lanka");
        EXPECT_EQ(run.semi[2], "India");
        EXPECT_EQ(run.semi[3], "England");
        EXPECT_EQ(run.semi[4], "West Indies");
        EXPECT_EQ(run.matchResultSemi1Array,
                  (std::vector<std::string>{"Sri Lanka", "West Indies", "Sri Lanka"}));
        EXPECT_EQ(run.matchResultSemi2Array,
                  (std::vector<std::string>{"India", "England", "India"}));
        EXPECT_EQ(run.iLeague2, *tournament::teamIndexOf(c.opponent));
        EXPECT_EQ(run.finalOpponent, c.finalOpponent);
        EXPECT_EQ(c.firstSemiDrawn ? run.matchResultSemi1 : run.matchResultSemi2, c.finalOpponent);
        EXPECT_EQ(c.firstSemiDrawn ? run.matchResultSemi2 : run.matchResultSemi1, "");
        EXPECT_EQ(run.gameNumber, 5);
        EXPECT_FALSE(run.playoffBool);
        EXPECT_EQ(stage.currentScreen(), core::SquadScreen);
    }
}

// Plays on from the draw through both knockout matches, to show that the finalist drawn before the
// semi-final is still the opponent two matches later.
TEST_F(BetweenMatches, TheFinalIsPlayedAgainstTheWinnerDrawnWithTheSemiFinals) {
    groupsFinished(run);
    run.iLeague1 = ENG;
    m.battingteam1 = "England";  // second in group 1: against India
    run.gameNumber = 4;
    run.playoffBool = true;
    stage.random().queue({0.9});  // Sri Lanka win the first semi-final
    stage.gotoScreen(core::BetweenMatchesScreen);
    // Stops here if the pairing is wrong, since the later steps would then play a different match.
    ASSERT_EQ(run.iLeague2, IND);
    confirmEleven(game, {.battingTeam = ENG});
    EXPECT_EQ(m.bowlingteam2, "India");
    EXPECT_EQ(text("intro_mc.introstage_txt"), "Semi-Final");
    finish(true);
    // Leaving the summary runs the step between matches, which takes the game from 5 to 6 and
    // brings in the drawn finalist.
    tap("matchsummary_mc");
    ASSERT_EQ(run.gameNumber, 6);
    EXPECT_EQ(run.iLeague2, SRI);
    confirmEleven(game, {.battingTeam = ENG});
    EXPECT_EQ(m.bowlingteam2, "Sri Lanka");
    EXPECT_EQ(text("intro_mc.introstage_txt"), "Final");
    finish(true);
    tap("matchsummary_mc");
    EXPECT_EQ(run.gameNumber, 7);
    ASSERT_EQ(stage.currentScreen(), core::EndScreen);
    EXPECT_TRUE(shown("victory_mc"));
    EXPECT_EQ(text("victory_mc.victory_txt"), "Ardentia 2014 Winners");
    EXPECT_EQ(text("victory_mc.victory1_txt"), "England");
}

TEST_F(BetweenMatches, TheEndScreenOffersPlayAgainWithTheBannerOnlyAfterAWonFinal) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "out");
        m.battingteam1 = "India";
        run.finalWonBool = won;
        stage.gotoScreen(core::PassScreen);  // the pass screen leads straight on
        ASSERT_EQ(stage.currentScreen(), core::EndScreen);
        EXPECT_TRUE(shown("resetscreen_mc"));
        EXPECT_TRUE(
            bound("resetscreen_mc.reset_btn", InputKind::Tap, core::GameController::kPlayAgainKey));
        EXPECT_EQ(shown("victory_mc"), won);
        if (won) {
            EXPECT_EQ(text("victory_mc.victory1_txt"), "India");
        }

        // Values a finished run could hold, both different from the 1 and 0 expected after the
        // reset, so the checks below cannot pass by chance.
        run.gameNumber = won ? 7 : 4;
        run.iLeague2 = BAN;
        tap("resetscreen_mc.reset_btn");
        EXPECT_EQ(stage.currentScreen(), core::IntroScreen);
        EXPECT_EQ(run.gameNumber, 1);
        EXPECT_EQ(run.iLeague2, 0);
        EXPECT_FALSE(run.finalWonBool);
    }
}

TEST_F(BetweenMatches, PlayAgainStartsAFreshTournamentWithFreshResults) {
    // England's first tournament: its first match won, then out after the group.
    startMatch(game, {.battingTeam = ENG});
    finish(true);
    ASSERT_EQ(run.matchResult[15], "ENG Wins");
    // Jumps to the end of the group stage without playing the other matches; with no qualified
    // flag set, the step leads to the end screen.
    run.gameNumber = 4;
    stage.gotoScreen(core::BetweenMatchesScreen);
    ASSERT_EQ(stage.currentScreen(), core::EndScreen);
    tap("resetscreen_mc.reset_btn");

    // New Zealand's: every match but its own is drawn afresh, England's among them.
    startMatch(game, {.battingTeam = NZ,
                      .fixtureWinner = [](const tournament::Fixture& f) { return f.second; }});
    EXPECT_EQ(run.gameNumber, 1);
    EXPECT_EQ(run.iLeague2, ENG);
    // England's other group matches, which belonged to the user in the first tournament. Since
    // fixtureWinner always picks the second team, each expected text is known in advance.
    for (int nn : {22, 26, 29}) {
        const tournament::Fixture& f = tournament::fixture(nn);
        EXPECT_EQ(run.matchResult[nn], tournament::resultText(f.second)) << nn;
    }
    // Its own first match still holds the old result, unseen until it is played.
    EXPECT_EQ(run.matchResult[15], "ENG Wins");
    EXPECT_FALSE(shown("fixturesGroup1_mc.match15_txt"));
    // New Zealand's win in the same fixture replaces the old text, and the fixture list shows it
    // once the next match is reached.
    finish(true);
    leaveMatch();
    confirmEleven(game, {.battingTeam = NZ});
    EXPECT_TRUE(shown("fixturesGroup1_mc.match15_txt"));
    EXPECT_EQ(text("fixturesGroup1_mc.match15_txt"), "NZ Wins") << "this tournament's own result";
    EXPECT_EQ(run.iLeague2, SA);
}

}  // namespace
}  // namespace tournamenttest
