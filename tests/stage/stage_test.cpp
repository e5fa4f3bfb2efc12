// The tree, dotted paths and screen moves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "stage_helpers.h"

namespace {

using namespace stage;
using stagetest::enterScreen;
using ::testing::HasSubstr;

// --- tree and paths -----------------------------------------------------------------------

// Leaf names repeat under different parents, as the score box's balls do.
class Paths : public ::testing::Test {
  protected:
    // Builds seven objects below the root, in which the name scoreBall1_txt occurs three times and
    // scoreBall1_mc twice. The texts "deep", "shallow" and "top" tell the three leaves apart, so a
    // lookup that matched on the last name alone would show up as the wrong text.
    void SetUp() override {
        enterScreen(
            st, 1,
            [](Clip& root) {
                // add() hands back the child it has just added. Chaining a second add() therefore
                // nests the text inside the new clip instead of placing it beside that clip.
                auto& box = root.add(clip("scoreBox_mc"));
                auto& over = box.add(clip("overScore_mc"));
                over.add(clip("scoreBall1_mc")).add(text("scoreBall1_txt", {}, {}, "deep"));
                box.add(clip("scoreBall1_mc")).add(text("scoreBall1_txt", {}, {}, "shallow"));
                root.add(text("scoreBall1_txt", {}, {}, "top"));
            },
            {}, "MatchScreen");
    }
    Stage st;
};

// The name of the current screen is an optional first step: "scoreBall1_txt" and
// "MatchScreen.scoreBall1_txt" lead to the same leaf.
TEST_F(Paths, ADottedPathReachesTheLeafUnderThatParent) {
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"scoreBox_mc.overScore_mc.scoreBall1_mc.scoreBall1_txt", "deep"},
        {"scoreBox_mc.scoreBall1_mc.scoreBall1_txt", "shallow"},
        {"scoreBall1_txt", "top"},
        {"MatchScreen.scoreBall1_txt", "top"},
        {"MatchScreen.scoreBox_mc.overScore_mc.scoreBall1_mc.scoreBall1_txt", "deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(st.textAt(c.path).text(), c.text);
    }
    // The screen name with nothing after it stands for the root itself.
    EXPECT_EQ(&st.at("MatchScreen"), &st.root());
}

TEST_F(Paths, EveryObjectIsFoundByItsOwnPathWithOrWithoutTheRootName) {
    std::vector<const Node*> all;
    // A lambda cannot name itself in its own initializer, so it receives itself as the argument
    // self. The return type is spelled out because the recursive call comes before one could be
    // deduced.
    auto walk = [&](auto&& self, const Node& n) -> void {
        for (const auto& c : n.children()) {
            all.push_back(c.get());
            self(self, *c);
        }
    };
    walk(walk, st.root());
    // One scoreBox_mc, one overScore_mc, two scoreBall1_mc and three scoreBall1_txt make seven;
    // the root is not counted. Without this check a walk that found nothing would let the loop
    // below pass without testing anything.
    ASSERT_EQ(all.size(), 7u);
    for (const Node* n : all) {
        SCOPED_TRACE(n->path());
        EXPECT_EQ(st.find(n->path()), n);
        // path() starts below the root, so the screen name has to be put in front by hand to form
        // the longer spelling.
        EXPECT_EQ(st.find("MatchScreen." + n->path()), n);
    }
}

// find() and at() answer the same miss differently: find() returns null, at() throws. A path is
// followed step by step from the root, so an object that exists deeper in the tree is not found by
// its bare name.
TEST_F(Paths, NothingAtAPathIsNullAndAtThrowsNamingThePath) {
    const char* missing[] = {
        "overScore_mc",  // only under scoreBox_mc
        "scoreBox_mc.scoreBall2_mc",
        "scoreBox_mc..overScore_mc",
        "scoreBall1_txt.more",
        "MatchScreen.nothing_mc",
        "OtherScreen.scoreBall1_txt",
        "",
    };
    for (const char* path : missing) {
        SCOPED_TRACE(path);
        EXPECT_EQ(st.find(path), nullptr);
        try {
            st.at(path);
            // Reached only if at() returned normally. Without it a lookup that failed to throw
            // would pass unnoticed, as the check on the message sits in the handler.
            ADD_FAILURE() << "at() found something";
        } catch (const std::out_of_range& e) {
            // The quotes make the whole path count: a message that named only its last step would
            // not match.
            EXPECT_THAT(e.what(), HasSubstr("'" + std::string(path) + "'"));
        }
    }
}

// An object of the wrong kind raises the same exception type as a missing one, so callers of
// clipAt() and textAt() have one failure to handle. Both directions are tried, a text asked for as
// a clip and a clip asked for as a text.
TEST_F(Paths, ATypedLookupOfTheWrongKindThrowsNamingThePath) {
    try {
        st.clipAt("scoreBall1_txt");
        ADD_FAILURE() << "a text passed for a clip";
    } catch (const std::out_of_range& e) {
        EXPECT_THAT(e.what(), HasSubstr("scoreBall1_txt"));
    }
    EXPECT_THROW(st.textAt("scoreBox_mc"), std::out_of_range);
}

TEST_F(Paths, AChildMadeOnTheRootIsFoundByItsName) {
    Clip& ball = st.root().add(clip("ball_mc"));
    EXPECT_EQ(st.find("ball_mc"), &ball);
    EXPECT_EQ(st.find("MatchScreen.ball_mc"), &ball);
    // The shared pointer given to add() was a temporary, so the test holds no ownership of the
    // clip and does not touch ball after this call.
    ball.removeFromParent();
    EXPECT_EQ(st.find("ball_mc"), nullptr);
}

// Screen number 0 means that no move has been made yet. There is still a root at that point, so
// find() and root() can be used before the first gotoScreen().
TEST(Stage, BeforeAnyMoveTheRootIsAnEmptyStage) {
    Stage st;
    EXPECT_EQ(st.currentScreen(), 0);
    EXPECT_EQ(st.root().name(), "stage");
    EXPECT_TRUE(st.root().children().empty());
    EXPECT_EQ(st.find("stage"), &st.root());
}

// --- screens ------------------------------------------------------------------------------

TEST(Screens, AMoveBuildsTheScreenAfreshAndRunsItsSetUpOnce) {
    Stage st;
    // Indexed by screen number, so element 0 stays unused.
    int setUps[3] = {0, 0, 0};
    bool setUpSawItsElements = false;
    auto fill = [](Clip& root) { root.add(stage::text("score_txt", {0, 0, 50, 20}, {}, "0")); };
    st.defineScreen(2, {"Two", [] { return clip(); }, [&] { ++setUps[2]; }});
    enterScreen(st, 1, fill, [&] {
        ++setUps[1];
        // Holds only if the new root is already in place, filled, when the set-up script runs.
        setUpSawItsElements = st.find("score_txt") != nullptr;
    });
    EXPECT_TRUE(setUpSawItsElements);

    // What one visit does to an element is gone on the next.
    auto visit = [&] {
        // Looked up anew on each visit, because a move replaces the whole tree and a reference
        // kept from the last visit would belong to the old one.
        Text& score = st.textAt("score_txt");
        score.setText("99");
        score.hide();
        score.setTint(0xFF0000);
        score.setPosition(40, 40);
    };
    visit();
    st.gotoScreen(2);
    EXPECT_EQ(st.find("score_txt"), nullptr);
    st.gotoScreen(1);
    {
        const Text& score = st.textAt("score_txt");
        EXPECT_EQ(score.text(), "0");
        EXPECT_TRUE(score.visible());
        EXPECT_FALSE(score.tint());
        EXPECT_EQ(score.x(), 0);
    }
    visit();
    st.gotoScreen(1);  // moving to the screen already shown builds it afresh too
    EXPECT_EQ(st.textAt("score_txt").text(), "0");

    // Screen 1 is entered three times: by enterScreen(), on the return from screen 2, and by the
    // move to itself.
    EXPECT_EQ(setUps[1], 3);
    EXPECT_EQ(setUps[2], 1);
    EXPECT_EQ(st.currentScreen(), 1);
    EXPECT_EQ(st.root().name(), "TestScreen");
}

TEST(Screens, ASetUpThatMovesOnEndsOnTheLastScreenEachSetUpRunOnce) {
    Stage st;
    std::vector<std::string> log;
    // A next of 0 ends the chain. The script captures n, next and name by value because it runs
    // after define() has returned, when those locals are gone; st and log outlive it and are taken
    // by reference.
    auto define = [&](int n, int next) {
        const std::string name = "Screen" + std::to_string(n);
        st.defineScreen(n,
                        {name, [] { return clip(); },
                         [&, n, next, name] {
                             log.push_back(name + " begins on " + st.root().name());
                             if (next) st.gotoScreen(next);
                             // The move waits until this set-up returns.
                             log.push_back(name + " ends on " + std::to_string(st.currentScreen()));
                         }});
    };
    define(1, 2);
    define(2, 3);
    define(3, 0);

    st.gotoScreen(1);

    // The order of the lines proves that moves do not nest. If gotoScreen() moved at once inside a
    // set-up, "Screen1 ends" would come last and report screen 3. The first gotoScreen() returns
    // only when the whole chain has run.
    EXPECT_EQ(log, (std::vector<std::string>{"Screen1 begins on Screen1", "Screen1 ends on 1",
                                             "Screen2 begins on Screen2", "Screen2 ends on 2",
                                             "Screen3 begins on Screen3", "Screen3 ends on 3"}));
    EXPECT_EQ(st.currentScreen(), 3);
    EXPECT_EQ(st.root().name(), "Screen3");
}

TEST(Screens, AnUndefinedScreenThrowsAndLeavesTheStageUsable) {
    Stage st;
    int secondSetUps = 0;
    st.defineScreen(1, {"One", [] { return clip(); }, [&] { st.gotoScreen(9); }});
    st.defineScreen(2, {"Two", [] { return clip(); }, [&] { ++secondSetUps; }});

    EXPECT_THROW(st.gotoScreen(9), std::out_of_range);
    EXPECT_EQ(st.currentScreen(), 0);
    // The script of screen 1 asks for screen 9, and the exception comes out of the outer
    // gotoScreen(1).
    EXPECT_THROW(st.gotoScreen(1), std::out_of_range);  // from inside a set-up as well

    // A stage that still believed itself inside the failed set-up would merely put this move off,
    // and the two checks below would fail.
    st.gotoScreen(2);
    EXPECT_EQ(st.currentScreen(), 2);
    EXPECT_EQ(secondSetUps, 1);
}

}  // namespace
