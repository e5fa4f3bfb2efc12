// What the display layer reports as changed between two display frames: every change that
// shows, and nothing for a screen on which nothing that shows changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stage/changes.h"
#include "stage/stage.h"
#include "stage_helpers.h"

namespace {

using namespace stage;
using stagetest::block;
using stagetest::plainFrames;

// A small screen: a field, a panel holding a label and a badge, and a clip whose two frames put
// its one part in two places (and its first frame a part it does not hold yet, the bat); and a
// sheet made with the screen but not yet put on it, as a screen keeps a panel it shows on a tap.
struct Scene {
    Stage st;
    Clip* panel = nullptr;
    Text* label = nullptr;
    Shape* badge = nullptr;
    Clip* runner = nullptr;
    Shape* field = nullptr;
    std::shared_ptr<Shape> sheet = block("sheet", 60, 60, 300, 400);

    Scene() {
        Clip& root = st.root();
        field = &root.add(block("field", 0, 0, 480, 800));
        panel = &root.add(clip("panel_mc"));
        panel->setPosition(20, 600);
        label = &panel->add(text("label_txt", {0, 0, 200, 30}, TextStyle{}, "Four"));
        badge = &panel->add(shape("badge", {roundRect(210, 0, 40, 30, 6, solid(0x3366CC))}));
        runner = &root.add(clip("runner_mc"));
        runner->add(block("legs", 0, 0, 10, 20));
        runner->setFrames({Frame{{{"legs", 100, 100}, {"bat", 140, 90}}, false, false},
                           Frame{{{"legs", 110, 100}}, false, false}});
    }
    std::vector<DrawItem> picture() const { return drawList(st.root()); }
};

struct ChangeCase {
    const char* name;
    std::function<void(Scene&)> change;
    std::vector<std::string> changed;  // the objects the comparison names, in any order
};

// An object taken away may be gone by the time the changes are read: the earlier picture's
// names are taken while it still stands.
std::vector<std::string> nameEach(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.node->name());
    return names;
}

std::vector<std::string> namesOf(const std::vector<Change>& changes,
                                 const std::vector<std::string>& before,
                                 const std::vector<DrawItem>& after) {
    std::vector<std::string> names;
    for (const Change& c : changes)
        names.push_back(c.after ? after[*c.after].node->name() : before[*c.before]);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Changes, EveryChangeThatShowsIsReportedWithTheObjectsItTouches) {
    const std::vector<ChangeCase> cases = {
        {"a text set to new words", [](Scene& s) { s.label->setText("Six"); }, {"label_txt"}},
        {"a text's box", [](Scene& s) { s.label->setBox({0, 2, 200, 30}); }, {"label_txt"}},
        {"a text's colour", [](Scene& s) { s.label->style().colour = 0xFF0000; }, {"label_txt"}},
        {"a text's size", [](Scene& s) { s.label->style().size = 20; }, {"label_txt"}},
        {"a shape's primitives",
         [](Scene& s) { s.badge->setItems({roundRect(210, 0, 40, 30, 9, solid(0x3366CC))}); },
         {"badge"}},
        {"an object moved", [](Scene& s) { s.badge->setPosition(0.5, 0); }, {"badge"}},
        {"an object turned", [](Scene& s) { s.badge->setRotation(5); }, {"badge"}},
        {"an object scaled", [](Scene& s) { s.badge->setScale(1, 1.1); }, {"badge"}},
        {"an object faded", [](Scene& s) { s.badge->setAlpha(0.5); }, {"badge"}},
        {"a panel moved takes all it holds",
         [](Scene& s) { s.panel->setPosition(20, 601); },
         {"badge", "label_txt"}},
        {"a panel tinted", [](Scene& s) { s.panel->setTint(0xFF8800); }, {"badge", "label_txt"}},
        {"a tint taken off",
         [](Scene& s) {
             s.panel->setTint(0xFF8800);
             s.panel->clearTint();
         },
         {}},
        {"an object hidden", [](Scene& s) { s.badge->hide(); }, {"badge"}},
        {"a panel hidden", [](Scene& s) { s.panel->hide(); }, {"badge", "label_txt"}},
        {"a clip's next frame", [](Scene& s) { s.runner->gotoAndStop(2); }, {"legs"}},
        {"an object taken away", [](Scene& s) { s.badge->removeFromParent(); }, {"badge"}},
        {"an object added",
         [](Scene& s) { s.st.root().add(block("ball", 50, 50, 8, 8)); },
         {"ball"}},
        // Made before the count was read, only its putting in can move the count.
        {"an object made earlier put in", [](Scene& s) { s.st.root().add(s.sheet); }, {"sheet"}},
        // A framed clip places its parts by name.
        {"a part renamed into another's place on its clip's frame",
         [](Scene& s) { s.runner->child("legs")->setName("bat"); },
         {"bat"}},
        {"a part given the name it has",
         [](Scene& s) { s.runner->child("legs")->setName("legs"); },
         {}},
        {"an object brought to the top",
         [](Scene& s) { s.st.root().add(s.field->self()); },
         {"field"}},
        // Either side of a swap will do: what is named covers every place the two overlap.
        {"an object sent to the bottom names what now lies over it",
         [](Scene& s) { s.st.root().addAt(s.runner->self(), 0); },
         {"badge", "field", "label_txt"}},
        {"the same words again", [](Scene& s) { s.label->setText("Four"); }, {}},
        {"the same place again", [](Scene& s) { s.badge->setPosition(0, 0); }, {}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        const auto before = s.picture();
        const auto beforeNames = nameEach(before);
        const std::uint64_t changesBefore = Node::changes();
        c.change(s);
        const auto after = s.picture();
        std::vector<std::string> expected = c.changed;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(namesOf(compare(before, after), beforeNames, after), expected);
        // A painter that saw the count unmoved takes its last picture as still true.
        if (!expected.empty()) {
            EXPECT_NE(Node::changes(), changesBefore);
        }
    }
}

TEST(Changes, TheBoxesAreWhereAnObjectWasAndWhereItIs) {
    Scene s;
    const auto before = s.picture();
    s.runner->gotoAndStop(2);
    const auto boxes = changedBoxes(before, s.picture());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], (Rect{100, 100, 10, 20}));
    EXPECT_EQ(boxes[1], (Rect{110, 100, 10, 20}));
}

TEST(Changes, AScreenWhoseClipsPlayFramesThatLookAlikeChangesNothing) {
    Scene s;
    // A clip that plays on, every frame showing its part where it stands; a hidden clip that
    // goes on playing; a timer writing into a text what it already says.
    Clip& idle = s.st.root().add(clip("idle_mc"));
    idle.add(block("glow", 300, 300, 30, 30));
    idle.setFrames(plainFrames(6));
    idle.gotoAndPlay(1);
    Clip& hidden = s.st.root().add(clip("hidden_mc"));
    hidden.add(block("ghost", 0, 0, 40, 40));
    hidden.setFrames({Frame{{{"ghost", 0, 0}}, false, false}, Frame{{{"ghost", 50, 0}}, false, false}});
    hidden.hide();
    hidden.gotoAndPlay(1);
    auto timer = s.st.makeTimer(100, 0);
    timer->addTickHandler("same", [&s](int) { s.label->setText("Four"); });
    timer->start();

    auto before = s.picture();
    for (int f = 0; f < 40; ++f) {
        s.st.advanceFrames(1);
        const auto after = s.picture();
        ASSERT_TRUE(compare(before, after).empty()) << "frame " << f;
        before = after;
    }
    EXPECT_GT(timer->tickCount(), 0);
}

TEST(Changes, ANewObjectWhereAFreedOneLayIsANewArt) {
    // Objects are told apart by their art versions too, so one made where a freed one lay is
    // never taken for it.
    Stage st;
    auto first = text("a_txt", {0, 0, 50, 20}, TextStyle{}, "One");
    const std::uint64_t version = first->artVersion();
    first.reset();
    auto second = text("a_txt", {0, 0, 50, 20}, TextStyle{}, "Two");
    EXPECT_NE(second->artVersion(), version);
    const auto old = second->artVersion();
    second->setText("Two");
    EXPECT_EQ(second->artVersion(), old);
    second->setText("Three");
    EXPECT_NE(second->artVersion(), old);
}

}  // namespace
