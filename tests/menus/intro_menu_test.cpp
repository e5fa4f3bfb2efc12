// The intro screen: the splash over the menu, the instructions, the five cyclic selectors, the
// start button and the way back from the end screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "stage/stage.h"

namespace {

// Building the game on the stage already brings up the intro screen, so tests begin there without
// entering it. Many tap the menu while the splash still lies over it: a tap goes to the named
// node, whatever covers it.
struct IntroMenu : ::testing::Test {
    stage::Stage stage;
    core::GameController game{stage};

    void tap(const std::string& path) { stage.tapOn(stage.at(path)); }
    std::string text(const std::string& path) { return stage.textAt(path).text(); }
    std::string menuText(const std::string& name) { return text("introMenuButtons." + name); }
    void tapMenu(const std::string& name) { tap("introMenuButtons." + name); }
    bool onRoot(const std::string& name) { return stage.root().child(name) != nullptr; }

    // The order is team, overs, competition, speed, difficulty, and kDefaults must list its texts
    // the same way. Note that league2Display_txt shows the overs, not a second team.
    std::vector<std::string> displays() {
        return {menuText("league1Display_txt"), menuText("league2Display_txt"),
                menuText("zetDisplay_txt"), menuText("gameDisplay_txt"),
                menuText("difficultyDisplay_txt")};
    }
    // Counts the visible controls instead of asking one of them. A partial count such as 2 records
    // a failure and then returns false, so the calling test goes on.
    bool difficultyControlsShow() {
        const char* controls[] = {"difficultyDisplay_txt", "difficultyBackButton",
                                  "difficultyForwardButton"};
        const int shown = static_cast<int>(
            std::count_if(std::begin(controls), std::end(controls), [&](const char* c) {
                return stage.at(std::string("introMenuButtons.") + c).visible();
            }));
        EXPECT_TRUE(shown == 0 || shown == 3) << "the three difficulty controls go together";
        return shown == 3;
    }
};

const std::vector<std::string> kDefaults{"Australia", "5 Overs", "Ardentia", "Beginner", "Easy"};

TEST_F(IntroMenu, EveryEntryStartsFromTheFirstEntryOfEverySetting) {
    EXPECT_EQ(displays(), kDefaults);

    // Whatever was chosen and wherever the run went, the next entry starts over.
    tapMenu("league1ForwardButton");
    // Every setting is moved off its first entry, some by wrapping backwards. Stepping the speed
    // back lands on Classic, which hides the difficulty controls, so the later check also proves
    // that a new entry shows them again.
    tapMenu("oversSelectionForwardButton");
    tapMenu("zetForwardButton");
    tapMenu("gameBackButton");
    tapMenu("difficultyBackButton");
    // These two have no selector on the menu, so they are written straight into the run to prove
    // that the entry resets them as well.
    game.run.iLeague2 = 7;
    game.run.gameNumber = 6;
    stage.gotoScreen(core::MatchScreen);
    stage.gotoScreen(core::IntroScreen);

    EXPECT_EQ(displays(), kDefaults);
    EXPECT_TRUE(difficultyControlsShow());
    EXPECT_EQ(game.run.gameNumber, 1);
    EXPECT_EQ(game.run.iLeague2, 0);
    for (int index : {game.run.iLeague1, game.run.iOversSelection, game.run.ardentiaLeague,
                      game.run.gameLeague, game.run.difficultyLeague}) {
        EXPECT_EQ(index, 0);
    }
}

// The pointer to member lets one test body read whichever index of the run a selector drives. The
// entries must stand in index order, since the tests use the index to look up the expected text.
struct SelectorCase {
    const char* name;
    const char* back;
    const char* forward;
    const char* display;
    int core::RunState::*index;
    std::vector<std::string> entries;
};
void PrintTo(const SelectorCase& c, std::ostream* os) {
    *os << c.name;
}

const SelectorCase kSelectors[] = {
    {"Team",
     "league1BackButton",
     "league1ForwardButton",
     "league1Display_txt",
     &core::RunState::iLeague1,
     {"Australia", "England", "India", "New Zealand", "Pakistan", "South Africa", "Sri Lanka",
      "West Indies", "Bangladesh", "Netherlands"}},
    {"Overs",
     "oversSelectionBackButton",
     "oversSelectionForwardButton",
     "league2Display_txt",
     &core::RunState::iOversSelection,
     {"5 Overs", "10 Overs", "20 Overs"}},
    {"Competition",
     "zetBackButton",
     "zetForwardButton",
     "zetDisplay_txt",
     &core::RunState::ardentiaLeague,
     {"Ardentia", "Ardentia 16"}},
    {"Speed",
     "gameBackButton",
     "gameForwardButton",
     "gameDisplay_txt",
     &core::RunState::gameLeague,
     {"Beginner", "Slow", "Medium", "Fast", "Classic"}},
    {"Difficulty",
     "difficultyBackButton",
     "difficultyForwardButton",
     "difficultyDisplay_txt",
     &core::RunState::difficultyLeague,
     {"Easy", "Medium", "Hard", "Full"}},
};

struct Selectors : IntroMenu, ::testing::WithParamInterface<SelectorCase> {
    // Every display but this selector's, which no step of it may touch.
    std::vector<std::string> others() {
        // Reads the other four displays at the moment of the call, so a copy taken before the
        // steps can be compared with one taken after. One side is made a std::string so that text
        // is compared, not pointers.
        std::vector<std::string> out;
        for (const SelectorCase& s : kSelectors) {
            if (std::string(s.display) != GetParam().display) out.push_back(menuText(s.display));
        }
        return out;
    }
};

TEST_P(Selectors, ForwardVisitsEveryEntryInOrderAndWrapsToTheFirst) {
    const SelectorCase& s = GetParam();
    const auto before = others();
    const int n = static_cast<int>(s.entries.size());
    for (int k = 1; k <= n; ++k) {
        tapMenu(s.forward);
        // The remainder gives the wrap: with the three overs entries, steps 1, 2 and 3 expect
        // indexes 1, 2 and 0.
        const int expected = k % n;
        // No parentheses are needed: s.index is resolved first, and the member it points to is
        // then taken from game.run.
        EXPECT_EQ(game.run.*s.index, expected) << "after " << k << " forward steps";
        EXPECT_EQ(menuText(s.display), s.entries[static_cast<std::size_t>(expected)]);
    }
    EXPECT_EQ(others(), before);
}

TEST_P(Selectors, BackFromTheFirstEntryShowsTheLastAndWalksDown) {
    const SelectorCase& s = GetParam();
    const auto before = others();
    const int n = static_cast<int>(s.entries.size());
    for (int k = 1; k <= n; ++k) {
        tapMenu(s.back);
        // The first step back wraps from 0 to the last entry: with three entries, steps 1, 2 and 3
        // expect 2, 1 and 0, so the walk also ends where it began.
        const int expected = n - k;
        EXPECT_EQ(game.run.*s.index, expected) << "after " << k << " back steps";
        EXPECT_EQ(menuText(s.display), s.entries[static_cast<std::size_t>(expected)]);
    }
    EXPECT_EQ(others(), before);
}

INSTANTIATE_TEST_SUITE_P(EverySetting, Selectors, ::testing::ValuesIn(kSelectors),
                         [](const auto& info) { return std::string(info.param.name); });

// Speed steps from the start of the menu, and whether the difficulty controls show after them.
struct SpeedCase {
    const char* name;
    // Buttons tapped in order on a fresh menu, so the count starts from Beginner at index 0.
    std::vector<const char*> steps;
    const char* speed;
    bool difficultyShows;
};
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.name;
}

// Classic is the last of five speeds and is reached both ways: four steps forward from index 0, or
// one step back that wraps to 4. The cases then leave it in each direction to show that the
// controls return.
const SpeedCase kSpeedCases[] = {
    {"BackOnBeginnerHides", {"gameBackButton"}, "Classic", false},
    {"ForwardOnFastHides",
     {"gameForwardButton", "gameForwardButton", "gameForwardButton", "gameForwardButton"},
     "Classic",
     false},
    {"ForwardOnClassicShowsAgain", {"gameBackButton", "gameForwardButton"}, "Beginner", true},
    {"BackOnClassicShowsAgain", {"gameBackButton", "gameBackButton"}, "Fast", true},
    {"OtherSpeedsShow", {"gameForwardButton", "gameForwardButton"}, "Medium", true},
};

class Speeds : public IntroMenu, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(Speeds, ClassicAloneHidesTheDifficultyControls) {
    for (const char* step : GetParam().steps) tapMenu(step);
    EXPECT_EQ(menuText("gameDisplay_txt"), GetParam().speed);
    EXPECT_EQ(difficultyControlsShow(), GetParam().difficultyShows);
}

INSTANTIATE_TEST_SUITE_P(GameSpeed, Speeds, ::testing::ValuesIn(kSpeedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroMenu, AHiddenDifficultyKeepsItsChoice) {
    tapMenu("difficultyForwardButton");
    tapMenu("difficultyForwardButton");
    ASSERT_EQ(menuText("difficultyDisplay_txt"), "Hard");
    // One step back from Beginner wraps to Classic and hides the controls; the forward step
    // further down wraps to Beginner and shows them. Index and text are checked while hidden too,
    // so a reset that was undone on showing would still be caught.
    tapMenu("gameBackButton");
    EXPECT_FALSE(difficultyControlsShow());
    EXPECT_EQ(game.run.difficultyLeague, 2);
    EXPECT_EQ(menuText("difficultyDisplay_txt"), "Hard");
    tapMenu("gameForwardButton");
    EXPECT_TRUE(difficultyControlsShow());
    EXPECT_EQ(menuText("difficultyDisplay_txt"), "Hard");
}

TEST_F(IntroMenu, TheSplashComesOffToUncoverTheMenu) {
    ASSERT_TRUE(onRoot("splashIntro"));
    tap("splashIntro.twentyovers_btn");
    EXPECT_FALSE(onRoot("splashIntro"));
    EXPECT_TRUE(onRoot("introMenuButtons"));
    EXPECT_TRUE(stage.at("introMenuButtons").showing());
}

TEST_F(IntroMenu, InstructionsOpenOnTopAndCloseAsOftenAsAsked) {
    tap("splashIntro.twentyovers_btn");
    // One round would not show handlers piling up. Repeating it checks that each opening still
    // leaves exactly one tap handler and that the panel can be laid on top again after being taken
    // off.
    for (int round = 0; round < 3; ++round) {
        tapMenu("instructions_btn");
        ASSERT_TRUE(onRoot("instructions"));
        EXPECT_EQ(stage.root().children().back()->name(), "instructions") << "laid above all";
        EXPECT_EQ(stage.at("instructions").handlerKeys(stage::InputKind::Tap).size(), 1u)
            << "a later opening binds no second handler";
        tap("instructions");
        EXPECT_FALSE(onRoot("instructions"));
    }
    EXPECT_TRUE(onRoot("introMenuButtons"));
}

TEST_F(IntroMenu, InstructionsOpenedOverTheSplashLeaveItHiddenForGood) {
    tapMenu("instructions_btn");
    // The splash is only hidden here, not removed as its own button does. It therefore stays on
    // the root after the instructions close, and its visible flag is what must remain false.
    EXPECT_FALSE(stage.at("splashIntro").visible());
    tap("instructions");
    EXPECT_TRUE(onRoot("splashIntro"));
    EXPECT_FALSE(stage.at("splashIntro").visible());
    // The menu under it works without it.
    tapMenu("league1ForwardButton");
    EXPECT_EQ(menuText("league1Display_txt"), "England");
}

TEST_F(IntroMenu, StartStopsTheSoundBeforeTheSquadScreenAndTakesTheChoicesAlong) {
    tap("splashIntro.twentyovers_btn");
    // One step back from Australia wraps to index 9, the Netherlands, and the overs step moves to
    // index 1. Neither is a default, so finding them after the screen change proves the choices
    // were carried over.
    tapMenu("league1BackButton");
    tapMenu("oversSelectionForwardButton");
    tapMenu("twentyovers_btn");

    EXPECT_EQ(stage.currentScreen(), core::SquadScreen);
    EXPECT_EQ(game.run.iLeague1, 9);
    EXPECT_EQ(game.run.iOversSelection, 1);
    // The game still holds its pointer to the menu after the screen is left, so the missing parent
    // is the sign that the menu came off the stage.
    EXPECT_FALSE(game.introMenuButtons->parent()) << "the menu is gone";
    const auto& calls = stage.headless()->calls();
    ASSERT_FALSE(calls.empty());
    // This is the first entry of the whole log, so the sound stops ahead of the web view calls
    // that entering the squad screen makes.
    EXPECT_EQ(calls.front(), "sound stop-all") << "before anything of the squad screen";
}

// The end screen binds play again to its reset button; the game comes back to a fresh menu.
struct PlayAgain : IntroMenu {
    // Held as shared pointers because play again leaves the end screen: its nodes must stay alive
    // to be checked after they can no longer be looked up by path.
    std::shared_ptr<stage::Node> victory, panel, reset;

    void SetUp() override {
        stage.gotoScreen(core::EndScreen);
        victory = stage.at("victory_mc").self();
        panel = stage.at("resetscreen_mc").self();
        reset = stage.at("resetscreen_mc.reset_btn").self();
        // The panels are shown and the win is set beforehand, so finding them hidden and cleared
        // afterwards proves that the tap changed them rather than that they began that way.
        victory->show();
        panel->show();
        // Bound under the game's own key, which lets playAgain remove this handler by that key.
        // The removal happens while the handler is still running.
        reset->bind(stage::InputKind::Tap, core::GameController::kPlayAgainKey,
                    [this](const stage::InputEvent& tap) { game.playAgain(tap); });
        game.run.finalWonBool = true;
    }
};

TEST_F(PlayAgain, ClearsTheWinHidesTheEndPanelsAndReturnsToTheMenu) {
    // The tap runs the bound handler and so the whole return to the menu, which must then look
    // like a first entry: default texts, with the splash back on the root.
    stage.tapOn(*reset);
    EXPECT_FALSE(game.run.finalWonBool);
    EXPECT_FALSE(victory->visible());
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(reset->hasHandler(stage::InputKind::Tap))
        << "unbound until the end screen wires it";
    EXPECT_EQ(stage.currentScreen(), core::IntroScreen);
    EXPECT_EQ(displays(), kDefaults);
    EXPECT_TRUE(onRoot("splashIntro"));
}

}  // namespace
