// The group tables after each group match, and the semi-final places after the fourth.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "tournament_fixture.h"

namespace tournamenttest {
namespace {

struct Row {
    std::string name;
    int pts, gms, wins, lost;
    std::string glsDif;
};

struct GroupTables : Run {
    // The table of group `g` as the panel shows it, position 1 first.
    std::vector<Row> table(int g) {
        std::vector<Row> rows;
        for (int k = 1; k <= 5; ++k) {
            const std::string at = "table_mc.pos" + std::to_string(k);
            const std::string of = "Group" + std::to_string(g) + "_txt";
            rows.push_back({text(at + "Team" + of), std::stoi(text(at + "Pts" + of)),
                            std::stoi(text(at + "Gms" + of)), std::stoi(text(at + "Wins" + of)),
                            std::stoi(text(at + "Lost" + of)), text(at + "GlDif" + of)});
        }
        return rows;
    }

    // Plays the user's group matches with these results, stopping on the table after the last.
    void playGroupMatches(MatchChoice choice, const std::vector<bool>& userWins,
                          const std::function<void(int game)>& atTable = {}) {
        run.gameNumber = 1;
        for (std::size_t g = 0; g < userWins.size(); ++g) {
            if (g == 0) {
                startMatch(game, choice);
            } else {
                ASSERT_EQ(stage.currentScreen(), core::SquadScreen);
                confirmEleven(game, choice);
            }
            finish(userWins[g]);
            tap("matchsummary_mc");
            ASSERT_TRUE(shown("table_mc"));
            if (atTable) atTable(static_cast<int>(g) + 1);
            if (g + 1 < userWins.size()) tap("table_mc");
        }
    }
};

std::function<int(const tournament::Fixture&)> winners(std::map<int, int> byMatch) {
    return [byMatch](const tournament::Fixture& f) {
        const auto it = byMatch.find(f.number);
        return it == byMatch.end() ? f.first : it->second;
    };
}

TEST_F(GroupTables, AfterEachGameEveryTeamShowsItsGamesSoFarOrderedByPointsAndConstant) {
    // India's match of a later game leaves its opponent a game short: West Indies after game 1,
    // Bangladesh after game 2, Australia after game 3.
    const std::map<int, std::string> shortAfter{
        {1, "West Indies"}, {2, "Bangladesh"}, {3, "Australia"}};
    playGroupMatches({.battingTeam = IND}, {true, false, true, false}, [&](int g) {
        SCOPED_TRACE("after game " + std::to_string(g));
        for (int group = 1; group <= 2; ++group) {
            const std::vector<Row> rows = table(group);
            int points = 0;
            for (std::size_t k = 0; k < rows.size(); ++k) {
                const Row& r = rows[k];
                const auto it = shortAfter.find(g);
                const bool isShort = group == 2 && it != shortAfter.end() && it->second == r.name;
                EXPECT_EQ(r.gms, isShort ? g - 1 : g) << r.name;
                EXPECT_EQ(r.wins + r.lost, r.gms) << r.name;
                EXPECT_EQ(r.pts, 3 * r.wins) << r.name;
                const int team = *tournament::teamIndexOf(r.name);
                EXPECT_EQ(r.glsDif, core::formatNumber(tournament::constantsOf(team).runRate, 2));
                if (k > 0) {
                    const Row& above = rows[k - 1];
                    const double aboveConstant =
                        tournament::constantsOf(*tournament::teamIndexOf(above.name)).runRate;
                    EXPECT_TRUE(above.pts > r.pts ||
                                (above.pts == r.pts &&
                                 aboveConstant > tournament::constantsOf(team).runRate))
                        << above.name << " above " << r.name;
                }
                points += r.pts;
            }
            if (g == 4) {
                EXPECT_EQ(points, 30) << "ten matches a group, three points each";
            }
            // The panel shows the rows the semi-final draw reads.
            const auto& records = group == 1 ? run.records : run.records2;
            ASSERT_EQ(records.size(), 5u);
            for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(records[k].name, rows[k].name);
        }
        EXPECT_FALSE(run.playoffBool);
    });
}

TEST_F(GroupTables, TeamsLevelOnPointsAreOrderedByTheirConstants) {
    // After England's second game: South Africa and Sri Lanka have beaten each other's rivals
    // once, India and West Indies likewise.
    playGroupMatches(
        {.battingTeam = ENG,
         .fixtureWinner = winners({{14, SA}, {18, NZ}, {19, SRI}, {17, IND}, {13, PAK}, {20, WI}})},
        {true, true}, [&](int g) {
            if (g != 2) return;
            const auto position = [&](int group, const std::string& name) {
                const auto rows = table(group);
                for (std::size_t k = 0; k < rows.size(); ++k) {
                    if (rows[k].name == name) return std::make_pair(k, rows[k].pts);
                }
                return std::make_pair(rows.size(), -1);
            };
            EXPECT_EQ(position(1, "Sri Lanka").second, position(1, "South Africa").second);
            EXPECT_LT(position(1, "Sri Lanka").first, position(1, "South Africa").first);
            EXPECT_EQ(position(2, "West Indies").second, position(2, "India").second);
            EXPECT_LT(position(2, "West Indies").first, position(2, "India").first);
        });
}

TEST_F(GroupTables, OnlyTheTableAfterTheFourthGameDecidesTheSemiFinalPlaces) {
    // England win everything: top of group 1 from the first game on.
    playGroupMatches({.battingTeam = ENG}, {true, true, true});
    tap("table_mc");
    EXPECT_FALSE(run.playoffBool) << "three games are not enough";
    EXPECT_EQ(run.gameNumber, 4);
    EXPECT_EQ(stage.currentScreen(), core::SquadScreen);

    confirmEleven(game, {.battingTeam = ENG});
    // The fixture panels, tapped away, come back for the semi-finalist of group 1.
    tap("fixturesGroup1_mc");
    tap("fixturesGroup2_mc");
    const std::shared_ptr<stage::Node> panel1 = stage.at("fixturesGroup1_mc").self();
    const std::shared_ptr<stage::Node> panel2 = stage.at("fixturesGroup2_mc").self();
    finish(true);
    tap("matchsummary_mc");
    ASSERT_EQ(run.records[0].name, "England");
    tap("table_mc");
    EXPECT_TRUE(panel1->visible());
    EXPECT_TRUE(panel2->visible());
    EXPECT_EQ(run.gameNumber, 5) << "through to the semi-final";
    EXPECT_EQ(stage.currentScreen(), core::SquadScreen);
}

TEST_F(GroupTables, ASemiFinalistOfGroupTwoQualifiesWithoutThePanels) {
    playGroupMatches({.battingTeam = IND}, {true, true, true, true}, [&](int g) {
        if (g == 4) {
            EXPECT_EQ(run.records2[0].name, "India");
        }
    });
    // The between-matches screen stands still here, so that the flag can be seen.
    stage.defineScreen(
        core::BetweenMatchesScreen,
        {"BetweenMatchesScreen", [] { return stage::clip("BetweenMatchesScreen"); }, {}});
    const std::shared_ptr<stage::Node> panel1 = stage.at("fixturesGroup1_mc").self();
    panel1->hide();
    tap("table_mc");
    EXPECT_TRUE(run.playoffBool);
    EXPECT_FALSE(panel1->visible());
}

TEST_F(GroupTables, LevelWithTheSecondButWithALowerConstantIsThirdAndOut) {
    // Sri Lanka win their four; South Africa, England and New Zealand six points each.
    playGroupMatches(
        {.battingTeam = ENG,
         .fixtureWinner = winners({{14, SRI}, {19, SRI}, {30, SRI}, {18, NZ}, {21, SA}, {25, NZ}})},
        {true, false, false, true}, [&](int g) {
            if (g != 4) return;
            const auto rows = table(1);
            EXPECT_EQ(rows[0].name, "Sri Lanka");
            EXPECT_EQ(rows[1].name, "South Africa");
            EXPECT_EQ(rows[2].name, "England");
            EXPECT_EQ(rows[1].pts, 6);
            EXPECT_EQ(rows[2].pts, 6);
        });
    tap("table_mc");
    EXPECT_FALSE(run.playoffBool);
    EXPECT_EQ(run.gameNumber, 4);
    EXPECT_EQ(stage.currentScreen(), core::EndScreen);
    EXPECT_FALSE(shown("victory_mc"));
}

}  // namespace
}  // namespace tournamenttest
