// Frames and frame scripts, frame art, visibility, overlap and tint.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/stage.h"
#include "stage_helpers.h"

namespace {

using namespace stage;
using stagetest::block;
using stagetest::draws;
using stagetest::enterScreen;
using stagetest::plainFrames;
using stagetest::sameBox;
using Log = std::vector<std::string>;

// --- playing --------------------------------------------------------------------------------

TEST(Frames, APlayingClipMovesOneFramePerDisplayFrameUntilAFrameStopsIt) {
    // Numbers outside the clip are brought to the nearest frame: 9 of 4 shows frame 4, and 0
    // starts from frame 1, so the next display frame shows 2. Being on the same frame is not the
    // same as being stopped: a clip with a single frame, or a panel, stays where it is and still
    // reports that it is playing.
    const struct {
        const char* name;
        int frames;  // 0: a panel, without frame art
        std::vector<int> stopFrames;
        int scriptStopsOn;  // a frame whose script calls stop(); 0 for none
        bool play;          // gotoAndPlay(from), else gotoAndStop(from)
        int from;
        std::vector<int> expected;  // the frame after each display frame
        bool playingAfter;
    } cases[] = {
        {"wraps from the last frame to frame 1", 4, {}, 0, true, 1, {2, 3, 4, 1, 2}, true},
        {"plays on from where it is sent", 4, {}, 0, true, 3, {4, 1, 2}, true},
        {"a stop frame halts it", 4, {3}, 0, true, 1, {2, 3, 3, 3}, false},
        {"a stop on the last frame keeps it from wrapping", 3, {3}, 0, true, 2, {3, 3}, false},
        {"a script calling stop() halts it", 4, {}, 2, true, 1, {2, 2, 2}, false},
        {"sent to a stop frame to play, it stays", 4, {2}, 0, true, 2, {2, 2}, false},
        {"shown and stopped, it stays", 4, {}, 0, false, 2, {2, 2}, false},
        {"a frame past the last is the last", 4, {}, 0, false, 9, {4, 4}, false},
        {"a frame before the first is the first", 4, {}, 0, true, 0, {2, 3}, true},
        {"a clip of one frame stays on it", 1, {}, 0, true, 1, {1, 1}, true},
        {"a panel stays on its one frame", 0, {}, 0, true, 1, {1, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        Clip& mc = st.root().add(clip("mc"));
        // A panel is a clip that was given no frames at all, so a count of 0 must skip this call.
        if (c.frames > 0) mc.setFrames(plainFrames(c.frames, c.stopFrames));
        if (c.scriptStopsOn) mc.setFrameScript(c.scriptStopsOn, [](Clip& self) { self.stop(); });
        if (c.play) {
            mc.gotoAndPlay(c.from);
        } else {
            mc.gotoAndStop(c.from);
        }
        std::vector<int> seen;
        // The length of the expected list sets how many display frames are run, so a row needs no
        // count of its own.
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            st.advanceFrames(1);
            seen.push_back(mc.currentFrame());
        }
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(mc.playing(), c.playingAfter);
    }
}

// Clips are taken one after another in paint order, each moving and running its script before the
// next one moves. The bowler reaches frame 2 and stops the ball before the ball's turn, so the
// ball stays on 1. If all clips moved first and the scripts ran afterwards, the ball would already
// be on 2.
TEST(Frames, AClipStoppedByAnEarlierScriptOfTheSameFrameStaysPut) {
    Stage st;
    Clip& bowler = st.root().add(clip("bowler_mc"));
    Clip& ball = st.root().add(clip("ball_mc"));  // later in paint order
    bowler.setFrames(plainFrames(3));
    ball.setFrames(plainFrames(3));
    bowler.setFrameScript(2, [&](Clip&) { ball.stop(); });
    bowler.gotoAndPlay(1);
    ball.gotoAndPlay(1);
    st.advanceFrames(2);
    EXPECT_EQ(bowler.currentFrame(), 3);
    EXPECT_EQ(ball.currentFrame(), 1);
}

// --- frame scripts ----------------------------------------------------------------------------

TEST(FrameScripts, EnteringAFrameByCreationGoToOrPlayingRunsItsScript) {
    // Each row begins with "1", logged when the clip is made on the screen. A go-to runs the
    // script of its target at once: gotoAndPlay(2) logs "2" and the two display frames add "3" and
    // "1". play() enters no frame by itself, so its three display frames give "2", "3" and "1".
    const struct {
        const char* name;
        std::function<void(Clip&)> then;
        int displayFrames;
        Log expected;
    } cases[] = {
        {"made on a screen", [](Clip&) {}, 0, {"1"}},
        {"made and left stopped", [](Clip&) {}, 3, {"1"}},
        {"shown and stopped", [](Clip& c) { c.gotoAndStop(3); }, 2, {"1", "3"}},
        {"played from a frame", [](Clip& c) { c.gotoAndPlay(2); }, 2, {"1", "2", "3", "1"}},
        {"played where it is", [](Clip& c) { c.play(); }, 3, {"1", "2", "3", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        Log log;
        enterScreen(st, 1, [&](Clip& root) {
            Clip& mc = root.add(clip("mc"));
            mc.setFrames(plainFrames(3));
            for (int f = 1; f <= 3; ++f) {
                // The frame number is copied into the script, because the script runs long after
                // the loop variable is gone.
                mc.setFrameScript(f, [&log, f](Clip&) { log.push_back(std::to_string(f)); });
            }
        });
        c.then(st.clipAt("mc"));
        st.advanceFrames(c.displayFrames);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(FrameScripts, ANewClipRunsItsFirstFrameScriptAfterTheSetUpThatMadeIt) {
    Stage st;
    Log log;
    auto scripted = [&log](const std::string& name) {
        auto mc = clip(name);
        mc->setFrameScript(1, [&log, name](Clip&) { log.push_back(name + " frame 1"); });
        return mc;
    };
    // The screen is built by the first function and set up by the second. built_mc exists before
    // the set-up begins, yet its script waits until the set-up has ended, so set-up code can still
    // change clips before their first scripts run. The waiting scripts then run in the order their
    // clips were added.
    enterScreen(
        st, 1, [&](Clip& root) { root.add(scripted("built_mc")); },
        [&] {
            log.push_back("set-up begins");
            // scripted() has already given this clip a script for frame 1. Setting another
            // replaces it, unlike a key, which refuses a second handler: "made_mc frame 1" appears
            // once in the log.
            Clip& made = st.root().add(scripted("made_mc"));
            // A clip made by a frame-1 script is new as well and owes its own script.
            made.setFrameScript(1, [&](Clip& self) {
                log.push_back("made_mc frame 1");
                self.add(scripted("inner_mc"));
            });
            log.push_back("set-up ends");
        });
    EXPECT_EQ(log, (Log{"set-up begins", "set-up ends", "built_mc frame 1", "made_mc frame 1",
                        "inner_mc frame 1"}));
}

TEST(FrameScripts, AClipMadeByATapHandlerRunsItsFirstScriptRightAfterThatHandler) {
    Stage st;
    Log log;
    enterScreen(st, 1, [](Clip& root) {
        root.add(clip("menu_mc")).add(button("go_btn")).add(block("face", 0, 0, 50, 50));
    });
    // The new clip's script is owed as soon as this handler returns, not when the whole tap is
    // over. It therefore runs between this handler and the one on the panel, which can count on
    // the new clip having been started.
    st.at("menu_mc.go_btn").bind(InputKind::Tap, "make", [&](const InputEvent&) {
        log.push_back("handler begins");
        auto mc = clip("new_mc");
        mc->setFrameScript(1, [&](Clip&) { log.push_back("new_mc frame 1"); });
        st.root().add(mc);
        log.push_back("handler ends");
    });
    st.at("menu_mc").bind(InputKind::Tap, "panel",
                          [&](const InputEvent&) { log.push_back("panel hears the tap"); });

    st.tapOn(st.at("menu_mc.go_btn"));

    EXPECT_EQ(log,
              (Log{"handler begins", "handler ends", "new_mc frame 1", "panel hears the tap"}));
}

TEST(FrameScripts, FrameChangesKeepChildTextsAndTints) {
    Stage st;
    Clip& board = st.root().add(clip("board_mc"));
    Text& label = board.add(text("label_txt", {0, 0, 80, 20}, {}, "0"));
    Shape& badge = board.add(block("badge", 0, 30, 10, 10));
    std::vector<Frame> frames = plainFrames(3);
    // Frame 2 lists the label alone and its second value is false, so the badge is not shown
    // there. The badge must still exist and keep its tint while it is out of the picture.
    frames[1] = Frame{{{"label_txt"}}, false, false};  // frame 2 leaves the badge out
    board.setFrames(frames);
    board.gotoAndPlay(1);

    label.setText("42");
    label.setTint(0x112233);
    badge.setTint(0x00FF00);
    // From frame 1 of 3, five advances pass 2, 3, 1, 2 and 3, so the badge is left out twice and
    // comes back in between. Rebuilding the children on entering a frame would bring back the
    // label's "0" and lose the tints.
    for (int i = 0; i < 5; ++i) {  // through every frame and round again
        st.advanceFrames(1);
        SCOPED_TRACE("frame " + std::to_string(board.currentFrame()));
        EXPECT_EQ(label.text(), "42");
        EXPECT_EQ(label.tint(), std::optional<Rgb>(0x112233));
        EXPECT_EQ(badge.tint(), std::optional<Rgb>(0x00FF00));
    }
    // The same must hold for jumps: going to 2 takes the badge out and going to 1 brings it back,
    // without playing between them.
    board.gotoAndStop(2);
    board.gotoAndStop(1);
    EXPECT_EQ(label.text(), "42");
    EXPECT_EQ(badge.tint(), std::optional<Rgb>(0x00FF00));
}

// --- frame art --------------------------------------------------------------------------------

// A bowler's clip whose frames carry the ball about, and leave it out on one frame.
TEST(FrameArt, PlacementsMoveAPartAndAFrameThatLeavesItOutDrawsNothingOfIt) {
    Stage st;
    Clip& bowler = st.root().add(clip("bowler_mc"));
    // The clip's offset, the placement and the part's own position all count. On frame 1 the ball
    // stands at 10 + 100 + 5 = 115 and 20 + 0 + 5 = 25. On frame 2 the placement's scale also
    // doubles the ball's own offset: 10 + 200 + 2 * 5 = 220 and 20 + 50 + 2 * 5 = 80, with sides
    // of 20.
    bowler.setPosition(10, 20);
    bowler.add(block("arm", 0, 0, 10, 10));
    Shape& ball = bowler.add(block("ball", 0, 0, 10, 10));
    ball.setPosition(5, 5);
    Placement arm{"arm"};
    Placement near{"ball", 100, 0};
    Placement far{"ball", 200, 50, 0, 2, 2, 0.5};
    bowler.setFrames({
        Frame{{arm, near}, false, false}, Frame{{arm, far}, false, false},
        Frame{{arm}, false, false},  // the ball has left the hand
        Frame{{arm}, true, false},   // unlisted parts show where they stand
    });
    // Frame 4 puts the ball at 15, 25, which is the clip's offset plus the ball's own. The
    // placements of the earlier frames thus left the ball's position as it was set.
    const struct {
        int frame;
        std::optional<Rect> bounds;  // the ball's, in stage coordinates
        double alpha;
    } cases[] = {
        {1, Rect{115, 25, 10, 10}, 1},
        {2, Rect{220, 80, 20, 20}, 0.5},  // placed, then its own position, scaled by 2
        {3, std::nullopt, 0},
        {4, Rect{15, 25, 10, 10}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        bowler.gotoAndStop(c.frame);
        EXPECT_TRUE(sameBox(stageBounds(ball), c.bounds));
        EXPECT_EQ(draws(st.root(), ball), c.bounds.has_value());
        if (c.bounds) {
            const Point centre{c.bounds->x + c.bounds->w / 2, c.bounds->y + c.bounds->h / 2};
            EXPECT_EQ(hitTest(st.root(), centre), &ball);
            // The alpha of the placement shows in the draw list, so the ball's item is looked up
            // by its node; the arm has an item of its own.
            for (const DrawItem& item : drawList(st.root())) {
                if (item.node == &ball) {
                    EXPECT_DOUBLE_EQ(item.alpha, c.alpha);
                }
            }
        } else {
            // This point is the centre of the ball on frame 1, clear of the arm, so a hit here
            // would mean that a part left out still takes input. Without bounds the ball does not
            // even overlap itself.
            EXPECT_EQ(hitTest(st.root(), {120, 30}), nullptr);
            EXPECT_FALSE(overlaps(ball, ball));
        }
    }
}

// --- visibility -------------------------------------------------------------------------------

TEST(Visibility, AHiddenObjectDrawsNothingAndTakesNoInputButPlaysAndHasBounds) {
    // Both rows look at the same clip and art and differ in what is hidden, the clip or the panel
    // around it. The results must be the same, so hiding has to reach down through children.
    const struct {
        const char* name;
        const char* hide;
    } cases[] = {{"hidden itself", "cover_mc.front_mc"}, {"inside a hidden panel", "cover_mc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        Log log;
        enterScreen(st, 1, [](Clip& root) {
            root.add(block("back", 0, 0, 100, 100));
            Clip& front = root.add(clip("cover_mc")).add(clip("front_mc"));
            front.add(block("front_art", 25, 25, 50, 50));
            front.setFrames(plainFrames(3));
        });
        Node& back = st.at("back");
        Clip& front = st.clipAt("cover_mc.front_mc");
        Node& art = st.at("cover_mc.front_mc.front_art");
        back.bind(InputKind::Press, "log", [&](const InputEvent&) { log.push_back("back"); });
        front.bind(InputKind::Press, "log", [&](const InputEvent&) { log.push_back("front"); });
        // The art must take the input before it is hidden; otherwise the checks further on could
        // pass for a wrong reason.
        ASSERT_EQ(hitTest(st.root(), {50, 50}), &art);

        st.at(c.hide).hide();
        front.gotoAndPlay(1);

        EXPECT_FALSE(draws(st.root(), art));
        EXPECT_TRUE(draws(st.root(), back));
        EXPECT_EQ(hitTest(st.root(), {50, 50}), &back);
        st.pressAt({50, 50});
        EXPECT_EQ(log, Log{"back"});
        // Hiding ends drawing and input and nothing else. The bounds stay, the overlap with the
        // backdrop stays, and two display frames carry the clip from frame 1 to 3.
        EXPECT_TRUE(sameBox(stageBounds(front), Rect{25, 25, 50, 50}));
        EXPECT_TRUE(overlaps(front, back));
        st.advanceFrames(2);
        EXPECT_EQ(front.currentFrame(), 3);

        st.at(c.hide).show();
        EXPECT_TRUE(draws(st.root(), art));
        EXPECT_EQ(hitTest(st.root(), {50, 50}), &art);
    }
}

TEST(Visibility, ArtThatTakesNoInputLetsItThrough) {
    Stage st;
    Node& back = st.root().add(block("back", 0, 0, 100, 100));
    // Added later with the same box, the glare covers the backdrop completely, so a hit on the
    // backdrop can come about just by passing through it.
    Node& glare = st.root().add(block("glare", 0, 0, 100, 100));
    glare.setTakesInput(false);
    EXPECT_EQ(hitTest(st.root(), {50, 50}), &back);
    EXPECT_TRUE(draws(st.root(), glare));
}

// --- overlap ----------------------------------------------------------------------------------

TEST(Overlap, BoundingBoxesInStageCoordinates) {
    using Pair = std::pair<const Node*, const Node*>;
    // Each function builds its objects under the root and returns two of them. The root keeps them
    // alive, so the plain pointers stay good while the row's stage lives. An empty box for the
    // first object must also mean no overlap, even where its geometry would lie over the second.
    const struct {
        const char* name;
        std::function<Pair(Clip&)> build;
        std::optional<Rect> firstBounds;
        bool overlap;
    } cases[] = {
        {"through nested positions",
         [](Clip& root) -> Pair {
             Clip& outer = root.add(clip("outer"));
             outer.setPosition(100, 100);
             Clip& inner = outer.add(clip("inner"));
             inner.setPosition(50, 0);
             return {&inner.add(block("a", 0, 0, 10, 10)), &root.add(block("b", 155, 105, 10, 10))};
         },
         Rect{150, 100, 10, 10}, true},
        {"edges that touch do not overlap",
         [](Clip& root) -> Pair {
             // The first box ends at x = 110, where the second begins. Sharing an edge without
             // sharing area does not count.
             Clip& outer = root.add(clip("outer"));
             outer.setPosition(100, 100);
             return {&outer.add(block("a", 0, 0, 10, 10)), &root.add(block("b", 110, 100, 10, 10))};
         },
         Rect{100, 100, 10, 10}, false},
        {"through a scaled panel",
         [](Clip& root) -> Pair {
             // The scale applies to the offset and the size: 10 becomes 20 and the side of 10
             // becomes 20, so the box ends at 40. The second one starts at 39 and reaches in by a
             // single unit.
             Clip& outer = root.add(clip("outer"));
             outer.setScale(2, 2);
             return {&outer.add(block("a", 10, 10, 10, 10)), &root.add(block("b", 39, 39, 5, 5))};
         },
         Rect{20, 20, 20, 20}, true},
        {"a scaled box touching another",
         [](Clip& root) -> Pair {
             Clip& outer = root.add(clip("outer"));
             outer.setScale(2, 2);
             return {&outer.add(block("a", 10, 10, 10, 10)), &root.add(block("b", 40, 20, 5, 5))};
         },
         Rect{20, 20, 20, 20}, false},
        {"through a turned panel",
         [](Clip& root) -> Pair {
             // With y pointing down, a turn of 90 takes (x, y) to (-y, x). The corner (20, 10)
             // goes to (-10, 20), and the panel's 100 makes the box run from 90 to 100 across and
             // from 0 to 20 down. Unturned, it would start at x = 100 and miss the second box.
             Clip& outer = root.add(clip("outer"));
             outer.setPosition(100, 0);
             outer.setRotation(90);
             return {&outer.add(block("a", 0, 0, 20, 10)), &root.add(block("b", 92, 15, 2, 2))};
         },
         Rect{90, 0, 10, 20}, true},
        {"a panel's box spans its children",
         [](Clip& root) -> Pair {
             // The second box, from 15 to 20, lies in the gap between the two children. It counts
             // because overlap compares whole boxes, not the art inside them.
             Clip& panel = root.add(clip("panel"));
             panel.add(block("a", 0, 0, 10, 10));
             panel.add(block("c", 30, 30, 10, 10));
             return {&panel, &root.add(block("b", 15, 15, 5, 5))};
         },
         Rect{0, 0, 40, 40}, true},
        {"hidden objects still overlap",
         [](Clip& root) -> Pair {
             Node& a = root.add(block("a", 0, 0, 10, 10));
             Node& b = root.add(block("b", 5, 5, 10, 10));
             a.hide();
             b.hide();
             return {&a, &b};
         },
         Rect{0, 0, 10, 10}, true},
        {"a part its clip's frame leaves out has no bounds",
         [](Clip& root) -> Pair {
             Clip& mc = root.add(clip("mc"));
             Node& a = mc.add(block("a", 0, 0, 10, 10));
             mc.add(block("c", 0, 0, 10, 10));
             mc.setFrames({Frame{{{"c"}}, false, false}});
             return {&a, &root.add(block("b", 0, 0, 10, 10))};
         },
         std::nullopt, false},
        {"a clip whose frame shows none of its parts has no bounds",
         [](Clip& root) -> Pair {
             // Frame 1 shows unlisted parts and would give the clip a box. Frame 2 lists nothing
             // and shows nothing unlisted, so no child is left to measure.
             Clip& mc = root.add(clip("mc"));
             mc.add(block("c", 0, 0, 10, 10));
             mc.setFrames({Frame{{}, true, false}, Frame{{}, false, false}});
             mc.gotoAndStop(2);
             return {&mc, &root.add(block("b", 0, 0, 10, 10))};
         },
         std::nullopt, false},
        {"a child of a part left out has no bounds",
         [](Clip& root) -> Pair {
             // The frame leaves out the holder, not the shape inside it, so the bounds have to
             // take in every clip above the object and not just the nearest.
             Clip& mc = root.add(clip("mc"));
             Node& a = mc.add(clip("holder")).add(block("a", 0, 0, 10, 10));
             mc.setFrames({Frame{{}, false, false}});
             return {&a, &root.add(block("b", 0, 0, 10, 10))};
         },
         std::nullopt, false},
        {"an empty text draws nothing",
         [](Clip& root) -> Pair {
             // The text has an area of 50 by 20 over the second box, but without words that area
             // does not count as bounds.
             return {&root.add(text("a", {0, 0, 50, 20}, {})), &root.add(block("b", 0, 0, 10, 10))};
         },
         std::nullopt, false},
        {"an empty panel draws nothing",
         [](Clip& root) -> Pair {
             return {&root.add(clip("a")), &root.add(block("b", 0, 0, 10, 10))};
         },
         std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        const auto [a, b] = c.build(st.root());
        EXPECT_TRUE(sameBox(stageBounds(*a), c.firstBounds));
        EXPECT_EQ(overlaps(*a, *b), c.overlap);
        EXPECT_EQ(overlaps(*b, *a), c.overlap);
    }
}

TEST(Overlap, TheBoxOfArtHoldsItsGeometryAndHalfItsStroke) {
    const struct {
        const char* name;
        Primitive item;
        std::optional<Rect> bounds;
    } cases[] = {
        {"filled rectangle", rect(1, 2, 3, 4, solid(0)), Rect{1, 2, 3, 4}},
        {"stroked rectangle", rect(0, 0, 10, 10, std::nullopt, pen(0, 2)), Rect{-1, -1, 12, 12}},
        {"ellipse", ellipse(-5, -5, 10, 10, solid(0)), Rect{-5, -5, 10, 10}},
        {"polygon", polygon({{0, 0}, {10, 4}, {3, -6}}, solid(0)), Rect{0, -6, 10, 10}},
        {"line", line({0, 0}, {10, 0}, pen(0, 4)), Rect{-2, -2, 14, 4}},
        {"curve by its control points",
         path({{PathOp::Move, {0, 0}, {}, {}}, {PathOp::Cubic, {5, -10}, {15, 10}, {20, 0}}},
              solid(0)),
         Rect{0, -10, 20, 20}},
        {"neither fill nor stroke", rect(0, 0, 10, 10, std::nullopt), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(sameBox(Shape("s", {c.item}).ownBounds(), c.bounds));
    }
}

// --- tint -------------------------------------------------------------------------------------

TEST(Tint, SettingReplacesAndClearingIsNeutral) {
    Stage st;
    Shape& ball = st.root().add(block("ball", 0, 0, 10, 10));
    // The draw list is made anew at each call, so the result follows the latest tint. The ball is
    // the one thing drawn, and at(0) throws if it is missing.
    auto drawnTint = [&] { return drawList(st.root()).at(0).tint; };
    EXPECT_FALSE(drawnTint());
    ball.setTint(0xFF0000);
    // The second tint takes the place of the first: the result is plain blue, not a mixture, and
    // clearing it later does not bring the red back.
    ball.setTint(0x0000FF);
    EXPECT_EQ(ball.tint(), std::optional<Rgb>(0x0000FF));
    EXPECT_EQ(drawnTint(), std::optional<Rgb>(0x0000FF));
    ball.clearTint();
    EXPECT_FALSE(ball.tint());
    EXPECT_FALSE(drawnTint());
}

TEST(Tint, TheOutermostTintRecoloursEverythingInside) {
    const std::optional<Rgb> none;
    // The nearest tint to the root wins outright and hides those further in. With green outside,
    // blue between and red inside, the stripe is drawn green; take the green away and it is blue.
    const struct {
        std::optional<Rgb> outer, middle, inner;
        std::optional<Rgb> drawn;
    } cases[] = {
        {none, none, none, none},
        {none, none, 0xFF0000, 0xFF0000},
        {0x00FF00, none, none, 0x00FF00},
        {0x00FF00, none, 0xFF0000, 0x00FF00},
        {none, 0x0000FF, 0xFF0000, 0x0000FF},
        {0x00FF00, 0x0000FF, 0xFF0000, 0x00FF00},
    };
    for (const auto& c : cases) {
        Stage st;
        Clip& outer = st.root().add(clip("kit_mc"));
        Clip& middle = outer.add(clip("shirt_mc"));
        Shape& inner = middle.add(block("stripe", 0, 0, 10, 10));
        if (c.outer) outer.setTint(*c.outer);
        if (c.middle) middle.setTint(*c.middle);
        if (c.inner) inner.setTint(*c.inner);
        const auto items = drawList(st.root());
        // Panels add no items of their own, so one shape gives one item. The assertion also guards
        // the index in the next line.
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].tint, c.drawn);
    }
}

}  // namespace
