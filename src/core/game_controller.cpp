#include "core/game_controller.h"

#include <array>
#include <string>

namespace core {
namespace {

struct ScreenInfo {
    ScreenNumber number;
    const char* name;
};

constexpr std::array<ScreenInfo, 6> kScreens{{
    {IntroScreen, "IntroScreen"},
    {BetweenMatchesScreen, "BetweenMatchesScreen"},
    {SquadScreen, "SquadScreen"},
    {MatchScreen, "MatchScreen"},
    {PassScreen, "PassScreen"},
    {EndScreen, "EndScreen"},
}};

// Until the screens get their art, each is a field-green backdrop with its name.
std::shared_ptr<stage::Clip> buildBackdrop(const char* name) {
    auto root = stage::clip(name);
    root->add(stage::shape("background_mc",
                           {stage::rect(0, 0, stage::kStageWidth, stage::kStageHeight,
                                        stage::vertical(0, stage::kStageHeight, 0x2E7D32, 0x1B5E20))}));
    stage::TextStyle title;
    title.size = 28;
    title.bold = true;
    title.colour = 0xFFFFFF;
    title.align = stage::Align::Centre;
    root->add(stage::text("title_txt", {0, 360, stage::kStageWidth, 40}, title, name));
    return root;
}

}  // namespace

GameController::GameController(stage::Stage& stage) : stage_(stage) {
    for (const ScreenInfo& s : kScreens) {
        stage_.defineScreen(s.number, {s.name, [name = s.name] { return buildBackdrop(name); }, {}});
    }
    stage_.gotoScreen(IntroScreen);
}

std::unique_ptr<stage::Program> makeGame(stage::Stage& stage) {
    return std::make_unique<GameController>(stage);
}

}  // namespace core
