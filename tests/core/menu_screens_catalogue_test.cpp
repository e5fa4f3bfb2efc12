// The intro, squad, end and passing screens as the menus' logic will find them: every element
// it addresses at its path, of its kind, in the state the art gives it, and laid out so that a
// finger reaches what it aims at.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/art/kit.h"
#include "core/art/screens.h"
#include "core/types.h"
#include "stage/node.h"

namespace {

using stage::NodeKind;
namespace art = core::art;

using Builder = std::shared_ptr<stage::Clip> (*)();

struct Tree {
    const char* name;
    Builder build;
};

// The screens' roots and the intro screen's created pictures, each named as the logic knows it.
const Tree kTrees[] = {
    {"IntroScreen", art::buildIntroScreen},
    {"introMenuButtons", art::makeIntroMenuButtons},
    {"splashIntro", art::makeSplashIntro},
    {"instructions", art::makeInstructions},
    {"BetweenMatchesScreen", art::buildBetweenMatchesScreen},
    {"SquadScreen", art::buildSquadScreen},
    {"PassScreen", art::buildPassScreen},
    {"EndScreen", art::buildEndScreen},
};

std::shared_ptr<stage::Clip> build(const std::string& tree) {
    for (const Tree& t : kTrees) {
        if (tree == t.name) return t.build();
    }
    ADD_FAILURE() << "no tree " << tree;
    return stage::clip();
}

struct Element {
    std::string tree;
    std::string path;
    NodeKind kind;
    bool hiddenAtEntry = false;
    std::optional<std::string> text = std::nullopt;  // where the art's text matters
};

// The intro menu's five cyclic selectors and what each shows when the menu is new.
struct Selector {
    const char* back;
    const char* forward;
    const char* display;
    const char* shownFirst;
};
const Selector kSelectors[] = {
    {"league1BackButton", "league1ForwardButton", "league1Display_txt", "Australia"},
    {"oversSelectionBackButton", "oversSelectionForwardButton", "league2Display_txt", "5 Overs"},
    {"zetBackButton", "zetForwardButton", "zetDisplay_txt", "Ardentia"},
    {"gameBackButton", "gameForwardButton", "gameDisplay_txt", "Beginner"},
    {"difficultyBackButton", "difficultyForwardButton", "difficultyDisplay_txt", "Easy"},
};

std::vector<Element> catalogue() {
    std::vector<Element> all{
        {"introMenuButtons", "twentyovers_btn", NodeKind::Button},
        {"introMenuButtons", "instructions_btn", NodeKind::Button},
        {"splashIntro", "twentyovers_btn", NodeKind::Button},
        {"SquadScreen", "logos_mc", NodeKind::Clip},
        {"SquadScreen", "teamname_txt", NodeKind::Text},
        {"SquadScreen", "chosenButton_btn", NodeKind::Button},
        // The check writes only the lines that fail, so the others must start blank.
        {"SquadScreen", "messagebox_mc", NodeKind::Clip, true},
        {"SquadScreen", "messagebox_mc.isForeign_txt", NodeKind::Text, false, " "},
        {"SquadScreen", "messagebox_mc.isBowler_txt", NodeKind::Text, false, " "},
        {"SquadScreen", "messagebox_mc.isWicketkeeper_txt", NodeKind::Text, false, " "},
        {"EndScreen", "resetscreen_mc", NodeKind::Clip},
        {"EndScreen", "resetscreen_mc.reset_btn", NodeKind::Button},
        {"EndScreen", "victory_mc", NodeKind::Clip, true},
        {"EndScreen", "victory_mc.victory_txt", NodeKind::Text},
        {"EndScreen", "victory_mc.victory1_txt", NodeKind::Text},
    };
    for (const Selector& s : kSelectors) {
        all.push_back({"introMenuButtons", s.back, NodeKind::Button});
        all.push_back({"introMenuButtons", s.forward, NodeKind::Button});
        all.push_back({"introMenuButtons", s.display, NodeKind::Text, false, s.shownFirst});
    }
    for (int n = 1; n <= 15; ++n) {
        const std::string k = std::to_string(n);
        all.push_back({"SquadScreen", "squad" + k + "_mc", NodeKind::Clip});
        all.push_back({"SquadScreen", "squad" + k + "_mc.squad" + k + "_txt", NodeKind::Text});
        all.push_back({"SquadScreen", "info" + k + "Button_btn", NodeKind::Clip});
    }
    for (int n = 1; n <= 6; ++n) {
        all.push_back({"SquadScreen", "info" + std::to_string(n) + "Batsman_txt", NodeKind::Text});
    }
    return all;
}

bool onStage(const stage::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.right() <= art::kWholeStage.w && r.bottom() <= art::kWholeStage.h;
}

bool inside(const stage::Node* n, const stage::Node& ancestor) {
    for (; n; n = n->parent()) {
        if (n == &ancestor) return true;
    }
    return false;
}

// Whether a finger somewhere on the element's drawing lands on it rather than on something
// laid over it, or on art that lets taps through.
bool reachable(stage::Clip& root, const stage::Node& element) {
    const auto box = stage::stageBounds(element);
    if (!box) return false;
    for (double y = box->y + 1; y < box->bottom(); y += 2) {
        for (double x = box->x + 1; x < box->right(); x += 2) {
            if (inside(stage::hitTest(root, {x, y}), element)) return true;
        }
    }
    return false;
}

// The pictures are laid at (0, 0), so they are drawn in stage coordinates.
TEST(MenuScreensArt, EachTreeIsNamedForTheLogicAndStandsAtTheOrigin) {
    for (const Tree& t : kTrees) {
        SCOPED_TRACE(t.name);
        const auto root = t.build();
        EXPECT_EQ(root->name(), t.name);
        EXPECT_EQ(root->x(), 0);
        EXPECT_EQ(root->y(), 0);
        EXPECT_TRUE(stage::stageBounds(*root)) << "draws nothing";
    }
}

TEST(MenuScreensArt, EveryElementLiesAtItsPathWithItsKindAndItsStateAtEntry) {
    for (const Element& e : catalogue()) {
        SCOPED_TRACE(e.tree + ": " + e.path);
        const auto root = build(e.tree);
        const stage::Node* n = root->find(e.path);
        ASSERT_NE(n, nullptr) << "missing";
        EXPECT_EQ(n->kind(), e.kind) << "is a " << stage::kindName(n->kind());
        EXPECT_EQ(n->visible(), !e.hiddenAtEntry);
        // Hidden or not, each draws something within the stage when it shows.
        const auto box = stage::stageBounds(*n);
        ASSERT_TRUE(box) << "draws nothing";
        EXPECT_TRUE(onStage(*box)) << "at " << box->x << ", " << box->y << " size " << box->w << " x "
                                   << box->h;
        if (e.text) {
            EXPECT_EQ(static_cast<const stage::Text*>(n)->text(), *e.text);
        }
    }
}

// The squad screen shows frame teamIndex + 1 of the logo clip for the user's team.
TEST(MenuScreensArt, TheLogoClipShowsOneEmblemPerTeamInTeamOrder) {
    const auto root = art::buildSquadScreen();
    auto* logos = static_cast<stage::Clip*>(root->find("logos_mc"));
    ASSERT_NE(logos, nullptr);
    ASSERT_EQ(logos->frameCount(), core::kTeamCount);
    std::set<const stage::Node*> seen;
    for (int frame = 1; frame <= core::kTeamCount; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        logos->gotoAndStop(frame);
        std::vector<const stage::Node*> shown;
        for (const auto& part : logos->children()) {
            if (part->presentInParent()) shown.push_back(part.get());
        }
        ASSERT_EQ(shown.size(), 1u) << "one emblem at a time";
        seen.insert(shown.front());
        // The emblem carries its team's code, so the frames run in team index order.
        std::vector<std::string> texts;
        for (const auto& c : shown.front()->children()) {
            if (c->kind() == NodeKind::Text) texts.push_back(static_cast<const stage::Text&>(*c).text());
        }
        const std::string code(core::kTeams[static_cast<std::size_t>(frame - 1)].code);
        EXPECT_EQ(texts, std::vector<std::string>{code});
        EXPECT_TRUE(stage::stageBounds(*logos));
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(core::kTeamCount));
}

// Each control must take its own taps: a slot's "i" badge that reached the slot would mark it
// for a swap, and neighbouring arrows must not step each other's settings.
TEST(MenuScreensArt, ControlsTakeTheirOwnTapsAndNoneCoversAnother) {
    struct Controls {
        const char* tree;
        std::vector<std::string> paths;
    };
    std::vector<Controls> sets{
        {"introMenuButtons", {"twentyovers_btn", "instructions_btn"}},
        {"SquadScreen", {"chosenButton_btn"}},
        {"EndScreen", {"resetscreen_mc.reset_btn"}},
    };
    for (const Selector& s : kSelectors) {
        sets[0].paths.insert(sets[0].paths.end(), {s.back, s.forward});
    }
    for (int n = 1; n <= 15; ++n) {
        const std::string k = std::to_string(n);
        sets[1].paths.insert(sets[1].paths.end(), {"squad" + k + "_mc", "info" + k + "Button_btn"});
    }
    for (const Controls& set : sets) {
        const auto root = build(set.tree);
        for (std::size_t i = 0; i < set.paths.size(); ++i) {
            SCOPED_TRACE(std::string(set.tree) + ": " + set.paths[i]);
            const stage::Node* a = root->find(set.paths[i]);
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(reachable(*root, *a)) << "no finger reaches it";
            for (std::size_t j = i + 1; j < set.paths.size(); ++j) {
                EXPECT_FALSE(stage::overlaps(*a, *root->find(set.paths[j]))) << "overlaps " << set.paths[j];
            }
        }
    }
}

// What lies over a screen as a whole: a tap anywhere on the stage goes to it and to nothing
// beneath. The splash opens the menu from any tap; the instructions and the message box close
// from any tap.
TEST(MenuScreensArt, OverlaysTakeATapAnywhereOnTheStage) {
    struct Overlay {
        const char* name;
        std::shared_ptr<stage::Clip> root;
        std::string receiver;
    };
    auto intro = art::buildIntroScreen();
    intro->add(art::makeIntroMenuButtons());
    intro->add(art::makeSplashIntro());
    auto howTo = art::buildIntroScreen();
    howTo->add(art::makeIntroMenuButtons());
    howTo->add(art::makeInstructions());
    auto squad = art::buildSquadScreen();
    squad->find("messagebox_mc")->show();
    const Overlay overlays[] = {
        {"splash", intro, "splashIntro.twentyovers_btn"},
        {"instructions", howTo, "instructions"},
        {"message box", squad, "messagebox_mc"},
    };
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.name);
        const stage::Node* receiver = o.root->find(o.receiver);
        ASSERT_NE(receiver, nullptr);
        int missed = 0;
        for (double y = 1; y < art::kWholeStage.h; y += 20) {
            for (double x = 1; x < art::kWholeStage.w; x += 20) {
                missed += inside(stage::hitTest(*o.root, {x, y}), *receiver) ? 0 : 1;
            }
        }
        EXPECT_EQ(missed, 0);
    }
}

// The game speed "Classic" hides the difficulty's display and both its arrows; nothing of that
// selector may stay behind, such as an empty well for the display.
TEST(MenuScreensArt, HidingTheDifficultyControlsClearsTheirWholeRow) {
    const auto menu = art::makeIntroMenuButtons();
    std::optional<stage::Rect> row;
    for (const char* path : {"difficultyBackButton", "difficultyForwardButton", "difficultyDisplay_txt"}) {
        stage::Node* n = menu->find(path);
        ASSERT_NE(n, nullptr);
        row = stage::unite(row, stage::stageBounds(*n));
        n->hide();
    }
    ASSERT_TRUE(row);
    for (const stage::DrawItem& item : stage::drawList(*menu)) {
        const stage::Rect box = item.matrix.mapRect(*item.node->ownBounds());
        const bool withinRow = box.x >= row->x && box.right() <= row->right() && box.y >= row->y &&
                               box.bottom() <= row->bottom();
        EXPECT_FALSE(withinRow) << "left behind at " << box.x << ", " << box.y;
    }
}

}  // namespace
