// The canvas keeps a backdrop and sprites between paints. Whatever it keeps must be known by
// everything that changes how an object looks: each change shows on the next paint of what
// sync reports, for an object in the backdrop and for one in the foreground alike, and the
// picture mended so equals the picture painted whole.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_helpers.h"
#include "render/painter.h"
#include "stage/stage.h"

namespace {

using canvastest::sameWithin;
using canvastest::Window;

constexpr double kScale = 1.5;  // a screen of pixel ratio 1.5: fractional device positions

std::shared_ptr<stage::Clip> tree() {
    auto root = stage::clip("root");
    root->add(stage::shape("field", {stage::rect(0, 0, 480, 800, stage::solid(0x205020))}));
    auto& part = root->add(stage::clip("part_mc"));
    part.setPosition(40, 40);
    stage::Fill shading{
        0, 1, stage::LinearGradient{{0, 0}, {0, 60}, {{0, 0x3366FF, 1}, {1, 0x001133, 0.8}}}};
    part.add(stage::shape(
        "s", {stage::roundRect(0, 0, 90, 60, 8, shading, stage::pen(0xFFFFFF, 2)),
              stage::polygon({{10, 70}, {60, 70}, {35, 100}}, stage::solid(0xCC3300, 0.7)),
              stage::path({{stage::PathOp::Move, {0, 110}},
                           {stage::PathOp::Quad, {45, 90}, {90, 110}},
                           {stage::PathOp::Close}},
                          stage::solid(0xEEEE00))}));
    stage::TextStyle style;
    style.colour = 0xFFFFFF;
    style.size = 16;
    part.add(stage::text("t_txt", {0, 120, 200, 44}, style, "Batsman scored Four runs"));
    return root;
}

stage::Shape& shapeOf(stage::Clip& r) {
    return static_cast<stage::Shape&>(*r.find("part_mc.s"));
}
stage::Text& textOf(stage::Clip& r) {
    return static_cast<stage::Text&>(*r.find("part_mc.t_txt"));
}
stage::Node& partOf(stage::Clip& r) {
    return *r.find("part_mc");
}

// Changes one primitive of the shape in place.
std::function<void(stage::Clip&)> primitive(std::function<void(stage::Primitive&)> edit,
                                            std::size_t which = 0) {
    return [edit, which](stage::Clip& r) {
        auto items = shapeOf(r).items();
        edit(items[which]);
        shapeOf(r).setItems(items);
    };
}

struct KeepCase {
    const char* name;
    std::function<void(stage::Clip&)> change;
};
void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.name;
}

const KeepCase kCases[] = {
    {"shape_kind", primitive([](stage::Primitive& p) { p.kind = stage::Primitive::Rect; })},
    {"shape_box", primitive([](stage::Primitive& p) { p.box.w = 80; })},
    {"corner_radius", primitive([](stage::Primitive& p) { p.radius = 20; })},
    {"polygon_point", primitive([](stage::Primitive& p) { p.points[2].y = 90; }, 1)},
    {"path_control", primitive([](stage::Primitive& p) { p.path[1].p1.y = 80; }, 2)},
    {"fill_colour", primitive([](stage::Primitive& p) { p.fill->colour = 0x00CC00; }, 1)},
    {"fill_alpha", primitive([](stage::Primitive& p) { p.fill->alpha = 0.3; }, 1)},
    {"gradient_stop",
     primitive([](stage::Primitive& p) { p.fill->gradient->stops[1].colour = 0xFF0000; })},
    {"gradient_line", primitive([](stage::Primitive& p) {
         p.fill->gradient->to = {90, 0};
     })},
    {"stroke_colour", primitive([](stage::Primitive& p) { p.stroke->colour = 0x000000; })},
    {"stroke_width", primitive([](stage::Primitive& p) { p.stroke->width = 5; })},
    {"stroke_alpha", primitive([](stage::Primitive& p) { p.stroke->alpha = 0.4; })},
    {"text_words", [](stage::Clip& r) { textOf(r).setText("Batsman scored Six runs"); }},
    {"text_box",
     [](stage::Clip& r) {
         textOf(r).setBox({10, 120, 200, 44});
     }},
    {"text_font", [](stage::Clip& r) { textOf(r).style().font = "DejaVu Sans Mono"; }},
    {"text_size", [](stage::Clip& r) { textOf(r).style().size = 14; }},
    {"text_bold", [](stage::Clip& r) { textOf(r).style().bold = true; }},
    {"text_colour", [](stage::Clip& r) { textOf(r).style().colour = 0xFFCC00; }},
    {"text_align", [](stage::Clip& r) { textOf(r).style().align = stage::Align::Right; }},
    {"text_wrap", [](stage::Clip& r) { textOf(r).style().wrap = true; }},
    {"half_pixel_move", [](stage::Clip& r) { partOf(r).setPosition(40.5, 40); }},
    {"whole_pixel_move", [](stage::Clip& r) { partOf(r).setPosition(42, 43); }},
    {"rotation", [](stage::Clip& r) { partOf(r).setRotation(7); }},
    {"scale", [](stage::Clip& r) { partOf(r).setScale(1.2, 1.2); }},
    {"alpha", [](stage::Clip& r) { partOf(r).setAlpha(0.6); }},
    {"tint", [](stage::Clip& r) { partOf(r).setTint(0xFF8800); }},
    {"hidden", [](stage::Clip& r) { partOf(r).hide(); }},
};

struct Where {
    const char* name;
    bool foreground;
};

class Kept : public ::testing::TestWithParam<std::tuple<Where, KeepCase>> {};

TEST_P(Kept, EveryChangeShowsOnTheNextPaintOfWhatSyncReports) {
    const auto& [where, c] = GetParam();
    auto root = tree();
    Window window(kScale);
    window.show(*root);
    if (where.foreground) {
        // Moved and put back, the part is lively: it is painted from sprites over the backdrop.
        partOf(*root).setPosition(41, 40);
        window.show(*root);
        partOf(*root).setPosition(40, 40);
        window.show(*root);
        ASSERT_GT(window.canvas.kept().foregroundItems, 0u);
    } else {
        ASSERT_EQ(window.canvas.kept().foregroundItems, 0u);
    }
    const QImage before = window.image;
    c.change(*root);
    const QRegion changed = window.show(*root);
    EXPECT_FALSE(changed.isEmpty()) << "sync saw no change";
    EXPECT_NE(window.image, before) << "the old look stayed";
    EXPECT_EQ(window.image, window.whole())
        << "the mended picture is not the picture painted whole";
    EXPECT_TRUE(sameWithin(window.image, canvastest::fresh(*root, kScale)));
}

INSTANTIATE_TEST_SUITE_P(Canvas, Kept,
                         ::testing::Combine(::testing::Values(Where{"backdrop", false},
                                                              Where{"foreground", true}),
                                            ::testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST(Canvas, AStillTreeIsNeverPaintedAgain) {
    auto root = tree();
    Window window(kScale);
    EXPECT_EQ(window.show(*root), QRegion(window.canvas.stageRect()));
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(window.show(*root).isEmpty()) << "sync " << i;
}

TEST(Canvas, APlacementDrawsEverythingAfreshAtTheNewScale) {
    auto root = tree();
    Window window(1);
    window.show(*root);
    window.place(2);
    EXPECT_EQ(window.show(*root), QRegion(window.canvas.stageRect()));
    EXPECT_EQ(window.image.size(), QSize(960, 1600));
    EXPECT_TRUE(sameWithin(window.image, canvastest::fresh(*root, 2)));
}

TEST(Canvas, WhatAnOpaqueBoxHidesChangesNothing) {
    auto root = tree();
    auto& cover = root->add(stage::shape(
        "cover",
        {stage::roundRect(20, 20, 300, 300, 10, stage::vertical(20, 320, 0x101010, 0x303030))}));
    Window window(kScale);
    window.show(*root);
    partOf(*root).setPosition(50, 45);  // still wholly under the cover
    EXPECT_TRUE(window.show(*root).isEmpty());
    cover.setAlpha(0.99);  // now it shows through
    EXPECT_FALSE(window.show(*root).isEmpty());
    EXPECT_TRUE(sameWithin(window.image, canvastest::fresh(*root, kScale)));
}

// What the canvas takes a cover to hide must be what Qt paints over, or what changes there is
// left out of the picture. Qt clamps each radius of a rounded rectangle to half its own side, so
// a radius past half the shorter side gives elliptical corners. At each corner of the box the
// cover is taken to hide lie two marks that change colour: one wholly inside the box, which the
// canvas leaves out as hidden, and one reaching a little past it, which it mends only around it.
struct CoverCase {
    const char* name;
    stage::Primitive cover;
};
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

const CoverCase kCovers[] = {
    {"rect", stage::rect(40, 300, 400, 100, stage::solid(0x102030))},
    {"radius_within_both_halves", stage::roundRect(40, 300, 400, 100, 20, stage::solid(0x102030))},
    {"radius_past_half_the_height",
     stage::roundRect(40, 300, 400, 100, 80, stage::solid(0x102030))},
    {"radius_past_half_the_width", stage::roundRect(200, 100, 80, 400, 60, stage::solid(0x102030))},
    {"radius_past_both_halves",
     stage::roundRect(40, 300, 400, 100, 500, stage::vertical(300, 400, 0x102030, 0x304050))},
};

std::vector<stage::Primitive> marksAt(const stage::Rect& hidden, double inset, stage::Rgb colour) {
    const double side = 10;
    std::vector<stage::Primitive> marks;
    for (const double x : {hidden.x + inset, hidden.right() - inset - side}) {
        for (const double y : {hidden.y + inset, hidden.bottom() - inset - side})
            marks.push_back(stage::rect(x, y, side, side, stage::solid(colour)));
    }
    return marks;
}

class Covers : public ::testing::TestWithParam<std::tuple<double, CoverCase>> {};

TEST_P(Covers, WhatACoverIsTakenToHideIsWhatQtPaintsOver) {
    const auto& [scale, c] = GetParam();
    const auto hidden = stage::opaqueBox(c.cover);
    ASSERT_TRUE(hidden);
    auto root = stage::clip("root");
    root->add(stage::shape("field", {stage::rect(0, 0, 480, 800, stage::solid(0x205020))}));
    auto& inside = root->add(stage::shape("inside", marksAt(*hidden, 1.5, 0xFFFFFF)));
    auto& past = root->add(stage::shape("past", marksAt(*hidden, -2, 0xFFFFFF)));
    root->add(stage::shape("cover", {c.cover}));
    Window window(scale);
    window.show(*root);
    inside.setItems(marksAt(*hidden, 1.5, 0xFF00FF));
    past.setItems(marksAt(*hidden, -2, 0xFF00FF));
    window.show(*root);
    EXPECT_TRUE(sameWithin(window.image, canvastest::fresh(*root, scale)));
}

INSTANTIATE_TEST_SUITE_P(Canvas, Covers,
                         ::testing::Combine(::testing::Values(1.0, 3.0),
                                            ::testing::ValuesIn(kCovers)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + "_ratio_" +
                                    std::to_string(int(std::get<0>(info.param)));
                         });

// The test tree with a ticker beside it that moves every display frame, as something on the
// stage always does (a light pulses, a figure breathes), in a window.
struct Ticking {
    std::shared_ptr<stage::Clip> root = tree();
    stage::Node& ticker = root->add(
        stage::shape("ticker", {stage::ellipse(400, 700, 20, 20, stage::solid(0xFFFFFF))}));
    Window window{kScale};
    int frame = 0;

    Ticking() { window.show(*root); }
    void show() { window.show(*root); }
    // `s` seconds of display frames, the ticker moving in each.
    void seconds(int s) {
        for (const int end = frame + 30 * s; frame < end; ++frame) {
            ticker.setPosition(frame % 2, 0);
            window.show(*root);
        }
    }
    std::size_t foreground() const { return window.canvas.kept().foregroundItems; }
};

// What moved once and stopped must go back into the backdrop after a few still seconds, while
// something else goes on moving: kept in the foreground, it is composed again from sprites
// wherever anything near it changes.
TEST(Canvas, WhatStaysStillGoesBackIntoTheBackdropWhileSomethingElseMoves) {
    Ticking t;
    partOf(*t.root).setPosition(41, 40);
    t.show();
    ASSERT_GE(t.foreground(), 2u) << "the part's shape and text";
    t.seconds(5);
    EXPECT_EQ(t.foreground(), 1u) << "only the ticker is still changing";
    EXPECT_EQ(t.window.image, t.window.whole());
    EXPECT_TRUE(sameWithin(t.window.image, canvastest::fresh(*t.root, kScale)));
}

// What comes and goes (the panel before each ball) stays a sprite between its showings, so that
// showing it again copies it rather than painting all that lies under it afresh; it too goes
// back into the backdrop once it has stayed as it is for long enough. (A screen on which
// nothing changes is not even looked at again: what settles goes back at the next change.)
TEST(Canvas, WhatComesAndGoesStaysInTheForegroundForAWhile) {
    Ticking t;
    partOf(*t.root).hide();
    t.show();
    partOf(*t.root).show();
    t.seconds(10);
    EXPECT_EQ(t.foreground(), 3u) << "ten seconds after it came back";
    t.seconds(30);
    EXPECT_EQ(t.foreground(), 1u) << "forty seconds after";
    EXPECT_EQ(t.window.image, t.window.whole());
}

// A panel over most of the stage (the scoreboard at an over's end) hides a big shape of the
// backdrop, which is not painted out of the backdrop in the frame the panel comes. The shape
// goes while the panel is up; whenever the panel goes, in the next frame or after seconds of
// frames with time to spare, what lay under it must show as it is now, not as the panel found
// it.
TEST(Canvas, WhatAPanelHidesIsPaintedOutBeforeThePanelGoes) {
    for (const int upFor : {0, 5}) {
        SCOPED_TRACE("the panel up for " + std::to_string(upFor) + " s");
        auto root = tree();
        auto& board = root->add(stage::shape(
            "board", {stage::ellipse(40, 40, 400, 460, stage::solid(0xC0A060)),
                      stage::polygon({{60, 60}, {420, 80}, {240, 480}}, stage::solid(0x604020))}));
        auto& panel = root->add(
            stage::shape("panel", {stage::rect(20, 20, 440, 500, stage::solid(0x102030))}));
        panel.hide();
        auto& ticker = root->add(
            stage::shape("ticker", {stage::ellipse(400, 700, 20, 20, stage::solid(0xFFFFFF))}));
        Window window(kScale);
        window.show(*root);  // all of it in the backdrop
        int frame = 0;
        const auto seconds = [&](int s) {
            for (const int end = frame + 30 * s; frame < end; ++frame) {
                ticker.setPosition(frame % 2, 0);
                window.show(*root);
            }
        };
        panel.show();
        window.show(*root);
        board.hide();
        seconds(upFor);
        panel.hide();
        window.show(*root);
        EXPECT_EQ(window.image, window.whole());
        EXPECT_TRUE(sameWithin(window.image, canvastest::fresh(*root, kScale)));
    }
}

// The window syncs twice a frame, at its tick and as it paints; the paint's sync of the frame a
// panel comes in (the scoreboards over the field) has nothing new to show and no time to spare,
// so nothing of what the panel hides is painted out in it. The frames after paint it out, a share
// at most in each, and the picture stays true all along.
TEST(Canvas, WhatAPanelHidesWaitsForALaterFrame) {
    auto root = tree();
    root->add(stage::shape(
        "board", {stage::ellipse(40, 40, 400, 460, stage::solid(0xC0A060)),
                  stage::polygon({{60, 60}, {420, 80}, {240, 480}}, stage::solid(0x604020))}));
    auto& panel =
        root->add(stage::shape("panel", {stage::rect(20, 20, 440, 500, stage::solid(0x102030))}));
    panel.hide();
    auto& ticker = root->add(
        stage::shape("ticker", {stage::ellipse(400, 700, 20, 20, stage::solid(0xFFFFFF))}));
    Window window(kScale);
    window.show(*root);  // all of it in the backdrop
    panel.show();
    window.show(*root);  // the frame's tick: the board goes out of sight under the panel
    const std::size_t hidden = window.canvas.kept().waiting;
    ASSERT_GT(hidden, 0u);
    window.show(*root);  // the same frame's paint
    EXPECT_EQ(window.canvas.kept().waiting, hidden);
    std::size_t before = hidden;
    for (int frame = 1; frame <= 30 && before > 0; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        ticker.setPosition(frame % 2, 0);
        window.show(*root);
        const std::size_t afterTick = window.canvas.kept().waiting;
        window.show(*root);
        const std::size_t afterPaint = window.canvas.kept().waiting;
        EXPECT_LE(afterPaint, before);
        EXPECT_TRUE(afterTick == before || afterPaint == afterTick);  // a share at most
        EXPECT_EQ(window.image, window.whole());
        before = afterPaint;
    }
    EXPECT_EQ(before, 0u);
    panel.hide();
    window.show(*root);
    EXPECT_TRUE(sameWithin(window.image, canvastest::fresh(*root, kScale)));
}

// Panels that come into view stacked over the whole stage, each a veil over everything and an
// opaque card: under the top card nothing shows, but around it every veil and card edge below
// does. A score on the top card changes and a mark moves under the stack at every frame; the
// picture stays what a fresh paint gives at a phone's ratio, where the stage is painted in bands.
TEST(Canvas, PanelsStackedOverTheStageShowAllThatLiesAroundTheTopOne) {
    constexpr double kPhone = 2.25;
    auto root = tree();
    auto& mark = root->add(
        stage::shape("mark", {stage::ellipse(200, 300, 60, 60, stage::solid(0xFFFFFF))}));
    stage::Text* score = nullptr;
    std::vector<stage::Node*> panels;
    for (int n = 0; n < 3; ++n) {
        auto& panel = root->add(stage::clip("panel" + std::to_string(n)));
        panel.add(stage::shape("veil", {stage::rect(0, 0, 480, 800, stage::solid(0x000000, 0.3))}));
        const stage::Rect card{6.0 + 2 * n, 5.0 + n, 466, 788};
        panel.add(stage::shape(
            "card", {stage::roundRect(card.x + 3, card.y + 5, card.w, card.h, 14,
                                      stage::solid(0x000000, 0.35)),
                     stage::roundRect(card.x, card.y, card.w, card.h, 14,
                                      stage::solid(0x203050 + 0x100000 * n),
                                      stage::pen(0xD4AF37, 2))}));
        stage::TextStyle style;
        style.size = 30;
        style.colour = 0xFFFFFF;
        score = &static_cast<stage::Text&>(
            panel.add(stage::text("score", {40, 60.0 + 40 * n, 300, 36}, style, "0")));
        panels.push_back(&panel);
    }
    Window window(kPhone);
    for (stage::Node* panel : panels) panel->hide();
    window.show(*root);
    for (stage::Node* panel : panels) panel->show();
    for (int frame = 1; frame <= 8; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        mark.setPosition(frame * 7, frame * 3);
        score->setText(std::to_string(frame * 17));
        window.show(*root);
        EXPECT_EQ(window.image, window.whole());
        EXPECT_TRUE(sameWithin(window.image, canvastest::fresh(*root, kPhone)));
    }
}

// In a window wider or taller than the stage, the stage lies at an offset: what every sync
// reports is in the window's device pixels, a redraw of the whole stage (a new screen) as much
// as a mend.
TEST(Canvas, AtAnOffsetEverySyncReportsTheWindowsPixels) {
    const QPoint origin(110, 37);
    auto root = tree();
    render::Canvas canvas;
    canvas.place(origin, 1);
    const QRect stage(origin, QSize(480, 800));
    EXPECT_EQ(canvas.stageRect(), stage);
    EXPECT_EQ(canvas.sync(*root), QRegion(stage)) << "the first paint";
    partOf(*root).setPosition(44, 40);
    const QRegion mended = canvas.sync(*root);
    EXPECT_FALSE(mended.isEmpty());
    EXPECT_TRUE(stage.contains(mended.boundingRect())) << "a mend";
    EXPECT_TRUE(mended.intersects(QRect(origin + QPoint(40, 40), QSize(100, 60))));
    // A new screen: everything goes and something else comes.
    while (!root->children().empty()) root->remove(*root->children().front());
    root->add(stage::shape("other", {stage::rect(0, 0, 480, 800, stage::solid(0x203040))}));
    EXPECT_EQ(canvas.sync(*root), QRegion(stage)) << "a new screen";
}

}  // namespace

// A glyph may reach past its text's box: the hook of a J hangs to the left of where its line
// starts. What the old words inked must be mended when the words change, and a cover that hides
// the box but not the hook must not hide the text, at every ratio.
class InkPastTheBox : public ::testing::TestWithParam<double> {};

std::shared_ptr<stage::Clip> inkTree() {
    auto root = stage::clip("root");
    root->add(stage::shape("field", {stage::rect(0, 0, 480, 800, stage::solid(0x12263A))}));
    stage::TextStyle style;
    style.size = 18;
    style.bold = true;
    style.colour = 0xFFFFFF;
    root->add(stage::text("name_txt", {60, 100, 300, 28}, style, "Jayant Kolhatkar"));
    root->add(stage::text("under_txt", {60, 300, 300, 28}, style, "Jolly"));
    root->add(stage::shape("cover", {stage::rect(59, 299, 302, 30, stage::solid(0x203040))}));
    return root;
}

TEST_P(InkPastTheBox, NewWordsLeaveNothingOfTheOld) {
    const double scale = GetParam();
    auto root = inkTree();
    root->find("cover")->hide();
    Window window(scale);
    window.show(*root);
    static_cast<stage::Text&>(*root->find("name_txt")).setText("Mohan Dev");
    window.show(*root);
    EXPECT_TRUE(canvastest::identical(window.image, canvastest::painted(*root, scale)));
}

TEST_P(InkPastTheBox, ACoverOverTheBoxAloneHidesNothing) {
    const double scale = GetParam();
    auto root = inkTree();
    Window window(scale);
    window.show(*root);
    EXPECT_TRUE(canvastest::identical(window.image, canvastest::painted(*root, scale)));
}

INSTANTIATE_TEST_SUITE_P(Canvas, InkPastTheBox, ::testing::Values(1.0, 2.0, 3.0),
                         [](const auto& info) {
                             return "ratio_" + std::to_string(int(info.param));
                         });
