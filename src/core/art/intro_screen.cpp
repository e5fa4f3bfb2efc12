/*
 * Draws the opening art on the 480 by 800 stage out of vector shapes and text: the stadium
 * backdrop with its titles, the menu of selectors, the splash and the how-to-play sheet. The four
 * builders at the end each return a new clip tree and share only constants and the drawing
 * helpers, so they can be called in any order. Inside a tree the order of the add calls is the
 * painting order, back to front, and many lines depend on it. Buttons and selector displays carry
 * names, while decoration and fixed wording stay nameless. No input handler is bound here.
 */
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/art/kit.h"
#include "core/art/screens.h"

namespace core::art {
namespace {

using stage::Point;
using stage::Primitive;

constexpr stage::Rgb kSkyTop = 0x050B14;
constexpr stage::Rgb kSkyLow = 0x10243B;

// A text drawn twice, the first time dark and a little lower, so titles stand off the sky.
void addShadowedTitle(stage::Node& parent, stage::Rect box, stage::TextStyle style,
                      const std::string& words, double drop = 3) {
    // A copy of the style, so size, weight and alignment match the title exactly and only the
    // colour differs.
    stage::TextStyle dark = style;
    dark.colour = 0x000000;
    // Narrowed on the left so that a centred shadow falls a little right without leaving the box.
    const double dx = drop * 0.6;
    // With the default drop of 3, dx is 1.8: a box from 0 to 480 becomes 3.6 to 480, so its centre
    // moves from 240 to 241.8 while the right edge stays put. Downwards the shadow does leave the
    // box, by the drop.
    auto& shadow = parent.add(label({}, {box.x + 2 * dx, box.y + drop, box.w - 2 * dx, box.h}, dark, words));
    shadow.setAlpha(0.55);
    // Added after the shadow so that the bright words cover the dark ones.
    parent.add(label({}, box, style, words));
}

// Stars sprinkled over the upper sky; a fixed scatter so that every entry looks the same.
std::vector<Primitive> stars(double bottom) {
    std::vector<Primitive> out;
    // The constant seed is what fixes the scatter; another value, or one more draw inside the
    // loop, moves the stars.
    unsigned seed = 2014;
    for (int i = 0; i < 70; ++i) {
        // The product is meant to overflow. Unsigned arithmetic wraps by definition, where a
        // signed seed would be undefined behaviour.
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat quickly, so they are shifted away first. Taking
        // the rest modulo 476 leaves room for the widest star: 475 + 2.6 is still inside 480.
        const double x = (seed >> 8) % 476;
        seed = seed * 1103515245u + 12345u;
        // The height is cut to a whole number and used as a divisor, so it must be at least 1.
        const double y = (seed >> 8) % static_cast<unsigned>(bottom);
        // The test for 7 comes first and wins where both match: star 21 is 2.6 wide, star 3 is 1.8
        // and star 1 is 1.2. Brightness goes by fives, independently of size, so star 5 is small
        // yet bright.
        const double d = (i % 7 == 0) ? 2.6 : (i % 3 == 0 ? 1.8 : 1.2);
        out.push_back(stage::ellipse(x, y, d, d, stage::solid(0xFFFFFF, i % 5 == 0 ? 0.9 : 0.5)));
    }
    return out;
}

// The crowd in the stands: rows of little heads in many colours along the tiers.
std::vector<Primitive> crowd() {
    // The colour draw below takes its value modulo 8, which has to stay equal to the number of
    // entries here.
    static constexpr stage::Rgb kShirts[] = {0xF2C14E, 0xE8322B, 0x2E9E44, 0x3D6EA9,
                                             0xFFFFFF, 0xF08A24, 0x7FD3F7, 0xB03A8C};
    std::vector<Primitive> out;
    unsigned seed = 77;
    for (int row = 0; row < 7; ++row) {
        const double y0 = 392 + row * 13;
        // Odd rows start at 9 instead of 4, about half a step of 9.5, so heads sit between those
        // of the row in front.
        for (double x = 4 + (row % 2) * 5; x < 480; x += 9.5) {
            seed = seed * 1103515245u + 12345u;
            // One draw serves twice: the bits from 10 up choose the shirt, those from 4 up shift
            // the head down by 0 to 2.
            const stage::Rgb c = kShirts[(seed >> 10) % 8];
            // The tiers bow towards the middle, following the curve of the roof.
            const double sag = 28 * (1 - ((x - 240) / 240) * ((x - 240) / 240));
            // The sag is 28 at x = 240 and 0 at x = 0 or 480, so the first row runs from 392 at
            // the sides to 420 in the middle, before the small shift.
            out.push_back(stage::ellipse(x, y0 + sag + ((seed >> 4) % 3), 4.2, 4.2, stage::solid(c, 0.42)));
        }
    }
    return out;
}

// The floodlit ground at night: sky, floodlights, stands, the field and the square.
void addStadium(stage::Clip& root) {
    // The sky fills the whole stage and has to go in first, since each layer after it paints over
    // part of the ones before.
    root.add(decor({stage::rect(0, 0, 480, 800, stage::vertical(0, 470, kSkyTop, kSkyLow))}));
    root.add(decor(stars(330)));
    root.add(decor(floodlightTower(44, 26, 470)));
    root.add(decor(floodlightTower(436, 26, 470)));
    // Beams falling from the lamp banks onto the field.
    root.add(decor({
        stage::polygon({{20, 60}, {70, 60}, {330, 560}, {60, 640}}, stage::solid(kFloodlight, 0.035)),
        stage::polygon({{410, 60}, {460, 60}, {420, 640}, {150, 560}}, stage::solid(kFloodlight, 0.035)),
    }));
    // The stands under their curved roof.
    using stage::PathOp;
    root.add(decor({
        stage::path({{PathOp::Move, {-10, 360}}, {PathOp::Quad, {240, 420}, {490, 360}},
                     {PathOp::Line, {490, 520}}, {PathOp::Line, {-10, 520}}, {PathOp::Close}},
                    stage::vertical(360, 520, 0x18273A, 0x0B141F)),
        stage::path({{PathOp::Move, {-10, 352}}, {PathOp::Quad, {240, 410}, {490, 352}},
                     {PathOp::Line, {490, 362}}, {PathOp::Quad, {240, 420}, {-10, 362}}, {PathOp::Close}},
                    stage::solid(0x2A3A4E)),
    }));
    // The crowd goes over the stands but under the field. In the middle the field begins at y =
    // 462 while the last row sits near 498, so the grass hides the lowest heads there.
    root.add(decor(crowd()));
    {
        std::vector<Primitive> roofLights;
        for (double x = 12; x < 480; x += 24) {
            const double t = (x - 240) / 250;
            // The roof's upper edge is a quadratic curve with its control point midway, which
            // makes it the parabola 352 + 29 * (1 - t * t), t running from -1 at x = -10 to 1 at x
            // = 490. Starting from 355 keeps the lamps three below that edge, inside the ten-high
            // rim. If the roof path changes, this formula must follow.
            const double y = 355 + 29 * (1 - t * t);
            roofLights.push_back(stage::ellipse(x - 1.5, y - 1.5, 3, 3, stage::solid(kFloodlight, 0.9)));
        }
        root.add(decor(std::move(roofLights)));
    }
    // The field: a wide oval whose far edge meets the stands, mown in bands.
    std::vector<Primitive> field{
        stage::ellipse(-260, 462, 1000, 720, stage::vertical(462, 800, 0x1E6A2A, 0x2F8A38)),
        stage::ellipse(-236, 478, 952, 690, std::nullopt, stage::pen(0xFFFFFF, 2, 0.45)),
    };
    // The step uses the old height before the height grows, giving bands at 540, 575.2, 619.2,
    // 674.2 and about 743. The widening makes the ground recede. At 540 the oval already spans the
    // full stage width, so no band spills onto the stands.
    for (double y = 540, h = 16; y < 800; y += h * 2.2, h *= 1.25) {
        field.push_back(stage::rect(0, y, 480, h, stage::solid(0xFFFFFF, 0.06)));
    }
    // The pitch widens from 32 at the far end to 104 at the near one, for the same perspective.
    field.push_back(stage::polygon({{224, 520}, {256, 520}, {292, 800}, {188, 800}},
                                   stage::vertical(520, 800, 0xBFA872, colour::kPitch)));
    field.push_back(stage::line({219, 536}, {261, 536}, stage::pen(0xFFFFFF, 1.5, 0.8)));
    field.push_back(stage::line({196, 760}, {284, 760}, stage::pen(0xFFFFFF, 2.5, 0.8)));
    for (double x : {236.0, 240.0, 244.0}) {
        field.push_back(stage::line({x, 518}, {x, 531}, stage::pen(0xF5EBD0, 1.6)));
    }
    root.add(decor(std::move(field)));
}

// A round arrow button of a selector; `forward` points it to the right.
std::shared_ptr<stage::Button> arrowButton(std::string name, double x, double y, bool forward) {
    // The arrow points are written for a diameter of 52, with the tip at half height, 26. The
    // backward arrow is the forward one mirrored, 52 - 38 = 14, so a new diameter needs new
    // points.
    constexpr double d = 52;
    auto b = stage::button(std::move(name));
    b->setPosition(x, y);
    const std::vector<Point> arrow = forward
                                         ? std::vector<Point>{{21, 14}, {38, 26}, {21, 38}}
                                         : std::vector<Point>{{31, 14}, {14, 26}, {31, 38}};
    b->add(decor({
        stage::ellipse(2, 4, d, d, stage::solid(0x000000, 0.4)),
        stage::ellipse(0, 0, d, d, shade({0, 0, d, d}, 0x3A6C9E, 0x14304F), stage::pen(colour::kGold, 2)),
        stage::ellipse(9, 5, d - 18, d * 0.38, stage::solid(0xFFFFFF, 0.12)),
        stage::polygon(arrow, stage::solid(colour::kWhite), stage::pen(colour::kWhite, 2)),
    }));
    return b;
}

// One row of the menu. The caption and the sample are words to be seen; the other three are node
// names.
struct Selector {
    const char* caption;
    const char* back;
    const char* forward;
    const char* display;
    // What the display shows until something else is written into it.
    const char* sample;
};

// Rows appear from top to bottom in this order. The names don't follow the captions: the overs are
// shown in league2Display_txt, for example, so look them up here.
constexpr Selector kSelectors[] = {
    {"TEAM", "league1BackButton", "league1ForwardButton", "league1Display_txt", "Australia"},
    {"OVERS", "oversSelectionBackButton", "oversSelectionForwardButton", "league2Display_txt", "5 Overs"},
    {"COMPETITION", "zetBackButton", "zetForwardButton", "zetDisplay_txt", "Ardentia"},
    {"SPEED", "gameBackButton", "gameForwardButton", "gameDisplay_txt", "Beginner"},
    {"DIFFICULTY", "difficultyBackButton", "difficultyForwardButton", "difficultyDisplay_txt", "Easy"},
};

constexpr double kMenuTop = 156;
// A row uses 74 of this, 22 for the caption and 52 for the controls, which leaves a gap of 10.
constexpr double kRowPitch = 84;

// One cyclic selector: back arrow, the display in its well, forward arrow, and a caption.
void addSelector(stage::Clip& menu, const Selector& s, double top) {
    constexpr double backX = 44, wellX = 104, wellW = 272, forwardX = 384, rowY = 22;
    auto back = arrowButton(s.back, backX, top + rowY, false);
    // The well and caption belong to the back button so that hiding a selector's controls (the
    // game speed does that to the difficulty) takes the whole row away; they pass taps through.
    auto well = decor({
        stage::roundRect(wellX - backX, 0, wellW, 52, 26, shade({0, 0, wellW, 52}, 0x06101A, 0x112840),
                         stage::pen(colour::kPanelLine, 1.5)),
        stage::roundRect(wellX - backX + 10, 47, wellW - 20, 2, 1, stage::solid(0xFFFFFF, 0.08)),
    });
    // The well is a child of the back button, so without this a tap on it could count as a tap on
    // the arrow.
    well->setTakesInput(false);
    // Index 0 puts the well behind the arrow's own drawing. Its coordinates are relative to the
    // button, hence wellX - backX, which is 60.
    back->addAt(well, 0);
    auto& caption = back->add(label({}, {wellX - backX, -rowY, wellW, 18},
                                    textStyle(14, colour::kGold, true, stage::Align::Centre), s.caption));
    caption.setTakesInput(false);
    menu.add(back);
    // The display hangs on the menu itself, not on the back button, and is added after it so that
    // the text lies over the well. Hiding the back button therefore leaves both the display and
    // the forward arrow visible; they have to be hidden separately.
    menu.add(label(s.display, {wellX, top + rowY, wellW, 52},
                   textStyle(21, colour::kWhite, true, stage::Align::Centre), s.sample));
    menu.add(arrowButton(s.forward, forwardX, top + rowY, true));
}

// A line of the how-to-play sheet.
struct SheetLine {
    enum Kind { Heading, Body, Gap } kind;
    const char* words;
};

// Each body entry gets one row of fixed height, so sentences are broken by hand into lines that
// fit the width.
constexpr SheetLine kHowToPlay[] = {
    {SheetLine::Heading, "BEFORE THE FIRST BALL"},
    {SheetLine::Body, "Choose your team, the overs, the competition,"},
    {SheetLine::Body, "the speed and the difficulty with the arrows."},
    {SheetLine::Body, "On the squad screen tap one player, then"},
    {SheetLine::Body, "another, to swap them. Slots 1 to 11 bat in"},
    {SheetLine::Body, "that order; 12 to 15 are the reserves."},
    {SheetLine::Body, "Your eleven needs six bowlers and a keeper."},
    {SheetLine::Body, "Tap the i beside a player to see his details."},
    {SheetLine::Gap, ""},
    {SheetLine::Heading, "FACING THE BALL"},
    {SheetLine::Body, "Press the batsman to face the next ball."},
    {SheetLine::Body, "The traffic light shows how dangerous the"},
    {SheetLine::Body, "ball is: green poor, amber good, red deadly."},
    {SheetLine::Body, "As the ball reaches the batsman, tap a shot:"},
    {SheetLine::Body, "green defends, orange plays a controlled"},
    {SheetLine::Body, "stroke and red takes a risk. Buttons on the"},
    {SheetLine::Body, "left play to the off side, right to the leg."},
    {SheetLine::Gap, ""},
    {SheetLine::Heading, "TACTICS"},
    {SheetLine::Body, "Hold strike before a ball to keep your"},
    {SheetLine::Body, "batsman facing, at the cost of a run."},
    {SheetLine::Body, "After a no-ball the next ball is a free hit."},
    {SheetLine::Body, "Chase the target before your overs or"},
    {SheetLine::Body, "wickets run out. Finish in your group's top"},
    {SheetLine::Body, "two to reach the semi-finals and the final."},
};

// The red ball with its seam and stitches, centred on (cx, cy).
std::vector<Primitive> cricketBall(double cx, double cy, double r) {
    using stage::PathOp;
    // Back to front: two faint glows wider than the ball, its shadow, then the ball itself.
    std::vector<Primitive> out{
        stage::ellipse(cx - r * 1.6, cy - r * 1.6, r * 3.2, r * 3.2, stage::solid(0xFF5A3C, 0.06)),
        stage::ellipse(cx - r * 1.25, cy - r * 1.25, r * 2.5, r * 2.5, stage::solid(0xFF5A3C, 0.1)),
        stage::ellipse(cx - r + 6, cy - r + 12, 2 * r, 2 * r, stage::solid(0x000000, 0.45)),
        stage::ellipse(cx - r, cy - r, 2 * r, 2 * r, shade({0, cy - r, 0, 2 * r}, 0xD8382E, 0x6E0E0B),
                       stage::pen(0x4A0806, 2)),
    };
    // The seam runs in a gentle S across the ball; two rows of stitches follow it.
    const Point a{cx - r * 0.72, cy - r * 0.69}, c1{cx - r * 0.05, cy - r * 0.35},
        c2{cx + r * 0.05, cy + r * 0.35}, b{cx + r * 0.72, cy + r * 0.69};
    // Both ends lie practically on the rim, as 0.72 and 0.69 of the radius give a distance of
    // about 0.997 of it.
    out.push_back(stage::path({{PathOp::Move, a}, {PathOp::Cubic, c1, c2, b}}, std::nullopt,
                              stage::pen(0xF3E3C3, 5, 0.9)));
    // Runs from 1 to 13, leaving out both ends so that no stitch sits on the rim.
    for (int i = 1; i < 14; ++i) {
        const double t = i / 14.0, u = 1 - t;
        // The point at t on the same cubic curve as the seam. At t = 0.5 the weights are 1/8, 3/8,
        // 3/8 and 1/8, which gives the ball's centre. Moving the seam's four points moves the
        // stitches along with it.
        const double px = u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * b.x;
        const double py = u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * b.y;
        for (double side : {-1.0, 1.0}) {
            // A fixed offset across the seam's general diagonal, not a true normal at each point.
            // It is in stage units and does not scale with the radius.
            const double ox = side * 7, oy = -side * 7;
            out.push_back(stage::line({px + ox * 0.6, py + oy * 0.6}, {px + ox * 1.3 + 3, py + oy * 1.3},
                                      stage::pen(0xF3E3C3, 2, 0.8)));
        }
    }
    // The highlight comes last so that it shines over the seam as well.
    out.push_back(stage::ellipse(cx - r * 0.62, cy - r * 0.78, r * 0.7, r * 0.42, stage::solid(0xFFFFFF, 0.22)));
    return out;
}

// A bat lying along its own x axis, blade to the right of the handle; the caller turns it.
std::shared_ptr<stage::Shape> bat(double length) {
    // A length of 400 gives a handle of 120 and a blade of 280. The grip is drawn 6 longer so that
    // the blade covers its end and no gap shows.
    const double handle = length * 0.3, blade = length - handle;
    auto s = decor({
        stage::roundRect(4, -10, length, 28, 12, stage::solid(0x000000, 0.35)),
        stage::roundRect(0, -5, handle + 6, 10, 5, shade({0, -5, 0, 10}, 0x4F86C6, 0x173760)),
        stage::line({10, -5}, {10, 5}, stage::pen(0x9CC1EA, 1.5, 0.7)),
        stage::line({22, -5}, {22, 5}, stage::pen(0x9CC1EA, 1.5, 0.7)),
        stage::line({34, -5}, {34, 5}, stage::pen(0x9CC1EA, 1.5, 0.7)),
        stage::roundRect(handle, -14, blade, 28, 12, shade({0, -14, 0, 28}, 0xF6E2B0, 0xC79A55),
                         stage::pen(0x8A6430, 1.5)),
        stage::line({handle + 10, 0}, {length - 10, 0}, stage::pen(0xB7894A, 1.2, 0.7)),
    });
    return s;
}

}  // namespace

std::shared_ptr<stage::Clip> buildIntroScreen() {
    auto root = stage::clip("IntroScreen");
    // The backdrop is opaque and must precede the titles. These end at y = 140, above the menu
    // card's top at 156.
    addStadium(*root);
    addShadowedTitle(*root, {0, 16, 480, 70}, textStyle(60, colour::kGold, true, stage::Align::Centre),
                     "CREASE");
    addShadowedTitle(*root, {0, 84, 480, 32}, textStyle(25, colour::kWhite, true, stage::Align::Centre),
                     "C R I C K E T", 2);
    root->add(label({}, {0, 118, 480, 22}, textStyle(14, colour::kMuted, true, stage::Align::Centre),
                    "ARDENTIA 2014  \u00B7  TEN NATIONS, ONE TROPHY"));
    return root;
}

std::shared_ptr<stage::Clip> makeIntroMenuButtons() {
    auto menu = stage::clip("introMenuButtons");
    // Five rows give 156 + 16 + 420 - 10 + 16 = 598; the 10 removes the gap after the last row.
    // The card grows with the table but the buttons below have fixed places: a sixth row would
    // take it to 682, over the Start button that begins at 618.
    const double bottom = kMenuTop + 16 + kRowPitch * std::size(kSelectors) - 10 + 16;
    menu->add(card({24, kMenuTop, 432, bottom - kMenuTop}, 18));
    double top = kMenuTop + 16;
    for (const Selector& s : kSelectors) {
        addSelector(*menu, s, top);
        top += kRowPitch;
    }
    // The splash has a button of this same name, so only the clip around it tells the two apart.
    menu->add(captionButton("twentyovers_btn", {110, 618, 260, 64}, colour::kButtonGreen, "Start", 27));
    menu->add(captionButton("instructions_btn", {150, 700, 180, 44}, 0x1D4E89, "How to play", 17));
    return menu;
}

std::shared_ptr<stage::Clip> makeSplashIntro() {
    auto splash = stage::clip("splashIntro");
    // The whole splash is its button: a tap anywhere on it opens the menu.
    auto& tap = splash->add(stage::button("twentyovers_btn"));
    tap.add(decor({stage::rect(0, 0, 480, 800, stage::vertical(0, 800, 0x040A12, 0x0F2A44))}));
    // The same seed as on the stadium, so the stars keep their x positions and only their heights
    // are spread over the full stage.
    tap.add(decor(stars(800)));
    tap.add(decor({
        stage::ellipse(0, 160, 480, 420, stage::solid(0x3D6EA9, 0.10)),
        stage::ellipse(40, 232, 400, 280, stage::solid(0x3D6EA9, 0.10)),
    }));
    constexpr double ballX = 240, ballY = 372;
    // Two crossed bats behind the ball, handles below it and blades standing out above.
    for (double side : {-1.0, 1.0}) {
        auto& b = tap.add(bat(400));
        // With a slope of 38 degrees, 150 sideways is about 117 upwards, so the two bats cross at
        // the ball's centre. Angle and offsets have to change together.
        b.setPosition(ballX + side * 150, ballY + 117);
        // 218 is 180 + 38, the mirror image of -38: the right-hand bat points up and to the left.
        b.setRotation(side < 0 ? -38.0 : 218.0);
    }
    // Added after the bats, so the ball hides their crossing.
    tap.add(decor(cricketBall(ballX, ballY, 92)));
    addShadowedTitle(tap, {0, 60, 480, 80}, textStyle(68, colour::kGold, true, stage::Align::Centre), "CREASE");
    addShadowedTitle(tap, {0, 140, 480, 38}, textStyle(30, colour::kWhite, true, stage::Align::Centre),
                     "C R I C K E T", 2);
    // The tournament's ribbon under the ball.
    tap.add(decor({
        stage::polygon({{86, 508}, {118, 508}, {118, 548}, {86, 548}, {100, 528}}, stage::solid(0xB8862A)),
        stage::polygon({{394, 508}, {362, 508}, {362, 548}, {394, 548}, {380, 528}}, stage::solid(0xB8862A)),
        stage::rect(110, 500, 260, 44, shade({0, 500, 0, 44}, 0xFFD977, 0xD9A437), stage::pen(0x8A6420, 1.5)),
    }));
    tap.add(label({}, {110, 500, 260, 44}, textStyle(21, 0x1B1406, true, stage::Align::Centre), "ARDENTIA 2014"));
    tap.add(label({}, {0, 560, 480, 24}, textStyle(16, colour::kMuted, false, stage::Align::Centre),
                  "Ten nations. Two groups. One trophy."));
    // Only a drawing of a button; the tap belongs to the full-stage button that holds it.
    const stage::Rect pill{130, 636, 220, 62};
    // Each radius is half its shape's height, which makes the ends round: 31 for the pill's 62,
    // and 39 for the glow's 78, 8 larger on every side.
    tap.add(decor({
        stage::roundRect(pill.x - 8, pill.y - 8, pill.w + 16, pill.h + 16, 39, stage::solid(colour::kButtonGreen, 0.18)),
        stage::roundRect(pill.x + 2, pill.y + 4, pill.w, pill.h, 31, stage::solid(0x000000, 0.4)),
        stage::roundRect(pill.x, pill.y, pill.w, pill.h, 31, shade(pill, 0x3ED268, colour::kButtonGreen),
                         stage::pen(0xFFFFFF, 1.5, 0.7)),
    }));
    tap.add(label({}, pill, textStyle(25, colour::kWhite, true, stage::Align::Centre), "Tap to play"));
    tap.add(label({}, {0, 760, 480, 20}, textStyle(14, 0x6F8399, false, stage::Align::Centre),
                  "A game of strokes, nerve and timing"));
    return splash;
}

std::shared_ptr<stage::Clip> makeInstructions() {
    auto sheet = stage::clip("instructions");
    // Covers the whole stage, so that a tap anywhere on it closes it.
    sheet->add(decor({stage::rect(0, 0, 480, 800, stage::vertical(0, 800, 0x07111C, 0x0C1C2E))}));
    sheet->add(card({16, 16, 448, 768}, 18));
    addShadowedTitle(*sheet, {16, 30, 448, 44}, textStyle(32, colour::kGold, true, stage::Align::Centre),
                     "How to play", 2);
    sheet->add(decor({stage::line({60, 80}, {420, 80}, stage::pen(colour::kGold, 1.5, 0.6))}));
    // The running top of the next line. Three headings, twenty body lines and two gaps bring it
    // from 96 to 690, and the closing pill starts at 718, so there is room for one more body line
    // but not two.
    double y = 96;
    for (const SheetLine& l : kHowToPlay) {
        switch (l.kind) {
            case SheetLine::Heading:
                // The bar is centred on its heading: 7 above, 14 high and 7 below make up the
                // label's 28.
                sheet->add(decor({stage::roundRect(36, y + 7, 6, 14, 3, stage::solid(colour::kGold))}));
                sheet->add(label({}, {50, y, 400, 28}, textStyle(15, colour::kGold, true), l.words));
                y += 30;
                break;
            case SheetLine::Body:
                sheet->add(label({}, {38, y, 412, 24}, textStyle(15.5, colour::kWhite), l.words));
                y += 24;
                break;
            // Only moves down; the entry's words are not read.
            case SheetLine::Gap:
                y += 12;
                break;
        }
    }
    const stage::Rect pill{130, 718, 220, 44};
    sheet->add(decor({stage::roundRect(pill.x, pill.y, pill.w, pill.h, 22, stage::solid(0xFFFFFF, 0.08),
                                       stage::pen(colour::kGold, 1.5, 0.8))}));
    sheet->add(label({}, pill, textStyle(16, colour::kGold, true, stage::Align::Centre), "Tap anywhere to close"));
    return sheet;
}

}  // namespace core::art
