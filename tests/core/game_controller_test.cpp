// The controller's screen switch and the values its state starts from.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game_controller.h"
#include "stage/stage.h"

namespace {

struct Controller : ::testing::Test {
    stage::Stage stage;
    core::GameController game{stage};

    int childrenNamed(const std::string& name) {
        int n = 0;
        for (const auto& c : stage.root().children()) n += c->name() == name ? 1 : 0;
        return n;
    }
};

TEST_F(Controller, StartsOnTheIntroScreenWithTheMenuUnderTheSplash) {
    EXPECT_EQ(stage.currentScreen(), core::IntroScreen);
    EXPECT_EQ(stage.root().name(), "IntroScreen");
    ASSERT_EQ(childrenNamed("introMenuButtons"), 1);
    ASSERT_EQ(childrenNamed("splashIntro"), 1);
    const auto& kids = stage.root().children();
    const auto index = [&](const std::string& name) {
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (kids[i]->name() == name) return i;
        }
        return kids.size();
    };
    EXPECT_LT(index("introMenuButtons"), index("splashIntro")) << "the splash lies over the menu";
}

struct ScreenCase {
    core::ScreenNumber number;
    const char* rootName;
    // Two screens lead on from their set-up at once: between matches to the squad for the next
    // match (from the first match of a run), the pass screen to the end screen.
    core::ScreenNumber endsOn;
    const char* endRootName;
};

class EveryScreen : public Controller, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryScreen, AMoveMakesItCurrentUnderItsName) {
    stage.gotoScreen(GetParam().number);
    EXPECT_EQ(stage.currentScreen(), GetParam().endsOn);
    EXPECT_EQ(stage.root().name(), GetParam().endRootName);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryScreen,
    ::testing::Values(
        ScreenCase{core::IntroScreen, "IntroScreen", core::IntroScreen, "IntroScreen"},
        ScreenCase{core::BetweenMatchesScreen, "BetweenMatchesScreen", core::SquadScreen,
                   "SquadScreen"},
        ScreenCase{core::SquadScreen, "SquadScreen", core::SquadScreen, "SquadScreen"},
        ScreenCase{core::MatchScreen, "MatchScreen", core::MatchScreen, "MatchScreen"},
        ScreenCase{core::PassScreen, "PassScreen", core::EndScreen, "EndScreen"},
        ScreenCase{core::EndScreen, "EndScreen", core::EndScreen, "EndScreen"}),
    [](const auto& info) { return std::string(info.param.rootName); });

TEST_F(Controller, AReenteredScreenStartsFromItsArtAndRunsItsSetUpOnce) {
    stage::Node& splash = stage.at("splashIntro");
    splash.hide();
    stage.root().add(stage::clip("leftOver_mc"));

    stage.gotoScreen(core::SquadScreen);
    stage.gotoScreen(core::IntroScreen);

    EXPECT_EQ(childrenNamed("introMenuButtons"), 1);
    EXPECT_EQ(childrenNamed("splashIntro"), 1);
    EXPECT_EQ(childrenNamed("leftOver_mc"), 0);
    EXPECT_TRUE(stage.at("splashIntro").visible());
}

// The fields that are read before anything writes them start where the game needs them.
TEST_F(Controller, StateStartsFromTheValuesTheFirstMatchNeeds) {
    // No bowler of a previous over: the first ball of the run names no bowler slot.
    EXPECT_EQ(game.run.currentBowlerCon, "");
    EXPECT_EQ(game.run.currentBowler, "");
    for (int k = 1; k <= 6; ++k) {
        const core::Bowler& b = game.match.bowlers[k];
        // Completed overs unknown before the first match count as none, which makes every
        // bowler confident.
        EXPECT_EQ(b.totalOver, 0) << k;
        EXPECT_EQ(b.confidence, core::Level3::High) << k;
        EXPECT_TRUE(std::isfinite(b.economy)) << k;
    }
    for (int n = 1; n <= 11; ++n) {
        // No runs yet: the same level as 0 runs.
        EXPECT_EQ(game.match.batsmen[n].totalScore, 0) << n;
        EXPECT_EQ(game.match.batsmen[n].confidence, core::Level3::Low) << n;
    }
    EXPECT_EQ(game.run.gameNumber, 1);
    EXPECT_EQ(game.match.count, 4);
    EXPECT_EQ(game.match.freehit, 0);
    EXPECT_FALSE(game.ball.noBallBool);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(game.match.ovBall[s], core::BallMark::ofRuns(0)) << s;
    EXPECT_TRUE(game.run.squadArray[16].empty()) << "slot 16 never holds a player";
    for (int m = 13; m <= 32; ++m) EXPECT_TRUE(game.run.matchResult[m].empty()) << m;
}

TEST(BallMarks, WriteTheTextsOfTheOverStrip) {
    EXPECT_EQ(core::BallMark::ofRuns(0).text(), "0");
    EXPECT_EQ(core::BallMark::ofRuns(6).text(), "6");
    EXPECT_EQ(core::BallMark::wicket().text(), "w");
    EXPECT_EQ(core::BallMark::wide().text(), "e");
}

TEST(Families, AreNumberedAsTheGameNumbersThem) {
    core::Family<int, 20, 13> results{};
    results[13] = 1;
    results[32] = 2;
    EXPECT_EQ(results[13], 1);
    EXPECT_EQ(results[32], 2);
    EXPECT_THROW(results[12], std::out_of_range);
    EXPECT_THROW(results[33], std::out_of_range);
    core::PerBatsman<int> runs{};
    EXPECT_THROW(runs[0], std::out_of_range);
    EXPECT_NO_THROW(runs[11]);
}

}  // namespace
