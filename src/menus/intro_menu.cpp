// The intro screen: the menu under its splash, the instructions, the five cyclic settings and
// the start button, and the end screen's way back here.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/art/screens.h"
#include "core/game_controller.h"
#include "menus/menu_rules.h"

namespace core {
namespace {

using stage::InputKind;

// Copies a fixed table of option texts into a list owned by the run state, so every selector can
// work on the same list type whatever enum its texts belong to.
template <class E, std::size_t N>
std::vector<std::string> listOf(const Texts<E, N>& texts) {
    return {texts.texts.begin(), texts.texts.end()};
}

// Each setting: its list, its index and the menu's display that shows it.
struct Setting {
    // Pointers to members rather than to data: a Setting names a place inside any RunState and is
    // joined with a particular game only when `game.run.*s.list` is evaluated. That lets the
    // selectors below be compile-time constants.
    std::vector<std::string> RunState::*list;
    int RunState::*index;
    const char* display;
};
constexpr Setting kTeamSelector{&RunState::leagueArray, &RunState::iLeague1, "league1Display_txt"};
constexpr Setting kOversSelector{&RunState::overSelectionArray, &RunState::iOversSelection,
                                 "league2Display_txt"};
constexpr Setting kCompetitionSelector{&RunState::ardentiaArray, &RunState::ardentiaLeague,
                                       "zetDisplay_txt"};
constexpr Setting kSpeedSelector{&RunState::gameArray, &RunState::gameLeague, "gameDisplay_txt"};
constexpr Setting kDifficultySelector{&RunState::difficultyArray, &RunState::difficultyLeague,
                                      "difficultyDisplay_txt"};

// The menu's controls that the game speed "Classic" takes away.
constexpr const char* kDifficultyControls[] = {"difficultyDisplay_txt", "difficultyBackButton",
                                               "difficultyForwardButton"};

// Reads the entry at the current index without a range check, so the list must be filled and the
// index valid before this runs.
void showSetting(GameController& game, const Setting& s) {
    const auto& list = game.run.*s.list;
    menus::textIn(*game.introMenuButtons, s.display)
        .setText(list[static_cast<std::size_t>(game.run.*s.index)]);
}

// Moves the index one place and shows the result at once. In a list of four, Forward from 3 gives
// 0 and Back from 0 gives 3. The list needs at least one entry, because the display reads it
// straight after the step.
void step(GameController& game, const Setting& s, menus::Step direction) {
    int& index = game.run.*s.index;
    index = menus::stepIndex(index, static_cast<int>((game.run.*s.list).size()), direction);
    showSetting(game, s);
}

// Binds a tap on `node` to one of the controller's handlers, under the handler's own name.
void wire(GameController& game, stage::Node& node, const char* key,
          void (GameController::*handler)(const stage::InputEvent&)) {
    // The binding keeps a reference to the controller and a copy of the handler pointer, so the
    // controller must outlive any node that can still deliver taps.
    node.bind(InputKind::Tap, key,
              [&game, handler](const stage::InputEvent& tap) { (game.*handler)(tap); });
}

}  // namespace

// Builds the intro elements, puts every selector back on its first entry and wires the buttons.
// For each selector the index and list are set before showSetting reads them; that order must
// stay.
void GameController::setUpIntroScreen() {
    run.gameNumber = 1;
    introMenuButtons = art::makeIntroMenuButtons();
    splashIntro = art::makeSplashIntro();
    instructions = art::makeInstructions();

    // Splash and menu each have a control called "twentyovers_btn". The one on the splash only
    // uncovers the menu, while the one on the menu leaves for the squad screen.
    wire(*this, menus::nodeIn(*splashIntro, "twentyovers_btn"), "eventRemoveIntro",
         &GameController::eventRemoveIntro);
    wire(*this, menus::nodeIn(*introMenuButtons, "twentyovers_btn"), "event20overs",
         &GameController::event20overs);
    wire(*this, menus::nodeIn(*introMenuButtons, "instructions_btn"), "showInstructions",
         &GameController::showInstructions);

    stage::Clip& root = stage_.root();
    // The menu goes in before the splash, so that the splash covers it until it is removed.
    root.add(introMenuButtons).setPosition(0, 0);
    root.add(splashIntro).setPosition(0, 0);

    struct Control {
        const char* button;
        void (GameController::*handler)(const stage::InputEvent&);
        const char* key;
    };
    const auto wireAll = [this](std::initializer_list<Control> controls) {
        for (const Control& c : controls) {
            wire(*this, menus::nodeIn(*introMenuButtons, c.button), c.key, c.handler);
        }
    };

    run.iLeague1 = 0;
    run.iLeague2 = 0;
    run.iOversSelection = 0;
    // This list is appended to, so it is emptied first; otherwise a second set-up would list each
    // team twice. The other lists are replaced whole by assignment.
    run.leagueArray.clear();
    for (const Team& t : kTeams) run.leagueArray.emplace_back(t.name);
    run.overSelectionArray = listOf(kOversSetting);
    showSetting(*this, kTeamSelector);
    showSetting(*this, kOversSelector);
    wireAll(
        {{"league1BackButton", &GameController::league1Back, "league1Back"},
         {"league1ForwardButton", &GameController::league1Forward, "league1Forward"},
         {"oversSelectionBackButton", &GameController::oversSelectionBack, "oversSelectionBack"},
         {"oversSelectionForwardButton", &GameController::oversSelectionForward,
          "oversSelectionForward"}});

    run.gameLeague = 0;
    run.gameArray = listOf(kGameSpeed);
    run.ardentiaLeague = 0;
    run.ardentiaArray = listOf(kCompetition);
    showSetting(*this, kCompetitionSelector);
    showSetting(*this, kSpeedSelector);
    wireAll({{"gameBackButton", &GameController::gameBack, "gameBack"},
             {"gameForwardButton", &GameController::gameForward, "gameForward"},
             {"zetBackButton", &GameController::zetBack, "zetBack"},
             {"zetForwardButton", &GameController::zetForward, "zetForward"}});

    run.difficultyLeague = 0;
    run.difficultyArray = listOf(kDifficulty);
    showSetting(*this, kDifficultySelector);
    wireAll({{"difficultyBackButton", &GameController::difficultyBack, "difficultyBack"},
             {"difficultyForwardButton", &GameController::difficultyForward, "difficultyForward"}});
}

void GameController::eventRemoveIntro(const stage::InputEvent&) {
    splashIntro->removeFromParent();
}

// Reached from the menu's button. The splash is hidden and removeInstructions does not show it
// again, so closing the instructions leads back to the menu.
void GameController::showInstructions(const stage::InputEvent&) {
    splashIntro->hide();
    stage_.root().add(instructions).setPosition(0, 0);
    wire(*this, *instructions, "removeInstructions", &GameController::removeInstructions);
}

void GameController::removeInstructions(const stage::InputEvent&) {
    instructions->removeFromParent();
}

// Leaves the intro without copying the chosen settings anywhere: they stay in `run` as lists and
// indices.
void GameController::event20overs(const stage::InputEvent&) {
    stage_.sound().stopAll();
    introMenuButtons->removeFromParent();
    stage_.gotoScreen(SquadScreen);
}

void GameController::league1Back(const stage::InputEvent&) {
    step(*this, kTeamSelector, menus::Step::Back);
}
void GameController::league1Forward(const stage::InputEvent&) {
    step(*this, kTeamSelector, menus::Step::Forward);
}
void GameController::oversSelectionBack(const stage::InputEvent&) {
    step(*this, kOversSelector, menus::Step::Back);
}
void GameController::oversSelectionForward(const stage::InputEvent&) {
    step(*this, kOversSelector, menus::Step::Forward);
}
void GameController::zetBack(const stage::InputEvent&) {
    step(*this, kCompetitionSelector, menus::Step::Back);
}
void GameController::zetForward(const stage::InputEvent&) {
    step(*this, kCompetitionSelector, menus::Step::Forward);
}
void GameController::difficultyBack(const stage::InputEvent&) {
    step(*this, kDifficultySelector, menus::Step::Back);
}
void GameController::difficultyForward(const stage::InputEvent&) {
    step(*this, kDifficultySelector, menus::Step::Forward);
}

// The speed steps like the other selectors, but each step must also refresh the difficulty
// controls, since it may have reached or left "Classic".
void GameController::gameBack(const stage::InputEvent&) {
    step(*this, kSpeedSelector, menus::Step::Back);
    showDifficultyForSpeed();
}
void GameController::gameForward(const stage::InputEvent&) {
    step(*this, kSpeedSelector, menus::Step::Forward);
    showDifficultyForSpeed();
}

// The difficulty keeps its index while hidden: the match set-up still applies it.
void GameController::showDifficultyForSpeed() {
    // Compares the text, not the index, with the Classic entry. This works because
    // setUpIntroScreen fills gameArray from the same kGameSpeed table.
    const std::string& speed = run.gameArray[static_cast<std::size_t>(run.gameLeague)];
    const bool classic = speed == kGameSpeed(GameSpeed::Classic);
    for (const char* control : kDifficultyControls) {
        menus::nodeIn(*introMenuButtons, control).setVisible(!classic);
    }
}

// Clears the won flag and hides both end-screen elements before going back to the intro. The tap
// is unbound under the key kPlayAgainKey, so the reset button does not keep this binding for the
// next round.
void GameController::playAgain(const stage::InputEvent&) {
    run.finalWonBool = false;
    stage_.at("victory_mc").hide();
    stage_.at("resetscreen_mc").hide();
    stage_.at("resetscreen_mc.reset_btn").unbind(InputKind::Tap, kPlayAgainKey);
    stage_.gotoScreen(IntroScreen);
}

}  // namespace core
