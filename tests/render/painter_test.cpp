// The painter, pixel by pixel, on small trees painted onto transparent images so that coverage
// (alpha) and colour can be read apart.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "render/image.h"
#include "render/painter.h"
#include "stage/stage.h"

namespace {

// One pixel as stored: premultiplied, so a partly covered pixel of colour C reads C * alpha.
struct Px {
    int r = 0, g = 0, b = 0, a = 0;
};

// Reads the stored bytes straight from the row, because QImage::pixel() would undo the
// premultiplication that the tests reckon with. This fits 32-bit formats such as the one paint()
// makes, and x and y must lie inside the image, as nothing checks them.
Px at(const QImage& image, int x, int y) {
    const QRgb v = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    return {qRed(v), qGreen(v), qBlue(v), qAlpha(v)};
}

// Paints the tree on a fresh image and hands it back. setUp runs on the painter before the tree is
// painted, so a test can put a transform of its own underneath the tree's.
QImage paint(const stage::Node& root, int w = 100, int h = 100,
             const std::function<void(QPainter&)>& setUp = {}) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in its memory. Clearing it to alpha 0 is what lets a test
    // read any other alpha as paint.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (setUp) setUp(painter);
    render::paintTree(painter, root);
    // Painting ends before the image is returned, so no active painter still holds it when the
    // test reads its pixels.
    painter.end();
    return image;
}

bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y).a != 0) return false;
    return true;
}

// Red 255, green 136 and blue 0 all differ, so a tint with two channels swapped would not pass.
constexpr stage::Rgb kTint = 0xFF8800;

// A part drawn with shading: a tilted body with a gradient (one stop half transparent) and a
// dark outline, and a half-transparent patch over it; the tint sits on the clip holding both.
std::shared_ptr<stage::Clip> shadedPart() {
    // The figures are laid out around the part's own origin, and the part's position moves that to
    // the middle of a 100 by 100 image: before its tilt the body's outline runs from (20, 30) to
    // (80, 70).
    auto root = stage::clip("root");
    auto& part = root->add(stage::clip("part_mc"));
    part.setPosition(50, 50);
    stage::Fill shading{
        0, 1,
        stage::LinearGradient{
            {0, -20}, {0, 20}, {{0, 0x3366FF, 1}, {0.5, 0x99CCFF, 0.6}, {1, 0x001133, 1}}}};
    auto& body = part.add(stage::shape(
        "body", {stage::roundRect(-30, -20, 60, 40, 8, shading, stage::pen(0x101010, 3))}));
    // The tilt makes the body's straight sides cross pixels at a slant, which gives the partly
    // covered pixels that the tint test counts.
    body.setRotation(12);
    part.add(stage::shape("patch", {stage::ellipse(-5, -15, 30, 30, stage::solid(0xCC0000, 0.5))}));
    return root;
}

// Paints the same tree before and after the tint and compares pixel by pixel: alpha must stay
// within one step, and each channel must be the tint's, scaled by that alpha.
TEST(Tint, RecoloursEveryCoveredPixelAndKeepsItsCoverage) {
    auto root = shadedPart();
    const QImage drawn = paint(*root);
    root->find("part_mc")->setTint(kTint);
    const QImage tinted = paint(*root);

    // These counts keep the loop from passing on nothing: an empty or fully opaque picture would
    // satisfy the comparisons, but not the minimums checked at the end.
    int edgePixels = 0, solidPixels = 0, shadedPixels = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const Px d = at(drawn, x, y), t = at(tinted, x, y);
            ASSERT_LE(std::abs(d.a - t.a), 1) << "coverage changed at " << x << "," << y;
            if (t.a == 0) continue;
            // Counts pixels whose red was far from the tint's to begin with. An opaque pixel of
            // 0x3366FF has red 51 against the tint's 255, a gap of 204, so it counts.
            if (std::abs(d.r - stage::red(kTint) * d.a / 255) > 40) ++shadedPixels;
            // Stored colour is premultiplied, so the expected channel shrinks with coverage: at
            // alpha 128 the tint's green of 136 should read 136 * 128 / 255 = 68. The slack of 2
            // takes up rounding.
            ASSERT_LE(std::abs(t.r - stage::red(kTint) * t.a / 255), 2) << x << "," << y;
            ASSERT_LE(std::abs(t.g - stage::green(kTint) * t.a / 255), 2) << x << "," << y;
            ASSERT_LE(std::abs(t.b - stage::blue(kTint) * t.a / 255), 2) << x << "," << y;
            if (t.a == 255)
                ++solidPixels;
            else
                ++edgePixels;
        }
    }
    EXPECT_GT(shadedPixels, 1000);  // untinted, the part shows its own colours
    EXPECT_GT(solidPixels, 200);
    // The silhouette keeps its soft edge, and the half-transparent stop and patch stay so.
    EXPECT_GT(edgePixels, 50);
}

TEST(Tint, OverlappingHalfTransparentChildrenGiveTheTintWithTheirJointCoverage) {
    auto root = stage::clip("root");
    auto& part = root->add(stage::clip("part_mc"));
    // The squares span 10 to 50 and 30 to 70 both ways, so pixel (20, 20) lies in the first alone
    // and (40, 40) in both.
    part.add(stage::shape("a", {stage::rect(10, 10, 40, 40, stage::solid(0xFF0000, 0.5))}));
    part.add(stage::shape("b", {stage::rect(30, 30, 40, 40, stage::solid(0x0000FF, 0.5))}));
    part.setTint(0x00FF00);
    const QImage image = paint(*root);
    const Px single = at(image, 20, 20), both = at(image, 40, 40);
    EXPECT_NEAR(single.a, 128, 1);
    EXPECT_NEAR(both.a, 191, 2);  // 1 - (1 - 0.5)^2
    // In premultiplied pure green the green channel equals the alpha. Any red or blue left would
    // come from the children's own colours showing through the tint.
    for (const Px& p : {single, both}) {
        EXPECT_EQ(p.r, 0);
        EXPECT_NEAR(p.g, p.a, 1);
        EXPECT_EQ(p.b, 0);
    }
}

TEST(Tint, NeutralShowsTheDrawnShading) {
    auto root = stage::clip("root");
    root->add(stage::shape(
        "sky", {stage::rect(0, 0, 100, 40, stage::vertical(0, 40, 0xFF0000, 0x0000FF))}));
    root->add(stage::shape(
        "box", {stage::rect(20, 60, 60, 30, stage::solid(0x336699), stage::pen(0x000000, 4))}));
    // Tinted once and cleared again: the drawn colours are back.
    root->setTint(kTint);
    root->clearTint();
    const QImage image = paint(*root);

    // The gradient runs over rows 0 to 40. The middle of row 1 is 1.5 / 40, about 4% of the way,
    // so red is still near 245 and blue near 10; row 38 mirrors that at about 96%.
    const Px top = at(image, 50, 1), bottom = at(image, 50, 38);
    EXPECT_GT(top.r, 240);
    EXPECT_LT(top.b, 15);
    EXPECT_LT(bottom.r, 15);
    EXPECT_GT(bottom.b, 240);
    // The middle of the box is well clear of the stroke, so the fill must come out exact, with no
    // tolerance.
    const Px fill = at(image, 50, 75);
    EXPECT_EQ(fill.r, 0x33);
    EXPECT_EQ(fill.g, 0x66);
    EXPECT_EQ(fill.b, 0x99);
    EXPECT_EQ(fill.a, 255);
    // A stroke 4 wide lies half on each side of the edge at y = 60 and so covers rows 58 to 61.
    // Row 60 is therefore solid black, though the fill begins there too.
    const Px outline = at(image, 50, 60);
    EXPECT_EQ(outline.a, 255);
    EXPECT_LT(outline.r + outline.g + outline.b, 10);
}

struct KindCase {
    const char* name;
    stage::Primitive primitive;
    std::vector<stage::Point> inside;   // pixels the figure covers fully
    std::vector<stage::Point> outside;  // pixels it leaves alone
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name in a
// failure; without it the struct would appear as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class Kinds : public ::testing::TestWithParam<KindCase> {};

// Paints one primitive alone and tests alpha exactly: 255 at the inside points and 0 at the
// outside ones. Points on a softened edge would satisfy neither, so the cases have to keep clear
// of those.
TEST_P(Kinds, CoverWhatTheirGeometrySaysAndNothingElse) {
    const KindCase& c = GetParam();
    auto root = stage::clip("root");
    root->add(stage::shape("s", {c.primitive}));
    const QImage image = paint(*root);
    for (const stage::Point p : c.inside)
        EXPECT_EQ(at(image, int(p.x), int(p.y)).a, 255) << c.name << " at " << p.x << "," << p.y;
    for (const stage::Point p : c.outside)
        EXPECT_EQ(at(image, int(p.x), int(p.y)).a, 0) << c.name << " at " << p.x << "," << p.y;
}

using Op = stage::PathOp;
// Lets a segment name just the points it uses. A quad takes its control point and then its end, a
// cubic two control points and then its end, and a close none.
Op op(Op::Kind kind, stage::Point p1 = {}, stage::Point p2 = {}, stage::Point p3 = {}) {
    return {kind, p1, p2, p3};
}
const stage::Fill kWhite = stage::solid(0xFFFFFF);

// The points sit close to the edges that matter. The rect's (10, 10) and (39, 29) are its first
// and last pixels, since 10 + 30 and 10 + 20 are already outside. The round rect's (11, 11) is cut
// away by the corner: its middle is about 19 from the arc's centre at (25, 25), beyond the radius
// of 15.
INSTANTIATE_TEST_SUITE_P(
    Primitives, Kinds,
    ::testing::Values(
        KindCase{"rect",
                 stage::rect(10, 10, 30, 20, kWhite),
                 {{25, 20}, {10, 10}, {39, 29}},
                 {{45, 20}, {25, 31}}},
        KindCase{"round rect",
                 stage::roundRect(10, 10, 40, 40, 15, kWhite),
                 {{30, 30}, {30, 11}},
                 {{11, 11}, {48, 48}}},
        KindCase{"ellipse",
                 stage::ellipse(10, 10, 40, 40, kWhite),
                 {{30, 30}, {30, 11}},
                 {{13, 13}, {46, 46}}},
        KindCase{"polygon",
                 stage::polygon({{10, 10}, {50, 10}, {10, 50}}, kWhite),
                 {{15, 15}},
                 {{40, 40}}},
        KindCase{"polyline",
                 stage::polyline({{10, 30}, {50, 30}, {50, 60}}, stage::pen(0xFFFFFF, 4)),
                 {{30, 30}, {50, 45}},
                 {{30, 45}, {30, 20}}},
        // The quad bulges right to x = 55 and the cubic down to y = 57.5: flattened to straight
        // lines they would miss the second and third pixels.
        KindCase{"path",
                 stage::path({op(Op::Move, {10, 10}), op(Op::Line, {50, 10}),
                              op(Op::Quad, {60, 30}, {50, 50}),
                              op(Op::Cubic, {40, 60}, {20, 60}, {10, 50}), op(Op::Close)},
                             kWhite),
                 {{30, 30}, {53, 30}, {30, 55}},
                 {{5, 5}, {58, 30}, {30, 60}}},
        KindCase{"line",
                 stage::line({10, 10}, {50, 50}, stage::pen(0xFFFFFF, 4)),
                 {{30, 30}},
                 {{40, 20}, {20, 40}}}),
    [](const auto& info) {
        // GoogleTest refuses spaces in a test's name, so "round rect" is registered as round_rect.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(Visibility, HiddenObjectsAndTheirChildrenPaintNothing) {
    auto root = stage::clip("root");
    auto& holder = root->add(stage::clip("holder_mc"));
    holder.add(stage::shape("inner", {stage::rect(0, 0, 50, 50, kWhite)}));
    auto& lone = root->add(stage::shape("lone", {stage::rect(50, 50, 50, 50, kWhite)}));
    auto& label = root->add(stage::text("label_txt", {0, 50, 50, 50}, {}, "Out"));
    // The inner shape is not hidden itself; it must vanish because its holder is.
    holder.hide();
    lone.hide();
    label.hide();
    EXPECT_TRUE(blank(paint(*root)));
    // Showing one object again proves that the blank image came from hiding and not from a tree
    // that paints nothing at all.
    lone.show();
    EXPECT_EQ(at(paint(*root), 75, 75).a, 255);
}

struct AlphaCase {
    const char* name;
    double parentAlpha, nodeAlpha, fillAlpha;
    // This is 255 times the product of the three alphas, rounded: 0.5 * 0.5 * 255 = 63.75 gives
    // 64.
    int expected;
};

void PrintTo(const AlphaCase& c, std::ostream* os) {
    *os << c.name;
}

class Alpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(Alpha, MultipliesDownTheTree) {
    const AlphaCase& c = GetParam();
    auto root = stage::clip("root");
    auto& parent = root->add(stage::clip("parent_mc"));
    parent.setAlpha(c.parentAlpha);
    auto& s = parent.add(
        stage::shape("s", {stage::rect(0, 0, 100, 100, stage::solid(0xFFFFFF, c.fillAlpha))}));
    s.setAlpha(c.nodeAlpha);
    const Px p = at(paint(*root), 50, 50);
    EXPECT_NEAR(p.a, c.expected, 1) << c.name;
    // The fill is white and the pixel premultiplied, so red must equal the alpha.
    EXPECT_NEAR(p.r, c.expected, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Items, Alpha,
                         ::testing::Values(AlphaCase{"node_half", 1, 0.5, 1, 128},
                                           AlphaCase{"parent_and_node", 0.5, 0.5, 1, 64},
                                           AlphaCase{"node_and_fill", 1, 0.5, 0.5, 64},
                                           AlphaCase{"transparent", 1, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The box of the pixels that got any ink.
struct Ink {
    // The minimums start above any pixel and the maximums at -1, so the first inked pixel sets all
    // four. With no ink maxX stays -1, which any() tests; the box and its centre mean nothing
    // then.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    long weight = 0;
    bool any() const { return maxX >= 0; }
    // maxX is the index of the last inked pixel, whose far edge is one further: pixels 10 to 19
    // have their centre at (10 + 19 + 1) / 2 = 15.
    double centreX() const { return (minX + maxX + 1) / 2.0; }
    double centreY() const { return (minY + maxY + 1) / 2.0; }
};

// Any alpha above 0 counts, so the faintest edge pixel widens the box. The weight adds up alpha,
// which lets two drawings be compared by how much ink they carry.
Ink inkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int a = at(image, x, y).a;
            if (a == 0) continue;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
            ink.weight += a;
        }
    }
    return ink;
}

// The box leaves 10 pixels free at the sides and 20 above and below in the 200 by 80 image, so
// text that spills out lands on pixels the tests can see.
const stage::Rect kTextBox{10, 20, 180, 40};

// Builds a new tree on each call and takes the style by value, so a test may go on changing its
// own style between paintings. Without a tint, setTint is not called at all.
QImage paintText(stage::TextStyle style, const std::string& content,
                 std::optional<stage::Rgb> tint = {}) {
    auto root = stage::clip("root");
    auto& t = root->add(stage::text("t_txt", kTextBox, style, content));
    if (tint) t.setTint(*tint);
    return paint(*root, 200, 80);
}

struct AlignCase {
    const char* name;
    stage::Align align;
};
void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

class TextAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlign, DrawsInsideItsBoxAlignedAndVerticallyCentred) {
    stage::TextStyle style;
    style.size = 20;
    style.colour = 0x2040C0;
    style.align = GetParam().align;
    const Ink ink = inkOf(paintText(style, "WIDE"));
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.minX, kTextBox.x);
    EXPECT_LT(ink.maxX, kTextBox.right());
    EXPECT_GE(ink.minY, kTextBox.y);
    EXPECT_LT(ink.maxY, kTextBox.bottom());
    EXPECT_GT(ink.maxY - ink.minY, 10);  // about the cap height of 20-pixel letters
    EXPECT_NEAR(ink.centreY(), kTextBox.y + kTextBox.h / 2, 3);
    // The vertical checks hold for all three alignments; here just the side the text should lean
    // on is measured. A few pixels of slack allow for the blank margin that glyphs carry at their
    // sides.
    switch (GetParam().align) {
        case stage::Align::Left:
            EXPECT_LE(ink.minX - kTextBox.x, 4);
            break;
        case stage::Align::Right:
            EXPECT_LE(kTextBox.right() - (ink.maxX + 1), 4);
            break;
        case stage::Align::Centre:
            EXPECT_NEAR(ink.centreX(), kTextBox.x + kTextBox.w / 2, 3);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextAlign,
                         ::testing::Values(AlignCase{"left", stage::Align::Left},
                                           AlignCase{"centre", stage::Align::Centre},
                                           AlignCase{"right", stage::Align::Right}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Text, ALongWrappedTextBreaksOntoASecondLineInsideItsBox) {
    stage::TextStyle style;
    style.size = 14;
    style.colour = 0x2040C0;
    const std::string line = "Good even pitch here with bounce for both sides";
    const Ink single = inkOf(paintText(style, line));
    style.wrap = true;
    const Ink wrapped = inkOf(paintText(style, line));
    ASSERT_TRUE(single.any() && wrapped.any());
    // One line is cut at the box's right edge; wrapped, the words take two lines within it.
    EXPECT_GT(wrapped.maxY - wrapped.minY, 1.6 * (single.maxY - single.minY));
    EXPECT_GE(wrapped.minY, kTextBox.y);
    EXPECT_LT(wrapped.maxY, kTextBox.bottom());
    EXPECT_GE(wrapped.minX, kTextBox.x);
    EXPECT_LT(wrapped.maxX, kTextBox.right());
}

TEST(Text, TakesItsColourBoldnessAndTint) {
    stage::TextStyle style;
    style.size = 24;
    style.colour = 0x2040C0;
    const QImage plain = paintText(style, "OUT");
    style.bold = true;
    const QImage bold = paintText(style, "OUT");
    const QImage tinted = paintText(style, "OUT", kTint);
    // Bold must lay down more than a tenth more ink than the plain weight; a style flag that was
    // ignored would give equal weights.
    EXPECT_GT(inkOf(bold).weight, inkOf(plain).weight * 11 / 10);

    int solid = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Px p = at(bold, x, y), t = at(tinted, x, y);
            ASSERT_EQ(p.a, t.a);
            // Colours are compared just where coverage is full, because there the premultiplied
            // value is the colour itself. The alphas above must match at every pixel, as a tint
            // may not alter the letters' shape.
            if (p.a != 255) continue;
            ++solid;
            EXPECT_EQ((p.r << 16) | (p.g << 8) | p.b, 0x2040C0);
            EXPECT_EQ((t.r << 16) | (t.g << 8) | t.b, static_cast<int>(kTint));
        }
    }
    EXPECT_GT(solid, 20);
    EXPECT_TRUE(blank(paintText(style, "")));
}

TEST(Transform, TheCallersTransformIsComposedWithEachObjectsOwn) {
    auto root = stage::clip("root");
    auto& s = root->add(stage::shape("s", {stage::rect(0, 0, 10, 10, kWhite)}));
    s.setPosition(5, 5);
    s.setScale(2, 1);
    // Stage box (5,5)-(25,15), doubled by the caller: (10,10)-(50,30).
    const QImage image = paint(*root, 100, 100, [](QPainter& p) { p.scale(2, 2); });
    EXPECT_EQ(at(image, 11, 11).a, 255);
    EXPECT_EQ(at(image, 48, 28).a, 255);
    EXPECT_EQ(at(image, 52, 20).a, 0);
    EXPECT_EQ(at(image, 30, 32).a, 0);
    // This pixel lies inside the undoubled stage box, so it would be covered if the caller's scale
    // were dropped.
    EXPECT_EQ(at(image, 8, 8).a, 0);
}

TEST(Transform, PaintingLeavesThePainterAsItWas) {
    auto root = shadedPart();
    // Nothing reads this image's pixels, so it is neither cleared nor large enough to show the
    // part; the test looks at the painter's state alone.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.translate(3, 4);
    p.setOpacity(0.7);
    p.setBrush(Qt::red);
    const QTransform before = p.worldTransform();
    render::paintTree(p, *root);
    EXPECT_EQ(p.worldTransform(), before);
    EXPECT_DOUBLE_EQ(p.opacity(), 0.7);
    EXPECT_EQ(p.brush().color(), QColor(Qt::red));
}

// Objects are kept as sprites between paints: every change to what an object shows must
// show on the very next paint.
struct ChangeCase {
    const char* name;
    // Runs on two separate trees in each test, so it must depend on nothing but the tree it is
    // given.
    std::function<void(stage::Clip& root)> change;
};
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

// Each call builds an equal tree, which lets a changed tree be compared with a fresh one. The
// names given here are the ones shapeIn and textIn look up.
std::shared_ptr<stage::Clip> changingTree() {
    auto root = stage::clip("root");
    auto& s = root->add(stage::shape(
        "s", {stage::ellipse(10, 10, 40, 30, stage::vertical(10, 40, 0x00FF00, 0x004000),
                             stage::pen(0x000000, 2))}));
    s.setPosition(5, 5);
    stage::TextStyle style;
    style.colour = 0xFFFFFF;
    root->add(stage::text("t_txt", {0, 60, 100, 30}, style, "Four"));
    return root;
}

// The tree must hold an object of this name and it must be a Shape: the result of find is
// dereferenced and cast without a check.
stage::Shape& shapeIn(stage::Clip& root) {
    return static_cast<stage::Shape&>(*root.find("s"));
}
stage::Text& textIn(stage::Clip& root) {
    return static_cast<stage::Text&>(*root.find("t_txt"));
}

class Changes : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(Changes, ShowOnTheNextPaint) {
    auto root = changingTree();
    const QImage before = paint(*root);
    GetParam().change(*root);
    const QImage after = paint(*root);
    // Shows that the change is visible at all; otherwise the comparison with the fresh tree could
    // pass on a change that did nothing.
    EXPECT_NE(after, before) << "the old look stayed";
    auto fresh = changingTree();
    GetParam().change(*fresh);
    // The fresh tree is changed before its first paint, so it has no earlier look to carry over.
    // Equal images mean that nothing of the old look is left in the other one, not even in part.
    EXPECT_EQ(after, paint(*fresh));
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, Changes,
    ::testing::Values(
        ChangeCase{"items",
                   [](stage::Clip& r) {
                       shapeIn(r).setItems({stage::rect(10, 10, 40, 30, stage::solid(0x00FF00))});
                   }},
        ChangeCase{"stroke_width",
                   [](stage::Clip& r) {
                       // The items are copied, edited and set back as a whole; editing the copy
                       // alone would leave the shape as it was.
                       auto items = shapeIn(r).items();
                       items[0].stroke->width = 4;
                       shapeIn(r).setItems(items);
                   }},
        ChangeCase{"gradient_stop",
                   [](stage::Clip& r) {
                       auto items = shapeIn(r).items();
                       items[0].fill->gradient->stops[1].colour = 0xFF0000;
                       shapeIn(r).setItems(items);
                   }},
        ChangeCase{"text", [](stage::Clip& r) { textIn(r).setText("Six"); }},
        ChangeCase{"text_colour", [](stage::Clip& r) { textIn(r).style().colour = 0xFF0000; }},
        ChangeCase{"text_size", [](stage::Clip& r) { textIn(r).style().size = 20; }},
        ChangeCase{"tint", [](stage::Clip& r) { r.setTint(0x0000FF); }},
        ChangeCase{"alpha", [](stage::Clip& r) { shapeIn(r).setAlpha(0.5); }},
        ChangeCase{"half_pixel_move", [](stage::Clip& r) { shapeIn(r).setPosition(5.5, 5); }},
        ChangeCase{"whole_pixel_move", [](stage::Clip& r) { shapeIn(r).setPosition(8, 9); }},
        ChangeCase{"rotation", [](stage::Clip& r) { shapeIn(r).setRotation(10); }},
        ChangeCase{"scale", [](stage::Clip& r) { r.setScale(1.5, 1.5); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sprites, AHalfPixelPositionGivesHalfCoveredEdges) {
    auto root = stage::clip("root");
    // The square spans 10.5 to 30.5 both ways: pixel 10 is half covered, 11 to 29 fully and 30
    // half again. Half of 255 is 127.5, hence 128 with some slack.
    root->add(stage::shape("s", {stage::rect(0, 0, 20, 20, kWhite)})).setPosition(10.5, 10.5);
    const QImage image = paint(*root);
    EXPECT_NEAR(at(image, 10, 20).a, 128, 2);
    EXPECT_EQ(at(image, 11, 20).a, 255);
    EXPECT_NEAR(at(image, 30, 20).a, 128, 2);
    EXPECT_NEAR(at(image, 20, 10).a, 128, 2);
}

TEST(RenderImage, IsTheWholeStageOpaqueOverBlack) {
    auto root = stage::clip("root");
    root->add(stage::shape("s", {stage::rect(100, 200, 50, 50, stage::solid(0xFFFFFF, 0.5))}));
    // Ends at -10 both ways, wholly off the stage, so it must neither enlarge the picture nor
    // shift it.
    root->add(stage::shape("beyond", {stage::rect(-50, -50, 40, 40, kWhite)}));
    const QImage image = render::renderImage(*root);
    ASSERT_EQ(image.width(), stage::kStageWidth);
    ASSERT_EQ(image.height(), stage::kStageHeight);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
    // The last pixel of the 480 by 800 stage.
    EXPECT_EQ(image.pixel(479, 799), qRgb(0, 0, 0));
    EXPECT_NEAR(qRed(image.pixel(120, 220)), 128, 1);
}

}  // namespace

namespace {

TEST(RenderImage, PaintsTheWholeStageAtEveryPixelRatio) {
    // A corner mark of its own colour in each corner, ten units square.
    auto root = stage::clip("root");
    root->add(stage::shape("field", {stage::rect(0, 0, 480, 800, stage::solid(0x205020))}));
    const stage::Rgb corners[] = {0xFF0000, 0x0000FF, 0xFFFF00, 0x00FFFF};
    // The lowest bit of i picks left or right and the next one top or bottom: 0 is top left, 1 top
    // right, 2 bottom left, 3 bottom right.
    for (int i = 0; i < 4; ++i) {
        root->add(stage::shape("corner", {stage::rect(i % 2 ? 470 : 0, i / 2 ? 790 : 0, 10, 10,
                                                      stage::solid(corners[i]))}));
    }
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = render::renderImage(*root, ratio);
        ASSERT_EQ(image.width(), int(std::ceil(480 * ratio)));
        ASSERT_EQ(image.height(), int(std::ceil(800 * ratio)));
        for (int i = 0; i < 4; ++i) {
            // Aims at the middle of each mark, away from edges that a fractional ratio may blend.
            // At 1.25 the right-hand marks span 587.5 to 600 and the pixel read is int(475 * 1.25)
            // = 593.
            const int x = int((i % 2 ? 475 : 5) * ratio), y = int((i / 2 ? 795 : 5) * ratio);
            EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, corners[i]) << "corner " << i;
        }
        EXPECT_EQ(image.pixel(int(240 * ratio), int(400 * ratio)) & 0xFFFFFF, 0x205020u);
    }
}

}  // namespace
