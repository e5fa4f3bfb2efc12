// The match screen's figures and cards wear the sides of the game's own fields: the batting
// side `iLeague1` and the bowling side `iLeague2`, read when a painting frame shows, so every
// match of a tournament shows the sides it is played between.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_controller.h"
#include "figures/kit_colours.h"
#include "stage/stage.h"

namespace {

using figures::Kit;
using Tint = std::optional<stage::Rgb>;

const Kit& kitOf(int team) {
    return *figures::kitOf(team);
}

struct MatchScreen : testing::Test {
    stage::Stage stage;
    core::GameController game{stage};

    void enter(int batting) {
        game.run.iLeague1 = batting;
        stage.gotoScreen(core::MatchScreen);
    }
    Tint tint(const std::string& path) const { return stage.at(path).tint(); }
    stage::Clip& clip(const std::string& path) const { return stage.clipAt(path); }
    void playOut(const std::string& path, int from) {
        clip(path).gotoAndPlay(from);
        stage.advanceFrames(80);
    }
    // The non-striker has no instance name: he is the clip that holds his helmet.
    stage::Node& nonStriker() const {
        for (const auto& child : stage.root().children()) {
            if (child->kind() == stage::NodeKind::Clip && child->child("helmet1OtherBatsman")) {
                return *child;
            }
        }
        throw std::logic_error("no non-striker on the match screen");
    }
};

TEST_F(MatchScreen, TheFiguresDressInTheBattingSideOnEntry) {
    enter(8);
    const Kit& bat = kitOf(8);
    EXPECT_EQ(tint("batsman_mc.legs"), Tint{bat.legs});
    EXPECT_EQ(tint("batsman_mc.pads"), Tint{bat.pads});
    EXPECT_EQ(tint("batsmanLeave_mc.helmet"), Tint{bat.helmet});
    EXPECT_EQ(tint("start_btn.shirt1"), Tint{bat.shirt});
    EXPECT_EQ(nonStriker().child("shirt1OtherBatsman")->tint(), Tint{bat.shirt});
    // The fielder wears the opponent the match set-up chose.
    EXPECT_EQ(tint("start_btn.shirt1Field"), Tint{figures::fielderKitOf(game.run.iLeague2)->shirt});
}

TEST_F(MatchScreen, EveryStrokeAndDeliveryWearsItsSide) {
    enter(5);
    playOut("batsmanLeg_mc", 51);
    EXPECT_EQ(tint("batsmanLeg_mc.shirt10"), Tint{kitOf(5).shirt});
    playOut("batsman_mc", 51);
    EXPECT_EQ(tint("batsman_mc.stripe12"), Tint{kitOf(5).stripe});

    game.run.iLeague2 = 6;
    playOut("bowler_mc", 2);
    EXPECT_EQ(tint("bowler_mc.shirt12"), Tint{kitOf(6).shirt});
    EXPECT_EQ(tint("bowler_mc.skin12"), Tint{0x674D2A});
    // Another opponent: the next delivery wears his kit, his bowlers' drawn skin included.
    game.run.iLeague2 = 3;
    playOut("bowler_mc", 2);
    EXPECT_EQ(tint("bowler_mc.shirt12"), Tint{kitOf(3).shirt});
    EXPECT_EQ(tint("bowler_mc.skin12"), std::nullopt);
}

TEST_F(MatchScreen, TheStartFigureShowsTheOpponentOfEachMatch) {
    enter(2);
    for (const int opponent : {0, 7, 1}) {
        game.run.iLeague2 = opponent;
        clip("start_btn").gotoAndStop(1);
        EXPECT_EQ(tint("start_btn.stripe1Field"), Tint{figures::fielderKitOf(opponent)->stripe});
        EXPECT_EQ(tint("start_btn.stripe1"), Tint{kitOf(2).stripe});
    }
    EXPECT_EQ(tint("start_btn.helmet1Field"), Tint{kitOf(1).helmet});
    game.run.iLeague2 = 0;
    clip("start_btn").gotoAndStop(1);
    EXPECT_EQ(tint("start_btn.helmet1Field"), Tint{0x515514}) << "the fielder's own colours";
}

TEST_F(MatchScreen, TheCardsWearTheBattingSideOnItsFrame) {
    enter(4);
    for (const char* card : {"out_mc", "celebration_mc", "partnership_mc"}) {
        clip(card).gotoAndStop(5);
        EXPECT_EQ(tint(std::string(card) + ".helmet1"), Tint{kitOf(4).helmet}) << card;
        EXPECT_EQ(tint(std::string(card) + ".shirt1"), Tint{kitOf(4).shirt}) << card;
        EXPECT_EQ(tint(std::string(card) + ".stripe1"), Tint{kitOf(4).stripe}) << card;
    }
}

TEST_F(MatchScreen, EachEntryBuildsFiguresThatReadTheSidesAnew) {
    enter(9);
    EXPECT_EQ(tint("batsman_mc.pads"), Tint{kitOf(9).pads});
    enter(1);
    EXPECT_EQ(tint("batsman_mc.pads"), Tint{kitOf(1).pads});
    EXPECT_EQ(tint("batsman_mc.helmet"), Tint{kitOf(1).helmet});
}

}  // namespace
