// No text anywhere in the game is drawn smaller than 14 stage units: on a phone held upright
// anything smaller stops being readable. Every screen is walked as it is entered, with the
// panels the logic shows later (visible or not) and the pictures the intro makes, plus the cards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/art/screens.h"
#include "core/game_controller.h"
#include "figures/figures.h"
#include "stage/node.h"
#include "stage/stage.h"

namespace {

constexpr double kSmallestText = 14;

// Paths of the texts below the smallest size, under `node` (named `path`).
void collectSmall(const stage::Node& node, const std::string& path, std::vector<std::string>& out) {
    if (node.kind() == stage::NodeKind::Text) {
        const auto& text = static_cast<const stage::Text&>(node);
        if (text.style().size < kSmallestText) {
            out.push_back(path + " (" + std::to_string(text.style().size) + ")");
        }
    }
    int i = 0;
    for (const auto& child : node.children()) {
        const std::string name = child->name().empty() ? "#" + std::to_string(i) : child->name();
        collectSmall(*child, path + "." + name, out);
        ++i;
    }
}

std::string listed(const std::vector<std::string>& paths) {
    std::string s;
    for (const auto& p : paths) s += "\n  " + p;
    return s;
}

class ScreenTexts : public ::testing::TestWithParam<int> {};

TEST_P(ScreenTexts, NoTextIsSmallerThanTheSmallestSize) {
    stage::Stage stage;
    core::GameController game{stage};
    stage.gotoScreen(GetParam());
    std::vector<std::string> small;
    collectSmall(stage.root(), stage.root().name(), small);
    ASSERT_FALSE(stage.root().children().empty()) << "the screen laid nothing";
    EXPECT_TRUE(small.empty()) << "texts below " << kSmallestText << ":" << listed(small);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenTexts, ::testing::Range(1, 7));

TEST(PictureTexts, NoTextIsSmallerThanTheSmallestSize) {
    struct Picture {
        std::string name;
        std::shared_ptr<stage::Clip> clip;
    };
    const std::vector<Picture> pictures{
        {"introMenuButtons", core::art::makeIntroMenuButtons()},
        {"splashIntro", core::art::makeSplashIntro()},
        {"instructions", core::art::makeInstructions()},
        {"outscorecard_353", figures::outscorecard_353()},
        {"partnership_346", figures::partnership_346()},
        {"cele_339", figures::cele_339()},
    };
    for (const auto& p : pictures) {
        ASSERT_NE(p.clip, nullptr) << p.name;
        std::vector<std::string> small;
        collectSmall(*p.clip, p.name, small);
        EXPECT_TRUE(small.empty()) << "texts below " << kSmallestText << ":" << listed(small);
    }
}

}  // namespace
