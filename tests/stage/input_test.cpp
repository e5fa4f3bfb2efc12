// Press, release and tap: who takes an input, in what order, and what binding by key means.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "stage_helpers.h"

namespace {

using namespace stage;
using stagetest::block;
using stagetest::enterScreen;
using Log = std::vector<std::string>;

const char* kindWord(InputKind k) {
    switch (k) {
        case InputKind::Press:
            return "press";
        case InputKind::Release:
            return "release";
        case InputKind::Tap:
            return "tap";
    }
    // Reached just for a value outside the three kinds; the switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return "?";
}

// What a chain of objects hears of one input on `target`, innermost first.
Log heard(InputKind kind, const std::string& target, const std::vector<std::string>& chain) {
    // These lines must match, character for character, what the fixture's handlers write. A press
    // on the tip gives "tip press on tip" and then "MenuScreen press on tip": the hearer changes,
    // the target does not.
    Log out;
    for (const std::string& n : chain) out.push_back(n + " " + kindWord(kind) + " on " + target);
    return out;
}

// A menu panel with two buttons over a backdrop, and a tip lying over part of one button.
class Input : public ::testing::Test {
  protected:
    // The points follow from the layout below. The play button covers 100 to 300 across and 100 to
    // 150 down, the quit button the same width from 200 to 250. The tip covers 150 to 190 by 110
    // to 130, so onTip lies on both the tip and the play button, while the two points on the
    // button itself avoid the tip.
    static constexpr Point onPlay{110, 110};
    static constexpr Point elsewhereOnPlay{250, 140};
    static constexpr Point onQuit{110, 210};
    static constexpr Point onTip{160, 120};
    static constexpr Point onBack{50, 50};

    void SetUp() override {
        enterScreen(
            st, 1,
            [](Clip& root) {
                // The order of adding is the paint order: the backdrop must come first and the tip
                // last, or the tip would not cover the button.
                root.add(block("back", 0, 0, 480, 800));
                Clip& menu = root.add(clip("menu_mc"));
                menu.setPosition(100, 100);
                menu.add(button("play_btn")).add(block("play_face", 0, 0, 200, 50));
                Button& quit = menu.add(button("quit_btn"));
                quit.setPosition(0, 100);
                quit.add(block("quit_face", 0, 0, 200, 50));
                root.add(block("tip", 150, 110, 40, 20));
            },
            {}, "MenuScreen");
        // The logging handlers are bound before a test adds its own, so on one object they run
        // first. The test that leaves the screen relies on this.
        listen(st.root());
    }

    // Every object logs every input it hears, with the object the finger was on.
    void listen(Node& n) {
        for (InputKind k : {InputKind::Press, InputKind::Release, InputKind::Tap}) {
            n.bind(k, "log", [this, &n](const InputEvent& e) {
                // The handler checks that the event names the object it is bound to, while the
                // target stays the object where the input began.
                EXPECT_EQ(e.current, &n);
                log.push_back(n.name() + " " + kindWord(e.kind) + " on " + e.target->name());
            });
        }
        for (const auto& c : n.children()) listen(*c);
    }

    Stage st;
    Log log;
};

TEST_F(Input, TheTopmostVisibleObjectTakesItThenEveryPanelHoldingIt) {
    // Input goes to one object and then up through its holders, not to things that merely lie
    // underneath: a press on the tip is not heard by the button below it. With the backdrop hidden
    // nothing is hit, and the screen's root itself becomes the target.
    const struct {
        const char* name;
        Point at;
        std::function<void(Stage&)> change;
        Log expected;
    } cases[] = {
        {"a button's art", onPlay, nullptr,
         heard(InputKind::Press, "play_face", {"play_face", "play_btn", "menu_mc", "MenuScreen"})},
        {"the other button", onQuit, nullptr,
         heard(InputKind::Press, "quit_face", {"quit_face", "quit_btn", "menu_mc", "MenuScreen"})},
        {"the tip over the button", onTip, nullptr,
         heard(InputKind::Press, "tip", {"tip", "MenuScreen"})},
        {"the tip hidden", onTip, [](Stage& s) { s.at("tip").hide(); },
         heard(InputKind::Press, "play_face", {"play_face", "play_btn", "menu_mc", "MenuScreen"})},
        {"the tip letting input through", onTip, [](Stage& s) { s.at("tip").setTakesInput(false); },
         heard(InputKind::Press, "play_face", {"play_face", "play_btn", "menu_mc", "MenuScreen"})},
        {"the menu hidden", onPlay, [](Stage& s) { s.at("menu_mc").hide(); },
         heard(InputKind::Press, "back", {"back", "MenuScreen"})},
        {"the backdrop", onBack, nullptr, heard(InputKind::Press, "back", {"back", "MenuScreen"})},
        {"nothing at all", onBack, [](Stage& s) { s.at("back").hide(); },
         heard(InputKind::Press, "MenuScreen", {"MenuScreen"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already been set up once before the test body; this call undoes what the
        // row before changed, such as a hidden tip or menu.
        SetUp();  // a fresh screen for each case
        log.clear();
        // Rows without a change hold an empty function, and calling that would throw.
        if (c.change) c.change(st);
        st.pressAt(c.at);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(Input, ATapComesFromTheInnermostObjectHoldingBothDownAndUp) {
    const std::vector<std::string> playChain{"play_face", "play_btn", "menu_mc", "MenuScreen"};
    // The target of a tap is the innermost holder that the two ends share. Down on the play button
    // and up on the quit button meet in menu_mc, so neither button hears a tap. The tip is a child
    // of the root and not of the menu, so from there to the button the two meet in the root.
    const struct {
        const char* name;
        Point down, up;
        Log expectedTaps;
    } cases[] = {
        {"down and up on one button", onPlay, elsewhereOnPlay,
         heard(InputKind::Tap, "play_face", playChain)},
        {"up on the other button", onPlay, onQuit,
         heard(InputKind::Tap, "menu_mc", {"menu_mc", "MenuScreen"})},
        {"up off the menu", onPlay, onBack, heard(InputKind::Tap, "MenuScreen", {"MenuScreen"})},
        {"down on the tip, up on the button under it", onTip, onPlay,
         heard(InputKind::Tap, "MenuScreen", {"MenuScreen"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        st.pressAt(c.down);
        // The press lines go too, so that the first line left must come from the release.
        log.clear();
        st.releaseAt(c.up);
        Log taps;
        for (const std::string& line : log) {
            if (line.find(" tap ") != std::string::npos) taps.push_back(line);
        }
        EXPECT_EQ(taps, c.expectedTaps);
        // The release comes first, from where the finger came up.
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.front().find(" release "), std::string::npos) << log.front();
    }
}

TEST_F(Input, AReleaseWithoutAPressMakesNoTap) {
    st.pressAt(onPlay);
    st.releaseAt(onPlay);
    // The first pair has made its tap and used up the press. The second release is still heard
    // along the whole chain, but has no press to pair with.
    log.clear();
    st.releaseAt(onPlay);  // the finger is already up
    EXPECT_EQ(log, heard(InputKind::Release, "play_face",
                         {"play_face", "play_btn", "menu_mc", "MenuScreen"}));
}

TEST_F(Input, InputStraightToAnObjectGoesOnToEverythingHoldingIt) {
    const std::vector<std::string> chain{"play_btn", "menu_mc", "MenuScreen"};
    // No point is looked up here, so play_face, the button's own child, hears nothing. The rows
    // share one stage: a press sent straight to the button and then a release give no tap, and
    // tapOn sends a tap without a press or a release.
    const struct {
        std::function<void(Stage&, Node&)> send;
        Log expected;
    } cases[] = {
        {[](Stage& s, Node& n) { s.pressOn(n); }, heard(InputKind::Press, "play_btn", chain)},
        {[](Stage& s, Node& n) { s.releaseOn(n); }, heard(InputKind::Release, "play_btn", chain)},
        {[](Stage& s, Node& n) { s.tapOn(n); }, heard(InputKind::Tap, "play_btn", chain)},
    };
    for (const auto& c : cases) {
        log.clear();
        c.send(st, st.at("menu_mc.play_btn"));
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(Input, HandlersAreBoundAndUnboundByKey) {
    Node& play = st.at("menu_mc.play_btn");
    Log runs;
    // The name is copied into the returned function, which outlives this call; the list is
    // referred to and must outlive the binding.
    auto handler = [&runs](std::string name) {
        return [&runs, name](const InputEvent&) { runs.push_back(name); };
    };
    EXPECT_TRUE(play.bind(InputKind::Tap, "start", handler("start")));
    // A key is taken for each kind of input by itself. A second handler under the same key and
    // kind is refused and the first stays, so binding again is harmless and the tap below runs
    // "start" once.
    EXPECT_FALSE(play.bind(InputKind::Tap, "start", handler("start again")));
    EXPECT_FALSE(play.unbind(InputKind::Tap, "never bound"));
    EXPECT_FALSE(play.unbind(InputKind::Press, "start"));  // bound for taps, not presses
    EXPECT_TRUE(play.isBound(InputKind::Tap, "start"));

    st.tapOn(play);
    EXPECT_EQ(runs, Log{"start"});

    EXPECT_TRUE(play.unbind(InputKind::Tap, "start"));
    EXPECT_FALSE(play.isBound(InputKind::Tap, "start"));
    runs.clear();
    st.tapOn(play);
    EXPECT_TRUE(runs.empty());
}

TEST_F(Input, AHandlerThatUnbindsAnotherOfTheSameInputStopsItRunning) {
    Node& play = st.at("menu_mc.play_btn");
    Log runs;
    // The removal happens while the tap is being handed out. The second handler must be skipped,
    // and the third must still get its turn although the list changed under the loop.
    play.bind(InputKind::Tap, "first", [&](const InputEvent&) {
        runs.push_back("first");
        play.unbind(InputKind::Tap, "second");
    });
    play.bind(InputKind::Tap, "second", [&](const InputEvent&) { runs.push_back("second"); });
    play.bind(InputKind::Tap, "third", [&](const InputEvent&) { runs.push_back("third"); });

    st.tapOn(play);
    EXPECT_EQ(runs, (Log{"first", "third"}));
}

TEST_F(Input, AfterAHandlerMovesToAnotherScreenTheOldScreenHearsNothingMore) {
    st.defineScreen(2, {"OtherScreen", [] { return clip(); }, {}});
    // menu_mc and the old root stand further up the chain and would hear the press next; changing
    // the screen has to cut that walk short.
    st.at("menu_mc.play_btn").bind(InputKind::Press, "leave", [&](const InputEvent&) {
        st.gotoScreen(2);
    });
    log.clear();

    st.pressAt(onPlay);
    EXPECT_EQ(st.currentScreen(), 2);
    // play_btn's own "log" handler was bound before "leave" and still ran.
    EXPECT_EQ(log, heard(InputKind::Press, "play_face", {"play_face", "play_btn"}));

    // The fixture's handlers went with the old screen, so the new root needs its own before the
    // release can be logged.
    listen(st.root());
    log.clear();
    st.releaseAt(onPlay);  // the finger went down on a screen that is gone: no tap
    // The new screen is empty, so the root takes the release. A press remembered across the change
    // would add a tap line here.
    EXPECT_EQ(log, heard(InputKind::Release, "OtherScreen", {"OtherScreen"}));
}

}  // namespace
