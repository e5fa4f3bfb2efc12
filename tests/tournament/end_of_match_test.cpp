// The end of a match, as the last ball's countdown calls it: the winner, the group fixture it
// fills, the scoreboards completed, the summary; the scoreboard pop-ups; the summary's tap.

#include <string>
#include <vector>

#include "ball/elements.h"
#include "tournament_fixture.h"

namespace tournamenttest {
namespace {

using core::OversSetting;
using stage::InputKind;

using EndOfMatch = Run;

// Checks what a finished match leaves behind: the winner text, the win flags, the fixture results
// with their group slots, the completed scoreboards and the summary's rankings. A test sets up a
// match with startMatch, or with chooseInMenu and confirmEleven when the game number or opponent
// has to change in between. It then ends the match through finish, or sets the counters itself and
// calls game.endOfGame(). The last tests work through the input handlers, opening and closing the
// scoreboards and following the summary's tap to the next screen. Expectations read the match
// state, the run state and the captions by their paths.
TEST_F(EndOfMatch, APassedTargetWinsForTheBattingSide) {
    startMatch(game, {.battingTeam = ENG, .knockOutOpponent = AUS});
    finish(true);
    EXPECT_EQ(text("matchsummary_mc.winner_txt"), "Batting Team Wins!");
    EXPECT_EQ(m.battingteamWins, 1);
    EXPECT_EQ(m.bowlingteamWins, 0);
}

TEST_F(EndOfMatch, LevelScoresGoToFewerWicketsAndThenToTheHigherConstant) {
    struct Case {
        int team, opponent;
        int wicketsLost, opponentWickets;
        bool userWins;
    };
    // The first two rows keep the teams and swap 6 and 8, so only the wickets can change the
    // winner; the next two have equal wickets, so only the constants can. The last row guards the
    // comparison's type: as text, "9" would sort after "10" and the result would turn round.
    const Case cases[] = {
        {ENG, AUS, 6, 8, true},  {ENG, AUS, 8, 6, false},
        {SRI, IND, 7, 7, true},   // 2.2 against 1.2
        {IND, WI, 7, 7, false},   // 1.2 against 1.9
        {ENG, AUS, 9, 10, true},  // nine is fewer than ten, as numbers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team) + " " + std::to_string(c.wicketsLost) + " down v " +
                     std::to_string(c.opponentWickets));
        startMatch(game, {.battingTeam = c.team,
                          .knockOutOpponent = c.opponent,
                          .targetWickets = c.opponentWickets});
        // The innings ran out of overs (or of wickets) with the scores level.
        m.totalScore = m.target;
        m.totalWickets = c.wicketsLost;
        m.endGame = 1;
        // The flag starts on the bowling side, so a row with userWins true passes only if
        // endOfGame settles the level scores itself and raises battingteamWins.
        m.bowlingteamWins = 1;
        game.endOfGame();
        EXPECT_EQ(text("matchsummary_mc.winner_txt"),
                  c.userWins ? "Batting Team Wins!" : "Bowling Team Wins!");
        EXPECT_EQ(m.battingteamWins, c.userWins ? 1 : 0);
        // The opponent is a knock-out one, so a tie decided for the user must also open the way to
        // the final, just as a passed target does.
        EXPECT_EQ(run.finalMadeBool, c.userWins) << "a semi-final";
    }
}

TEST_F(EndOfMatch, AKnockOutWinMarksTheNextStepAndRecordsNoFixture) {
    struct Case {
        int stageNumber;
        bool userWins;
        bool finalMade, finalWon;
    };
    // Stage 5 is the semi-final and 6 the final. A win at 5 sets finalMadeBool alone, a win at 6
    // sets finalWonBool alone, and a defeat sets neither.
    for (const Case& c : {Case{5, true, true, false}, Case{5, false, false, false},
                          Case{6, true, false, true}, Case{6, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.stageNumber) + (c.userWins ? " won" : " lost"));
        chooseInMenu(game, {.battingTeam = IND});
        // The stage and the opponent go in between the menu and the confirm, because the confirm
        // is what reads them to set the match up.
        run.gameNumber = c.stageNumber;
        run.iLeague2 = PAK;
        confirmEleven(game, {.battingTeam = IND});
        // Taken after the set-up and before the end of the match, so the comparisons below cover
        // just what the end of the match writes.
        const auto results = run.matchResult;
        const auto grid = run.group[2][2].winsMatch;
        finish(c.userWins);
        EXPECT_EQ(run.finalMadeBool, c.finalMade);
        EXPECT_EQ(run.finalWonBool, c.finalWon);
        EXPECT_EQ(text("matchsummary_mc.matchsummarystage_txt"),
                  c.stageNumber == 5 ? "Semi-Final" : "Final");
        // Group matches are numbered 13 to 32, twenty in all, and each team has four slots in its
        // grid, numbered from 1.
        for (int nn = 13; nn <= 32; ++nn) EXPECT_EQ(run.matchResult[nn], results[nn]) << nn;
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(run.group[2][2].winsMatch[s], grid[s]) << s;
    }
}

// One result has to reach three places: the fixture's text, the winner's slot and the loser's
// slot. Here both teams meet in their first game, so both use slot 1.
TEST_F(EndOfMatch, AGroupResultFillsTheFixtureAndTheGridOfBothTeams) {
    for (bool indiaWins : {false, true}) {
        SCOPED_TRACE(indiaWins ? "India win" : "India lose");
        // Game 1 is India's meeting with Pakistan, match 13; each pass goes back to it, so the
        // second outcome has to replace the first in the same slots.
        run.gameNumber = 1;
        startMatch(game, {.battingTeam = IND});
        ASSERT_EQ(run.iLeague2, PAK);
        finish(indiaWins);
        EXPECT_EQ(text("matchsummary_mc.matchsummarystage_txt"), "Group Stage");
        const std::string result = indiaWins ? "IND Wins" : "PAK Wins";
        EXPECT_EQ(run.matchResult[13], result);
        EXPECT_EQ(text("fixturesGroup2_mc.match13_txt"), result);
        const core::GroupPlace& india = run.group[2][2];
        const core::GroupPlace& pakistan = run.group[2][3];
        // A win is worth 3 points and a defeat none. All three values are checked for both teams,
        // so a win left over from the earlier pass, when India lost, would show up here as a
        // second entry in the slot.
        EXPECT_EQ(india.winsMatch[1], indiaWins ? 1 : 0);
        EXPECT_EQ(india.lostMatch[1], indiaWins ? 0 : 1);
        EXPECT_EQ(india.pointsMatch[1], indiaWins ? 3 : 0);
        EXPECT_EQ(pakistan.winsMatch[1], indiaWins ? 0 : 1);
        EXPECT_EQ(pakistan.lostMatch[1], indiaWins ? 1 : 0);
        EXPECT_EQ(pakistan.pointsMatch[1], indiaWins ? 0 : 3);
        EXPECT_FALSE(run.finalMadeBool || run.finalWonBool);
    }
    // Match 28 fills India's fourth slot and Australia's third.
    chooseInMenu(game, {.battingTeam = AUS});
    // Australia's third game is India's fourth. Winner and loser therefore use different slots, 3
    // and 4, and code that used the user's game number for both teams would fail here though it
    // passes above.
    run.gameNumber = 3;
    confirmEleven(game, {.battingTeam = AUS});
    ASSERT_EQ(run.iLeague2, IND);
    finish(true);
    EXPECT_EQ(run.matchResult[28], "AUS Wins");
    EXPECT_EQ(run.group[2][1].pointsMatch[3], 3);
    EXPECT_EQ(run.group[2][2].lostMatch[4], 1);
}

TEST_F(EndOfMatch, StrikeRatesAreWrittenToTwoDecimalsAndZeroWithoutABallFaced) {
    startMatch(game, {.knockOutOpponent = AUS});
    struct Case {
        int position, runs, balls;
        const char* shown;
    };
    // The rate is runs times 100 over balls: 2 off 3 is 66.666..., shown as 66.67, while 5 off 4
    // is shown as 125 with no trailing zeros. Position 6 has a run but no ball, where a plain
    // division would not give a finite number; the board shows 0.
    const Case cases[] = {{1, 2, 3, "66.67"}, {2, 1, 3, "33.33"},  {3, 5, 4, "125"},
                          {4, 1, 8, "12.5"},  {5, 0, 0, "0"},      {6, 1, 0, "0"},
                          {7, 0, 6, "0"},     {8, 150, 100, "150"}};
    for (const Case& c : cases) {
        m.batsmen[c.position].totalScore = c.runs;
        m.batsmen[c.position].totalBalls = c.balls;
    }
    finish(false);
    for (const Case& c : cases) {
        EXPECT_EQ(
            text("scoreboardBatting_mc.batsmans" + std::to_string(c.position) + "StrikeRate_txt"),
            c.shown)
            << c.runs << " off " << c.balls;
    }
}

TEST_F(EndOfMatch, TheSummaryGivesTheTotalsAndTheBestFourOfBothSides) {
    startMatch(game, {.battingTeam = ENG, .knockOutOpponent = AUS, .targetWickets = 6});
    m.totalScore = 97;
    m.totalWickets = 7;
    m.totalOver = 17;
    m.totalBalls = 4;
    // Positions count from 1, so the order is 45 (position 2), 30 (4), 12 (1) and 4 (9). The two
    // batsmen on 3 fall just outside the best four.
    const int runs[] = {12, 45, 0, 30, 3, 3, 0, 0, 4, 0, 0};
    for (int p = 1; p <= 11; ++p) m.batsmen[p].totalScore = runs[p - 1];
    // Slots 1 and 6 both have one wicket. The lower slot is expected first, so the ranking must
    // keep slot order among equals: 3, 5, 1, 6.
    const int wickets[] = {1, 0, 3, 0, 2, 1};
    for (int k = 1; k <= 6; ++k) m.bowlers[k].wickets = wickets[k - 1];
    m.endGame = 1;
    m.bowlingteamWins = 1;
    // Called directly with the end flags raised by hand, so the summary works from exactly the
    // totals set above.
    game.endOfGame();

    EXPECT_TRUE(shown("matchsummary_mc"));
    EXPECT_TRUE(shown("scoreboardBatting_mc"));
    EXPECT_TRUE(shown("scoreboardBowling_mc"));
    EXPECT_EQ(text("matchsummary_mc.winner_txt"), "Bowling Team Wins!");
    EXPECT_EQ(text("matchsummary_mc.scoreboardtotalscore_txt"), "97");
    EXPECT_EQ(text("matchsummary_mc.totalwickets_txt"), "7");
    EXPECT_TRUE(shown("matchsummary_mc.totalwickets_txt"));
    EXPECT_EQ(text("matchsummary_mc.over_txt"), "17");
    EXPECT_EQ(text("matchsummary_mc.totalballs_txt"), "4");
    EXPECT_EQ(text("matchsummary_mc.target_txt"), std::to_string(m.target));
    // Hidden even though the opposition lost only 6, a number the batting scoreboard would show.
    EXPECT_FALSE(shown("matchsummary_mc.targetWickets_txt"));

    const std::vector<std::pair<std::string, std::string>> batsmen{{run.squadArray[2], "45"},
                                                                   {run.squadArray[4], "30"},
                                                                   {run.squadArray[1], "12"},
                                                                   {run.squadArray[9], "4"}};
    const std::vector<std::pair<std::string, std::string>> bowlers{{run.bowlerTeam[AUS][3], "3"},
                                                                   {run.bowlerTeam[AUS][5], "2"},
                                                                   {run.bowlerTeam[AUS][1], "1"},
                                                                   {run.bowlerTeam[AUS][6], "1"}};
    for (int r = 1; r <= 4; ++r) {
        const std::string at = "matchsummary_mc.pos" + std::to_string(r);
        // The captions count from 1 and the vectors from 0, hence r - 1.
        EXPECT_EQ(text(at + "Batsman_txt"), batsmen[static_cast<std::size_t>(r - 1)].first) << r;
        EXPECT_EQ(text(at + "Runs_txt"), batsmen[static_cast<std::size_t>(r - 1)].second) << r;
        EXPECT_EQ(text(at + "Bowler_txt"), bowlers[static_cast<std::size_t>(r - 1)].first) << r;
        EXPECT_EQ(text(at + "Wickets_txt"), bowlers[static_cast<std::size_t>(r - 1)].second) << r;
    }
    // Unlike the summary's ranking, the bowling board stays in slot order, so it reads 1, 0, 3, 0,
    // 2, 1.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(text("scoreboardBowling_mc.pos" + std::to_string(k) + "Wickets_txt"),
                  std::to_string(wickets[k - 1]));
    }

    // The match screen's own running totals and the prompt go; the weather is over.
    for (const char* p :
         {"PressToPlay_txt", "batsmanstotalscore_txt", "over_txt", "scoreBox_mc.totalscore_txt",
          "scoreBox_mc.totalwickets_txt", "scoreBox_mc.target_txt", "intro_mc.sunny_mc",
          "intro_mc.sunnyspells_mc", "intro_mc.overcast_mc"}) {
        EXPECT_FALSE(shown(p)) << p;
    }
    // The cleared weather is a single space and not an empty string; a comparison with an empty
    // string would not recognise it.
    EXPECT_EQ(m.weather, " ");
    EXPECT_TRUE(bound("matchsummary_mc", InputKind::Tap, "nextScreen"));
}

TEST_F(EndOfMatch, AnAllOutSummaryGivesTheTotalAloneAndTheQuietestBowlersStillShow) {
    startMatch(game, {.knockOutOpponent = AUS});
    m.totalScore = 61;
    // With ten wickets down the total stands alone, so the number of wickets and its hyphen must
    // both go; hiding one would leave half a score.
    m.totalWickets = 10;
    m.batsmen[3].totalScore = 61;
    m.endGame = 1;
    m.bowlingteamWins = 1;
    game.endOfGame();
    EXPECT_EQ(text("matchsummary_mc.scoreboardtotalscore_txt"), "61");
    EXPECT_FALSE(shown("matchsummary_mc.totalwickets_txt"));
    EXPECT_FALSE(shown("matchsummary_mc.totalwicketsHyphen_txt"));
    EXPECT_EQ(text("matchsummary_mc.pos1Runs_txt"), "61");
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(text("matchsummary_mc.pos" + std::to_string(r) + "Runs_txt"), "0");
    // All six bowlers have no wickets, so slots 1 to 4 fill the places in order. A ranking that
    // accepted only counts above zero would leave these names unfilled.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(text("matchsummary_mc.pos" + std::to_string(r) + "Wickets_txt"), "0");
        EXPECT_EQ(text("matchsummary_mc.pos" + std::to_string(r) + "Bowler_txt"),
                  run.bowlerTeam[AUS][r]);
    }
}

// --- the scoreboard pop-ups -----------------------------------------------------------------

TEST_F(EndOfMatch, TheScorecardButtonOpensEitherScoreboardAndATapClosesIt) {
    startMatch(game, {.knockOutOpponent = AUS});
    // The scorecard clip answers a tap and only brings up two buttons; these answer a release, and
    // the board opened by one of them closes on a tap.
    tap("scorecard_mc");
    EXPECT_TRUE(shown("scorecard_mc.scorecardBatting_btn"));
    EXPECT_TRUE(shown("scorecard_mc.scorecardBowling_btn"));
    release("scorecard_mc.scorecardBatting_btn");
    EXPECT_TRUE(shown("scoreboardBatting_mc"));
    tap("scoreboardBatting_mc");
    EXPECT_FALSE(shown("scoreboardBatting_mc"));
    // Closing a board also puts both buttons away, which is why the scorecard has to be tapped
    // again before the bowling board can be opened.
    EXPECT_FALSE(shown("scorecard_mc.scorecardBatting_btn"));
    EXPECT_FALSE(shown("scorecard_mc.scorecardBowling_btn"));

    // The bowling board brings its wickets up to date as it opens.
    m.bowlers[2].wickets = 3;
    tap("scorecard_mc");
    release("scorecard_mc.scorecardBowling_btn");
    EXPECT_TRUE(shown("scoreboardBowling_mc"));
    EXPECT_EQ(text("scoreboardBowling_mc.pos2Wickets_txt"), "3");
    tap("scoreboardBowling_mc");
    EXPECT_FALSE(shown("scoreboardBowling_mc"));
    EXPECT_FALSE(shown("scorecard_mc.scorecardBowling_btn"));
}

// --- the summary's tap ------------------------------------------------------------------------

TEST_F(EndOfMatch, TheSummarysTapLeadsToTheTableAfterAGroupMatchAndOnAfterAKnockOut) {
    startMatch(game, {.battingTeam = ENG});
    finish(true);
    tap("matchsummary_mc");
    // The first tap swaps the summary for the table without leaving the match screen; it takes the
    // second tap, on the table, to move on to the squad screen and game 2.
    EXPECT_EQ(stage.currentScreen(), core::MatchScreen);
    EXPECT_FALSE(shown("matchsummary_mc"));
    // The handler goes with the panel, and so does the hit window's frame callback, so neither can
    // act while the table is up.
    EXPECT_FALSE(bound("matchsummary_mc", InputKind::Tap, "nextScreen"));
    EXPECT_FALSE(stage.isFrameCallbackOn(ballcycle::kHitWindowKey));
    EXPECT_TRUE(shown("table_mc"));
    EXPECT_TRUE(bound("table_mc", InputKind::Tap, "hideTable"));
    tap("table_mc");
    EXPECT_EQ(stage.currentScreen(), core::SquadScreen);
    EXPECT_EQ(run.gameNumber, 2);

    chooseInMenu(game, {.battingTeam = ENG});
    run.gameNumber = 5;
    run.iLeague2 = AUS;
    confirmEleven(game, {.battingTeam = ENG});
    finish(true);
    tap("matchsummary_mc");
    // Confirming the eleven empties the table rows, so the group match above has left nothing
    // here; rows now could only come from the knock-out itself.
    EXPECT_TRUE(run.records.empty()) << "no table after a knock-out";
    EXPECT_EQ(stage.currentScreen(), core::SquadScreen) << "on to the final";
    EXPECT_EQ(run.gameNumber, 6);
}

}  // namespace
}  // namespace tournamenttest
