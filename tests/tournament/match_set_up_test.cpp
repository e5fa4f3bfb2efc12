// The match set-up as the confirm on the squad screen runs it: its draws in their order, the
// conditions and target, the fixtures and the group opponent, the captions, the resets and what
// the first ball reads.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ball/elements.h"
#include "tournament_fixture.h"

namespace tournamenttest {
namespace {

using core::Level3;
using core::OversSetting;
using core::Weather;
using stage::InputKind;

// Checks how the confirm on the squad screen turns the menu choices and the run state into a match
// ready for its first ball. Most tests use startMatch, or chooseInMenu and confirmEleven with the
// game number or opponent set in between, since the confirm reads both. Two tests queue their own
// random draws and tap the button themselves. Because the run state outlives a match, several
// tests set up two matches in a row and compare what is kept with what is cleared. The helper here
// builds the path of a fixture's result caption, such as fixturesGroup2_mc.match13_txt.
std::string resultPath(const tournament::Fixture& f) {
    return "fixturesGroup" + std::to_string(tournament::panelOf(f)) + "_mc.match" +
           std::to_string(f.number) + "_txt";
}

using MatchSetUp = Run;

// --- the draws ------------------------------------------------------------------------------

TEST_F(MatchSetUp, AFirstGroupMatchDrawsResultsFormsWeatherTargetAndWicketsInThatOrder) {
    chooseInMenu(game, {.battingTeam = ENG});
    // The values are used strictly in the order they are queued, so this list is itself the
    // expected order of the draws; moving a block would hand its numbers to another step of the
    // set-up.
    std::vector<double> draws;
    std::vector<int> drawnMatches;
    int i = 0;
    for (const tournament::Fixture& f : tournament::kFixtures) {
        // The user's own four matches are to be played and take no draw, which leaves 16 of the 20
        // group fixtures.
        if (tournament::plays(f, ENG)) continue;
        // A draw below one half gives the match to the first team and one above it to the second,
        // so 0.25 and 0.75 by turns make the winners alternate.
        draws.push_back(i++ % 2 == 0 ? 0.25 : 0.75);  // first team, second team, ...
        drawnMatches.push_back(f.number);
    }
    ASSERT_EQ(drawnMatches.size(), 16u);
    // The six bowlers, slot 1 first: each from its own list.
    const std::vector<std::size_t> bowlerPicks{2, 1, 2, 0, 1, 0};
    for (std::size_t k = 0; k < 6; ++k) {
        // drawOf turns an index and a list length into a draw that picks that entry. Each bowling
        // slot has a form list of its own length, so the length must come from the same slot as
        // the pick.
        draws.push_back(drawOf(bowlerPicks[k], tournament::kBowlerFormLists[k].length));
    }
    // The eleven, position 1 first: Low, Medium, High, Low, ...
    for (std::size_t p = 0; p < 11; ++p) draws.push_back(drawOf(p % 3, 3));
    draws.push_back(drawOf(4, 6));    // "Sunny Spells to Very Overcast"
    draws.push_back(drawOf(29, 30));  // its last total over twenty overs, 149
    // The wickets come last and are picked from 55 entries, the last of which is ten.
    draws.push_back(drawOf(54, 55));  // ten wickets
    stage.random().queue(draws);
    const auto before = stage.random().draws();
    tap("chosenButton_btn");

    ASSERT_EQ(stage.currentScreen(), core::MatchScreen);
    // 16 results, 6 bowlers, 11 batsmen, then weather, target and wickets: 16 + 6 + 11 + 3 = 36.
    // An extra draw anywhere would shift all the later ones.
    EXPECT_EQ(stage.random().draws() - before, 36u) << "and not one more";
    for (std::size_t n = 0; n < drawnMatches.size(); ++n) {
        const tournament::Fixture& f = tournament::fixture(drawnMatches[n]);
        // drawnMatches was filled in step with the draws, so an even n had 0.25 and belongs to the
        // first team.
        EXPECT_EQ(run.matchResult[f.number],
                  tournament::resultText(n % 2 == 0 ? f.first : f.second))
            << f.number;
    }
    // England's own matches have no result until they are played.
    for (int mine : {15, 22, 26, 29}) EXPECT_EQ(run.matchResult[mine], "") << mine;
    for (int k = 1; k <= 6; ++k) {
        const auto list = tournament::kBowlerFormLists[static_cast<std::size_t>(k - 1)].list();
        EXPECT_EQ(m.bowlers[k].form, list[bowlerPicks[static_cast<std::size_t>(k - 1)]]) << k;
    }
    for (int p = 1; p <= 11; ++p) {
        // The forms were queued as p % 3 counted from 0, while positions count from 1, hence p -
        // 1: position 1 is Low, 2 Medium, 3 High and 4 Low again.
        EXPECT_EQ(m.batsmen[p].form, static_cast<Level3>((p - 1) % 3)) << p;
    }
    EXPECT_EQ(m.weather, "Sunny Spells to Very Overcast");
    EXPECT_EQ(m.target, 149);
    EXPECT_EQ(m.targetWickets, 10);
    EXPECT_EQ(m.weatherEffectBowling, 1);
    EXPECT_EQ(m.weatherEffectBatting, 0);
}

TEST_F(MatchSetUp, LaterMatchesDrawNoResultsAndKeepThoseOfTheFirst) {
    // Giving each drawn fixture to its second team makes a pattern that the later set-ups must
    // leave as it is.
    startMatch(game, {.battingTeam = ENG,
                      .fixtureWinner = [](const tournament::Fixture& f) { return f.second; }});
    const auto results = run.matchResult;
    // Games 5 and 6 are the knock-outs; they too must leave the group results alone.
    for (int g : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(g);
        chooseInMenu(game, {.battingTeam = ENG});
        run.gameNumber = g;
        // Twenty is the first match's 36 less the 16 results, so a set-up that drew results again
        // would use more numbers than were queued for it.
        confirmEleven(game, {.battingTeam = ENG});  // throws unless exactly twenty numbers go
        for (int nn = 13; nn <= 32; ++nn) EXPECT_EQ(run.matchResult[nn], results[nn]) << nn;
    }
}

// --- the conditions ---------------------------------------------------------------------------

TEST_F(MatchSetUp, TheTargetIsTheDrawnTotalLessTheDifficultysCutAtBothEndsOfEveryList) {
    struct Difficulty {
        int index;
        core::GameSpeed speed;
    };
    // The cut depends on the index and on whether the speed is Classic, so index 0 appears with
    // and without Classic.
    const Difficulty difficulties[] = {{0, core::GameSpeed::Medium},
                                       {0, core::GameSpeed::Classic},
                                       {1, core::GameSpeed::Classic},
                                       {2, core::GameSpeed::Slow},
                                       {3, core::GameSpeed::Fast}};
    // Three lengths, six weathers, five difficulties and two ends of the list make 180 set-ups,
    // all on one stage, so a target left from the set-up before would also be noticed.
    for (OversSetting overs : {OversSetting::Five, OversSetting::Ten, OversSetting::Twenty}) {
        for (int w = 0; w < 6; ++w) {
            const auto weather = static_cast<Weather>(w);
            const std::vector<int> list = tournament::targetList(weather, overs);
            for (const Difficulty& d : difficulties) {
                const int cut =
                    tournament::difficultyCut(d.index, d.speed == core::GameSpeed::Classic, overs);
                for (bool top : {false, true}) {
                    SCOPED_TRACE(std::string(core::kOversSetting(overs)) + ", " +
                                 std::string(core::kWeather(weather)) + ", difficulty " +
                                 std::to_string(d.index) + " at " +
                                 std::string(core::kGameSpeed(d.speed)) +
                                 (top ? ", top" : ", bottom"));
                    const MatchChoice choice{.overs = overs,
                                             .speed = d.speed,
                                             .difficulty = d.index,
                                             .weather = weather};
                    chooseInMenu(game, choice);
                    std::vector<double> draws = setUpDraws(game, choice);
                    // The target is the last draw but one, with the wickets after it. 0.0 picks
                    // the first entry of the list and 0.999999 the last; a draw has to stay below
                    // 1 to fall inside the list.
                    draws[draws.size() - 2] = top ? 0.999999 : 0.0;
                    stage.random().queue(draws);
                    // The button is tapped here and not through confirmEleven, because the draws
                    // queued above have been altered by hand.
                    tap("chosenButton_btn");
                    ASSERT_EQ(stage.currentScreen(), core::MatchScreen);
                    // The cut comes off after the draw, so the target may lie below the lowest
                    // total in the list.
                    const int want = (top ? list.back() : list.front()) - cut;
                    EXPECT_EQ(m.target, want);
                    EXPECT_EQ(text("scoreBox_mc.target_txt"), std::to_string(want));
                    EXPECT_EQ(text("scoreboardBatting_mc.target_txt"), std::to_string(want));
                }
            }
        }
    }
}

TEST_F(MatchSetUp, TheInningsLengthGivesTheBallsToChaseAndTheRequiredRate) {
    struct Case {
        OversSetting overs;
        Weather weather;
        int target;
        int balls;
        const char* requiredRate;
    };
    // The rate is the target over the overs, to one decimal: 155 / 20 = 7.75 is shown as 7.8, and
    // 160 / 20 as 8 without a decimal. It uses the target itself and not the runs needed to win,
    // since 106 / 10 would give 10.6 where 10.5 is expected.
    const Case cases[] = {
        {OversSetting::Twenty, Weather::SunnySpells, 155, 120, "7.8"},
        {OversSetting::Twenty, Weather::SunnySpells, 160, 120, "8"},
        {OversSetting::Ten, Weather::Sunny, 105, 60, "10.5"},
        {OversSetting::Five, Weather::VeryOvercast, 22, 30, "4.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        startMatch(game, {.overs = c.overs, .weather = c.weather, .target = c.target});
        EXPECT_EQ(m.ballsToChase, c.balls);
        EXPECT_EQ(text("scoreboardBatting_mc.requiredrr_txt"), c.requiredRate);
        // The caption asks for one run more than the target, because reaching it only levels the
        // scores: a target of 155 in twenty overs reads 156 off 120 balls.
        EXPECT_EQ(text("scoreBox_mc.runstoget_txt"), "England require " +
                                                         std::to_string(c.target + 1) + " off " +
                                                         std::to_string(c.balls) + " balls");
    }
}

TEST_F(MatchSetUp, AnAllOutTotalShowsWithoutWicketsUntilAMatchWithFewer) {
    startMatch(game, {.targetWickets = 10});
    EXPECT_FALSE(shown("scoreboardBatting_mc.targetWickets_txt"));
    EXPECT_FALSE(shown("scoreboardBatting_mc.targetWicketsHyphen_txt"));
    // The order matters: coming after a ten-wicket match, this one has to bring back the two
    // captions that the earlier set-up hid.
    startMatch(game, {.targetWickets = 9});
    EXPECT_TRUE(shown("scoreboardBatting_mc.targetWickets_txt"));
    EXPECT_TRUE(shown("scoreboardBatting_mc.targetWicketsHyphen_txt"));
    EXPECT_EQ(text("scoreboardBatting_mc.targetWickets_txt"), "9");
    // The summary never gives the opposition's wickets.
    EXPECT_FALSE(shown("matchsummary_mc.targetWickets_txt"));
    EXPECT_FALSE(shown("matchsummary_mc.targetWicketsHyphen_txt"));
}

TEST_F(MatchSetUp, TheVenueCaptionCarriesThisMatchsWeather) {
    startMatch(game, {.battingTeam = ENG, .weather = Weather::Sunny});
    EXPECT_EQ(text("scoreboardBatting_mc.venueandweather_txt"), "Chittagong, Sunny");
    chooseInMenu(game, {.battingTeam = ENG});
    // Both of these games are in Chittagong, so the second caption can differ only in its weather,
    // and one written before the weather was drawn would still say Sunny.
    run.gameNumber = 2;
    confirmEleven(game, {.battingTeam = ENG, .weather = Weather::SunnySpellsToVeryOvercast});
    EXPECT_EQ(text("scoreboardBatting_mc.venueandweather_txt"),
              "Chittagong, Sunny Spells to Very Overcast");
    EXPECT_EQ(text("over_txt"), "0");
    EXPECT_EQ(text("scoreboardBatting_mc.over_txt"), "0");
}

// --- fixtures, the opponent and the captions -----------------------------------------------

TEST_F(MatchSetUp, EachGroupMatchRevealsTheResultsBeforeItAndMeetsItsFixturesOpponent) {
    for (int team = 0; team < 10; ++team) {
        // Each team gets a stage and controller of its own, so no results, flags or panels carry
        // over from the team before. Within one team the four games share them, as they do in
        // play.
        stage::Stage own;
        core::GameController g{own};
        // This counter hides the fixture's member of the same name; inside the loop the controller
        // is g.
        for (int game = 1; game <= 4; ++game) {
            SCOPED_TRACE(std::string(core::kTeams[static_cast<std::size_t>(team)].name) + " game " +
                         std::to_string(game));
            chooseInMenu(g, {.battingTeam = team});
            g.run.gameNumber = game;
            confirmEleven(g, {.battingTeam = team});
            // The number of the user's match decides what can be seen: fixtures with a lower
            // number are already over, this one and the later ones are not.
            const int mine = tournament::slotMatch(team, game);
            int revealed = 0;
            for (const tournament::Fixture& f : tournament::kFixtures) {
                const bool visible = own.at(resultPath(f)).visible();
                EXPECT_EQ(visible, f.number < mine) << f.number;
                revealed += visible;
                // The user's earlier matches were set up here but never played out, so only the
                // drawn fixtures have a result to compare.
                if (visible && !tournament::plays(f, team)) {
                    EXPECT_EQ(own.textAt(resultPath(f)).text(), g.run.matchResult[f.number]);
                }
            }
            // Numbering starts at 13, so England's first game, match 15, reveals two results, 13
            // and 14. A bool adds as 0 or 1, which makes the sum a count.
            EXPECT_EQ(revealed, mine - 13);
            EXPECT_EQ(g.run.iLeague2, tournament::opponentIn(tournament::fixture(mine), team));
            // Exactly two flags: the user's on the left, the opponent's on the right.
            int flags = 0;
            // All ten teams are checked on both sides, so a flag left over from the previous
            // game's opponent would be caught.
            for (int t = 0; t < 10; ++t) {
                const std::string stem = "intro_mc." + std::string(tournament::constantsOf(t).flag);
                const bool left = own.at(stem + "Left_mc").visible();
                const bool right = own.at(stem + "Right_mc").visible();
                EXPECT_EQ(left, t == team) << stem;
                EXPECT_EQ(right, t == g.run.iLeague2) << stem;
                flags += left + right;
            }
            EXPECT_EQ(flags, 2);
            EXPECT_TRUE(own.at("fixturesGroup1_mc").visible());
            EXPECT_TRUE(own.at("fixturesGroup2_mc").visible());
            EXPECT_TRUE(own.at("fixtureNotes_mc").visible());
            EXPECT_EQ(own.textAt("intro_mc.introstage_txt").text(), "Group Stage");
        }
    }
}

TEST_F(MatchSetUp, NamesBothTeamsVenueAndStageOnEveryPanel) {
    struct Case {
        int team;
        // An empty value means a group match, where the opponent comes from the fixture list; a
        // value names the opponent of a knock-out.
        std::optional<int> knockOut;
        const char* opponentCode;
        const char* opponentUpper;
        const char* venue;
        const char* stageCaption;
    };
    const Case cases[] = {
        {ENG, std::nullopt, "NZ", "NEW ZEALAND", "Chittagong", "Group Stage"},
        {ENG, AUS, "AUS", "AUSTRALIA", "Mirpur", "Semi-Final"},
        {AUS, std::nullopt, "PAK", "PAKISTAN", "Mirpur", "Group Stage"},
        {NED, std::nullopt, "SRI", "SRI LANKA", "Chittagong", "Group Stage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team) + " " + c.stageCaption);
        // A knock-out case stands between group cases, so each pass has to go back to the first
        // group match.
        run.gameNumber = 1;
        startMatch(game, {.battingTeam = c.team, .knockOutOpponent = c.knockOut});
        const core::Team& user = core::kTeams[static_cast<std::size_t>(c.team)];
        EXPECT_EQ(m.battingteam1, user.name);
        EXPECT_EQ(text("intro_mc.teamname1_txt"), user.code);
        EXPECT_EQ(text("scoreBox_mc.abrTeamNameBatting_mc"), user.code);
        EXPECT_EQ(text("intro_mc.teamname2_txt"), c.opponentCode);
        EXPECT_EQ(text("scoreBox_mc.abrTeamNameBowling_mc"), c.opponentCode);
        // The three large panels carry the full names in capitals, while the intro and the score
        // box use the short codes.
        for (const char* board :
             {"scoreboardBatting_mc", "scoreboardBowling_mc", "matchsummary_mc"}) {
            EXPECT_EQ(text(std::string(board) + ".scoreboardTeamNameBatting_mc"), user.nameUpper);
            EXPECT_EQ(text(std::string(board) + ".scoreboardTeamNameBowling_mc"), c.opponentUpper);
        }
        EXPECT_EQ(m.venue, c.venue);
        EXPECT_EQ(text("intro_mc.venue_txt"), c.venue);
        EXPECT_EQ(text("intro_mc.introstage_txt"), c.stageCaption);
        // These two constants are set for every match, because a chase that ends level in runs and
        // in wickets is decided by comparing the teams' constants.
        EXPECT_DOUBLE_EQ(run.battingTeamNRR, tournament::constantsOf(c.team).runRate);
        EXPECT_DOUBLE_EQ(run.bowlingTeamNRR, tournament::constantsOf(run.iLeague2).runRate);
        // The opposition's six, in slot order, with their team's ratings.
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(text("scoreboardBowling_mc.pos" + std::to_string(k) + "Bowler_txt"),
                      run.bowlerTeam[run.iLeague2][k]);
            // Slots count from 1 in bowlerTeam and in the match state but from 0 in the ratings
            // table, hence k - 1.
            EXPECT_EQ(m.bowlers[k].rating, tournament::kBowlerRatings[static_cast<std::size_t>(
                                               run.iLeague2)][static_cast<std::size_t>(k - 1)]);
        }
        // The groups by place, their totals cleared for the tables to work out.
        EXPECT_EQ(run.group[1][4].name, "Sri Lanka");
        EXPECT_EQ(run.group[2][5].name, "Bangladesh");
    }
}

TEST_F(MatchSetUp, AKnockOutMatchHidesTheFixturesAndTableAndKeepsItsOpponent) {
    for (int stageNumber : {5, 6}) {
        SCOPED_TRACE(stageNumber);
        chooseInMenu(game, {.battingTeam = IND});
        // Taken before the confirm, so the loop below can show that the set-up hides the result
        // captions but keeps the results behind them.
        const auto results = run.matchResult;
        run.gameNumber = stageNumber;
        // In a group match the confirm replaces this value with the fixture's opponent. A
        // knock-out has no fixture to look up, so the value set here has to survive.
        run.iLeague2 = SA;
        confirmEleven(game, {.battingTeam = IND});
        for (const char* p :
             {"fixturesGroup1_mc", "fixturesGroup2_mc", "fixtureNotes_mc", "table_mc"}) {
            EXPECT_FALSE(shown(p)) << p;
        }
        EXPECT_TRUE(shown("intro_mc"));
        EXPECT_EQ(run.iLeague2, SA);
        EXPECT_EQ(m.bowlingteam2, "South Africa");
        EXPECT_EQ(text("intro_mc.introstage_txt"), stageNumber == 5 ? "Semi-Final" : "Final");
        for (const tournament::Fixture& f : tournament::kFixtures) {
            EXPECT_FALSE(shown(resultPath(f))) << f.number;
            EXPECT_EQ(run.matchResult[f.number], results[f.number]) << f.number;
        }
    }
}

TEST_F(MatchSetUp, TeamPointsFollowTheMatchsOwnOpponent) {
    struct Case {
        int team, opponent, competition;
        int batting, bowling;
    };
    // The rows differ in one thing at a time. WI v SRI and WI v IND change only the opponent and
    // go from 0 to 1 batting point; WI v IND in competition 1 changes only the competition and
    // goes back to 0. NED v ENG shows that bowling points are separate, and the falls back to 0
    // would expose a value kept from the row before.
    const Case cases[] = {{WI, SRI, 0, 0, 0},  {WI, IND, 0, 1, 0},  {WI, IND, 1, 0, 0},
                          {SRI, AUS, 0, 1, 0}, {NED, ENG, 0, 0, 1}, {BAN, ENG, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team) + " v " + std::to_string(c.opponent));
        startMatch(
            game,
            {.battingTeam = c.team, .knockOutOpponent = c.opponent, .competition = c.competition});
        EXPECT_EQ(m.teamPointsToBeAddedBatting, c.batting);
        EXPECT_EQ(m.teamPointsToBeAddedBowling, c.bowling);
    }
}

// --- the eleven ---------------------------------------------------------------------------------

TEST_F(MatchSetUp, TheElevenBatsInTheOrderOfTheSlotsAtTheConfirmWithTheirRatings) {
    struct Case {
        int swapWith;  // swapped with slot 1 on the squad screen; 0 none
        int competition;
        const char* opener;
        core::RatingLevel rating;
        const char* category;
    };
    // The last two rows have the same opener and the same rating, yet his category is Level Six in
    // competition 0 and Top Order in 1: the category depends on the competition.
    const Case cases[] = {
        {0, 0, "Oliver Ashby-Crane", core::RatingLevel::MediumHigh, "Top Order"},
        {5, 0, "Alfie Thistlewood", core::RatingLevel::High, "Level Two"},
        {4, 0, "Freddie Marchbank", core::RatingLevel::MediumHigh, "Level Six"},
        {4, 1, "Freddie Marchbank", core::RatingLevel::MediumHigh, "Top Order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " in competition " + std::to_string(c.competition));
        const MatchChoice choice{.battingTeam = ENG, .competition = c.competition};
        chooseInMenu(game, choice);
        if (c.swapWith) {
            // The first tap picks slot 1 and the second names the slot to swap it with. This has
            // to happen before the confirm, which takes the eleven from the slots as they then
            // stand.
            tap("squad1_mc");
            tap("squad" + std::to_string(c.swapWith) + "_mc");
        }
        confirmEleven(game, choice);
        EXPECT_EQ(m.batsmen[1].name, c.opener);
        EXPECT_EQ(m.batsmen[1].rating, c.rating);
        EXPECT_EQ(m.batsmanScoringEnd, c.opener);
        // Slot 2 is touched by none of the swaps, so the partner is the same man in all the rows.
        EXPECT_EQ(m.batsmanNonScoringEnd, "Barnaby Whitlock");
        EXPECT_EQ(m.batsmanNumber, c.category);
        EXPECT_EQ(text("scoreboardBatting_mc.scoreboardBatsman1_txt"), c.opener);
        for (int p = 1; p <= 11; ++p) {
            EXPECT_EQ(m.batsmen[p].name, run.squadArray[p]);
            // The confirmed eleven is written to the row of each of the ten teams and not only to
            // the user's, so a lookup by any team index finds the same names.
            for (int t = 0; t < 10; ++t) EXPECT_EQ(m.batsmanTeam[t][p], run.squadArray[p]);
        }
        if (c.swapWith) {
            // A swap exchanges two men, so the former opener must turn up in the slot his
            // replacement left.
            EXPECT_EQ(m.batsmen[c.swapWith].name, "Oliver Ashby-Crane");
        }
        // The two openers are already in, so nine wait, listed from the last man down to number 3.
        EXPECT_EQ(m.nextBatsmanArray, (std::vector<std::string>{"b11", "b10", "b9", "b8", "b7",
                                                                "b6", "b5", "b4", "b3"}));
    }
}

// --- what the first ball reads ----------------------------------------------------------------

TEST_F(MatchSetUp, TheFirstBallReadsThePreviousMatchsRunsAndLastBowler) {
    startMatch(game, {.battingTeam = ENG});
    // At the first match of a run nothing has been scored and nobody has bowled.
    EXPECT_EQ(m.battingConfidenceScore, 0);
    EXPECT_EQ(m.bowlingRatingsScore, 0);
    EXPECT_EQ(m.bowlingRatingsScoreTotal, 0) << "no bowler, no weather point under Sunny Spells";

    // The match ends with the opener on 30 and the fifth bowler finishing the last over.
    m.batsmen[1].totalScore = 30;
    m.bowlers[5].totalOver = 3;
    // Overs and economy are both left above zero because they are cleared at different moments:
    // the economy before the first ball's points are worked out, the overs only afterwards.
    m.bowlers[5].economy = 9;
    // The last bowler is kept in the run state and not in the match, by slot and by name. The next
    // set-up goes by the slot, so bowler5 makes it judge Sri Lanka's fifth bowler and not New
    // Zealand's.
    run.currentBowlerCon = "bowler5";
    run.currentBowler = run.bowlerTeam[NZ][5];
    chooseInMenu(game, {.battingTeam = ENG});
    run.gameNumber = 2;  // against Sri Lanka
    confirmEleven(game, {.battingTeam = ENG});

    // Thirty runs give the opener a High confidence for his first ball...
    EXPECT_EQ(m.battingConfidenceScore, 2);
    EXPECT_EQ(text("batcontest_txt"), "2");
    // ...and only then do this match's runs count.
    EXPECT_EQ(m.batsmen[1].confidence, Level3::Low);
    // The runs are cleared only after the confidence has been worked out from them. Clearing them
    // first would give the opener 0 in place of 2.
    EXPECT_EQ(m.batsmen[1].totalScore, 0);
    // The first ball's bowling points are those of slot 5 of this match's attack, judged with
    // the economy cleared to 0; then the first over's bowler takes the ball.
    EXPECT_EQ(m.bowlingRatingsScore, 2);  // Sri Lanka's fifth is rated Medium
    EXPECT_EQ(m.bowlingConfidenceScore, 2);
    // The new bowler is named after the first ball's points are settled; naming him earlier would
    // judge slot 1 in place of slot 5.
    EXPECT_EQ(run.currentBowlerCon, "bowler1");
    EXPECT_EQ(run.currentBowler, run.bowlerTeam[SRI][1]);
    EXPECT_EQ(m.bowlers[5].totalOver, 0) << "cleared once the first ball is ready";
}

TEST_F(MatchSetUp, EveryCounterAndCaptionOfTheInningsStartsAgain) {
    startMatch(game, {.battingTeam = ENG});
    // A match that has gone on for a while.
    m.totalScore = 87;
    // Each counter gets a value other than its starting one, so a reset that leaves one out is
    // seen below.
    m.totalWickets = 4;
    m.totalOver = 9;
    m.totalBalls = 3;
    m.freehit = 1;
    m.endGame = 1;
    m.battingteamWins = m.bowlingteamWins = 1;
    m.extrasTotal = 2;
    m.partnershipTotal = 40;
    m.totalTotalFours = 6;
    m.totalFallOfWicket[3] = 55;
    // The loop goes over the whole container, so entries that no position uses have to be cleared
    // as well.
    for (core::Batsman& b : m.batsmen) {
        b.totalScore = 20;
        b.totalBalls = 15;
        b.total4Balls = 2;
        b.total6Balls = 1;
        b.partnership = 9;
        b.reached50 = b.reached100 = b.skinBool = true;
    }
    for (core::Bowler& b : m.bowlers) {
        b.totalBalls = 3;
        b.totalScore = 30;
        b.mdns = 1;
        b.wickets = 2;
        b.economy = 7.5;
    }
    // These two flags belong to the ball cycle and not to the match state, so clearing the match
    // state alone would miss them.
    game.ball.noBallBool = true;
    game.ball.holdStrikeBool = true;
    run.playoffBool = run.finalMadeBool = run.finalWonBool = true;
    // A leftover table row; the set-up has to empty the list, because a later reader would take it
    // for this match's table.
    run.records.push_back({"England", 1, 1, 0, 0.7, 3});

    chooseInMenu(game, {.battingTeam = ENG});
    run.gameNumber = 2;
    confirmEleven(game, {.battingTeam = ENG});

    EXPECT_EQ(m.totalScore, 0);
    EXPECT_EQ(m.totalWickets, 0);
    EXPECT_EQ(m.totalOver, 0);
    EXPECT_EQ(m.totalBalls, 0);
    EXPECT_EQ(m.freehit, 0);
    EXPECT_EQ(m.endGame, 0);
    EXPECT_EQ(m.battingteamWins, 0);
    EXPECT_EQ(m.bowlingteamWins, 0);
    EXPECT_EQ(m.extrasTotal, 0);
    EXPECT_EQ(m.partnershipTotal, 0);
    EXPECT_EQ(m.totalTotalFours, 0);
    EXPECT_EQ(m.totalFallOfWicket[3], 0);
    // One partnership entry for each of the eleven, so both the length and the zeros are checked.
    EXPECT_EQ(m.myArrayOfPartners, std::vector<int>(11, 0));
    for (const core::Batsman& b : m.batsmen) {
        // The counters start at zero and are only ever set upwards in this test, so a sum of zero
        // stands for all of them at once.
        EXPECT_EQ(b.totalScore + b.totalBalls + b.total4Balls + b.total6Balls + b.partnership, 0);
        EXPECT_FALSE(b.reached50 || b.reached100 || b.skinBool);
    }
    for (const core::Bowler& b : m.bowlers) {
        EXPECT_EQ(b.totalBalls + b.totalScore + b.mdns + b.wickets + b.totalOver, 0);
        EXPECT_EQ(b.economy, 0);
    }
    EXPECT_FALSE(game.ball.noBallBool);
    EXPECT_FALSE(game.ball.holdStrikeBool);
    EXPECT_FALSE(run.playoffBool || run.finalMadeBool || run.finalWonBool);
    EXPECT_TRUE(run.records.empty());

    // The screen shows a fresh innings.
    for (const char* p :
         {"scoreBox_mc.totalscore_txt", "scoreBox_mc.totalwickets_txt",
          "scoreboardBatting_mc.scoreboardtotalscore_txt", "scoreboardBatting_mc.totalwickets_txt",
          "scoreboardBowling_mc.scoreboardtotalscore_txt", "scoreboardBowling_mc.totalwickets_txt",
          "scoreboardBatting_mc.partnershipTotal_txt", "scoreboardBowling_mc.pos1Economy_txt",
          "scoreboardBowling_mc.pos6RunsAg_txt", "scoreboardBowling_mc.totalFours_txt"}) {
        EXPECT_EQ(text(p), "0") << p;
    }
    for (int w = 1; w <= 10; ++w) {
        // A wicket that has not fallen shows a single space and not 0, which would read as a
        // wicket lost with no runs on the board.
        EXPECT_EQ(text("scoreboardBowling_mc.fallofWkt" + std::to_string(w) + "_txt"), " ") << w;
    }
    for (int p = 1; p <= 11; ++p) {
        // Only the two openers are marked as in; the other nine markers stay hidden.
        EXPECT_EQ(shown("scoreboardBatting_mc.batsmanIn" + std::to_string(p) + "_mc"), p <= 2) << p;
    }
    for (const char* p :
         {"Timer_txt", "matchsummary_mc", "out_mc", "celebration_mc", "partnership_mc",
          "scoreboardBatting_mc", "scoreboardBowling_mc", "table_mc", "H1shotforward",
          "L1shotforward_mc", "H1shotforwardSix_mc", "L1shotforwardSix_mc",
          "scorecard_mc.scorecardBatting_btn", "scorecard_mc.scorecardBowling_btn"}) {
        EXPECT_FALSE(shown(p)) << p;
    }
    EXPECT_EQ(text("outcome_txt"), " ");
    EXPECT_EQ(text("display"), " ");
    // The first ball's panel is up.
    EXPECT_TRUE(shown("start_btn"));
    // The set-up ends with the first ball prepared, so its frame callback is already running
    // before anyone presses start.
    EXPECT_TRUE(stage.isFrameCallbackOn(ballcycle::kHitWindowKey));
}

// --- the countdown timer --------------------------------------------------------------------

TEST_F(MatchSetUp, TheCountdownOfTheMatchBeforeIsStoppedAndLetGoWithItsHandler) {
    startMatch(game, {.battingTeam = ENG});
    // A weak pointer does not keep the timer alive, so it expires only when the last owner has let
    // go. A shared pointer here would itself hold the timer and spoil the check.
    std::weak_ptr<stage::Timer> before = m.bowlingTimer;
    // Left mid-count, its tick handler bound as the ball cycle binds it.
    int staleTicks = 0;
    // The handler has the same key as the ball cycle's own, so it stands for a countdown left in
    // the middle. It writes to a local variable by reference, which is sound because the variable
    // outlives both set-ups.
    m.bowlingTimer->addTickHandler(std::string(ballcycle::kCountdownKey),
                                   [&](int) { ++staleTicks; });
    m.bowlingTimer->start();
    // One period is 1000 ms, so exactly one tick is due, which proves that the old countdown was
    // really running.
    stage.advanceMs(1000);
    ASSERT_EQ(staleTicks, 1);

    chooseInMenu(game, {.battingTeam = ENG});
    run.gameNumber = 2;
    confirmEleven(game, {.battingTeam = ENG});

    EXPECT_TRUE(before.expired()) << "nothing holds the old countdown any more";
    ASSERT_TRUE(m.bowlingTimer);
    // The set-up makes a new countdown of four ticks, one second apart, but does not start it or
    // bind its handler.
    EXPECT_FALSE(m.bowlingTimer->running());
    EXPECT_EQ(m.bowlingTimer->tickCount(), 0);
    EXPECT_EQ(m.bowlingTimer->periodMs(), 1000);
    EXPECT_EQ(m.bowlingTimer->repeatCount(), 4);
    EXPECT_FALSE(m.bowlingTimer->hasTickHandler(ballcycle::kCountdownKey));
    // Five seconds is longer than the whole four-second countdown, so an old timer still running
    // would have ticked again by now.
    stage.advanceMs(5000);
    EXPECT_EQ(staleTicks, 1);
}

// --- the panels' handlers -----------------------------------------------------------------------

TEST_F(MatchSetUp, BindsEachPanelsHandlerUnderItsName) {
    startMatch(game, {.battingTeam = ENG});
    struct Binding {
        const char* path;
        InputKind kind;
        const char* key;
    };
    // The two scorecard buttons answer a release and the other panels a tap. The keys matter as
    // well as the kinds, since a handler is looked up by its key.
    const Binding bindings[] = {
        {"intro_mc", InputKind::Tap, "hideIntroscreen"},
        {"fixturesGroup1_mc", InputKind::Tap, "removeFixture1"},
        {"fixturesGroup2_mc", InputKind::Tap, "removeFixture2"},
        {"celebration_mc", InputKind::Tap, "removeCelebration"},
        {"partnership_mc", InputKind::Tap, "removePartnership"},
        {"scorecard_mc", InputKind::Tap, "showScorecard"},
        {"scorecard_mc.scorecardBatting_btn", InputKind::Release, "showScorecardBatting"},
        {"scorecard_mc.scorecardBowling_btn", InputKind::Release, "showScorecardBowling"},
        {"scoreboardBatting_mc", InputKind::Tap, "hideScorecardBatting"},
        {"scoreboardBowling_mc", InputKind::Tap, "hideScorecardBowling"},
        {"hold_mc", InputKind::Tap, "holdStrikeClicked"},
    };
    for (const Binding& b : bindings) EXPECT_TRUE(bound(b.path, b.kind, b.key)) << b.path;

    // Each fixture panel takes the notes with it; the intro goes on its own.
    tap("fixturesGroup2_mc");
    // The notes go with whichever fixture panel is tapped first, while the other panel stays up
    // until its own tap.
    EXPECT_FALSE(shown("fixturesGroup2_mc"));
    EXPECT_FALSE(shown("fixtureNotes_mc"));
    EXPECT_TRUE(shown("fixturesGroup1_mc"));
    tap("fixturesGroup1_mc");
    EXPECT_FALSE(shown("fixturesGroup1_mc"));
    EXPECT_TRUE(shown("intro_mc"));
    tap("intro_mc");
    EXPECT_FALSE(shown("intro_mc"));
    // The hold clip changes a flag in the ball cycle, which the set-up had left false.
    tap("hold_mc");
    EXPECT_TRUE(game.ball.holdStrikeBool);
}

}  // namespace
}  // namespace tournamenttest
