/*
 * Builds the screens around a match as trees of vector shapes and text on a 480 by 800 stage. Each
 * public builder makes a new root clip and has the shared night ground added first, since later
 * children are laid over it. The two passing screens differ only in name and wording and go
 * through one helper. The end screen instead hangs two named panels on the root: a victory banner
 * that starts hidden, and a reset card that stays visible. Shape helpers return plain primitive
 * lists, whose order is back to front.
 */
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/art/kit.h"
#include "core/art/screens.h"

namespace core::art {
namespace {

using stage::Primitive;


// The ground after dark, seen from the pavilion: sky, two floodlights, the stands and the field.
void addNightGround(stage::Clip& root) {
    std::vector<Primitive> items{
        stage::rect(0, 0, 480, 800, stage::vertical(0, 520, 0x050B14, 0x122842)),
    };
    for (double cx : {52.0, 428.0}) {
        const auto tower = floodlightTower(cx, 52, 470);
        items.insert(items.end(), tower.begin(), tower.end());
    }
    using stage::PathOp;
    // The top edge sags towards the middle, reaching y = 425 at x = 240, because a quadratic curve
    // gets only halfway to its control point at 450. Both ends overshoot the stage by 10 so no
    // side edge shows.
    items.push_back(stage::path({{PathOp::Move, {-10, 400}}, {PathOp::Quad, {240, 450}, {490, 400}},
                                 {PathOp::Line, {490, 560}}, {PathOp::Line, {-10, 560}}, {PathOp::Close}},
                                stage::vertical(400, 560, 0x18273A, 0x0B141F)));
    for (double x = 12; x < 480; x += 24) {
        // With t running from about -0.91 to 0.91, the lamps follow the same parabola as the edge
        // of the stands. At x = 12 the top of a lamp is near y = 401, and beside the centre near
        // 421, so each 3-unit dot rests just above the edge. Changing the curve means changing
        // this formula too.
        const double t = (x - 240) / 250;
        items.push_back(stage::ellipse(x - 1.5, 397 + 24 * (1 - t * t), 3, 3, stage::solid(kFloodlight, 0.8)));
    }
    // Much wider than the stage, so only the crown of the ellipse shows. At the side edges it
    // starts near y = 543, above the stands' lower edge at 560, which leaves no gap between them.
    items.push_back(stage::ellipse(-260, 500, 1000, 700, stage::vertical(500, 800, 0x1E6A2A, 0x2F8A38)));
    // Bands grow towards the viewer for perspective. y advances by the old height before h grows,
    // giving tops at 570, 600.8, 639.3, 687.4 and 747.6; the next, 822.8, ends the loop.
    for (double y = 570, h = 14; y < 800; y += h * 2.2, h *= 1.25) {
        items.push_back(stage::rect(0, y, 480, h, stage::solid(0xFFFFFF, 0.06)));
    }
    items.push_back(stage::polygon({{226, 550}, {254, 550}, {286, 800}, {194, 800}},
                                   stage::vertical(550, 800, 0xBFA872, colour::kPitch)));
    root.add(decor(std::move(items)));
}

// The brief caption of a screen that leads on at once.
std::shared_ptr<stage::Clip> passingScreen(const char* name, const char* caption, const char* note) {
    auto root = stage::clip(name);
    addNightGround(*root);
    // Centred, with 60 units left on either side. The text below is placed by offsets from this
    // rectangle, so it moves along with the card.
    const stage::Rect face{60, 300, 360, 130};
    root->add(card(face, 18));
    root->add(label({}, {face.x, face.y + 24, face.w, 44}, textStyle(32, colour::kGold, true, stage::Align::Centre),
                    caption));
    root->add(label({}, {face.x, face.y + 76, face.w, 26}, textStyle(16, colour::kMuted, false, stage::Align::Centre),
                    note));
    return root;
}

// The winners' cup, its foot on `base` and centred on `cx`.
std::vector<Primitive> trophy(double cx, double base) {
    using stage::PathOp;
    // One gradient spans the full 150 units from lip to foot, so bowl, stem and collar share
    // continuous shading instead of each restarting it.
    const auto gold = shade({0, base - 150, 0, 150}, 0xFFE9A3, 0xC8901E);
    const auto rim = stage::pen(0x8A6420, 1.5);
    return {
        stage::ellipse(cx - 90, base - 190, 180, 180, stage::solid(0xFFE08A, 0.10)),
        stage::ellipse(cx - 60, base - 160, 120, 120, stage::solid(0xFFE08A, 0.12)),
        // Handles, behind the bowl.
        stage::ellipse(cx - 62, base - 140, 40, 46, std::nullopt, stage::pen(0xD9A437, 7)),
        stage::ellipse(cx + 22, base - 140, 40, 46, std::nullopt, stage::pen(0xD9A437, 7)),
        stage::path({{PathOp::Move, {cx - 46, base - 150}}, {PathOp::Line, {cx + 46, base - 150}},
                     {PathOp::Quad, {cx + 44, base - 78}, {cx + 8, base - 64}},
                     {PathOp::Line, {cx - 8, base - 64}},
                     {PathOp::Quad, {cx - 44, base - 78}, {cx - 46, base - 150}}, {PathOp::Close}},
                    gold, rim),
        stage::ellipse(cx - 46, base - 156, 92, 14, shade({0, base - 156, 0, 14}, 0xFFF4CC, 0xD9A437), rim),
        stage::rect(cx - 7, base - 66, 14, 30, gold, rim),
        stage::roundRect(cx - 28, base - 38, 56, 12, 4, gold, rim),
        stage::roundRect(cx - 38, base - 26, 76, 26, 5, shade({0, base - 26, 0, 26}, 0x3A2A12, 0x1E1408), rim),
        stage::rect(cx - 26, base - 20, 52, 12, stage::solid(colour::kGold, 0.85)),
        stage::ellipse(cx - 30, base - 140, 16, 44, stage::solid(0xFFFFFF, 0.28)),
    };
}

// Paper scraps falling over the banner.
std::vector<Primitive> confetti(const stage::Rect& area) {
    static constexpr stage::Rgb kColours[] = {0xF2C14E, 0xE8322B, 0x2ECC40, 0x4F86C6, 0xFFFFFF, 0xF08A24};
    std::vector<Primitive> out;
    // The fixed seed makes the scatter identical on every build.
    unsigned seed = 6;
    for (int i = 0; i < 46; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The shift drops the low bits, which repeat quickly in this kind of generator. With
        // 32-bit unsigned and a 388-wide area at x = 46, the first draw gives offset 286, so x =
        // 332. The area must be at least 1 unit wide and high, or the remainder divides by zero.
        const double x = area.x + (seed >> 8) % static_cast<unsigned>(area.w);
        seed = seed * 1103515245u + 12345u;
        const double y = area.y + (seed >> 8) % static_cast<unsigned>(area.h);
        // Both tilts depend on i modulo 2 and 3, so scraps of one colour, picked by i modulo 6,
        // all share one shape. Corners can reach 4 units left of the area and 7 right of it, which
        // the caller's margins absorb.
        const double dx = (i % 2 ? 5 : -4), dy = (i % 3 ? 3 : -2);
        out.push_back(stage::polygon({{x, y}, {x + dx, y + dy}, {x + dx + 2, y + dy + 5}, {x + 2, y + 5}},
                                     stage::solid(kColours[i % 6], 0.9)));
    }
    return out;
}

}  // namespace

std::shared_ptr<stage::Clip> buildBetweenMatchesScreen() {
    return passingScreen("BetweenMatchesScreen", "Next match\u2026", "The squad is heading back in");
}

std::shared_ptr<stage::Clip> buildPassScreen() {
    return passingScreen("PassScreen", "That's stumps\u2026", "The last ball has been bowled");
}

std::shared_ptr<stage::Clip> buildEndScreen() {
    auto root = stage::clip("EndScreen");
    addNightGround(*root);
    root->add(label({}, {0, 22, 480, 40}, textStyle(30, colour::kGold, true, stage::Align::Centre), "ARDENTIA 2014"));
    root->add(label({}, {0, 62, 480, 22}, textStyle(15, colour::kMuted, true, stage::Align::Centre),
                    "CREASE CRICKET"));

    // Shown only after a won final.
    auto& victory = root->add(panel("victory_mc"));
    const stage::Rect banner{30, 110, 420, 380};
    victory.add(card(banner, 20));
    victory.add(decor(confetti({banner.x + 16, banner.y + 14, banner.w - 32, 150})));
    victory.add(decor(trophy(240, 318)));
    // The tails mirror each other about x = 240 and reach 10 units under the ribbon, so the ribbon
    // must come last to cover their inner ends.
    victory.add(decor({
        stage::polygon({{60, 336}, {90, 336}, {90, 376}, {60, 376}, {74, 356}}, stage::solid(0xB8862A)),
        stage::polygon({{420, 336}, {390, 336}, {390, 376}, {420, 376}, {406, 356}}, stage::solid(0xB8862A)),
        stage::rect(80, 330, 320, 42, shade({0, 330, 0, 42}, 0xFFD977, 0xD9A437), stage::pen(0x8A6420, 1.5)),
    }));
    victory.add(label("victory_txt", {80, 330, 320, 42}, textStyle(22, 0x1B1406, true, stage::Align::Centre),
                      "Ardentia 2014 Winners"));
    victory.add(label("victory1_txt", {banner.x, 390, banner.w, 60},
                      textStyle(40, colour::kWhite, true, stage::Align::Centre), "Australia"));
    victory.add(label({}, {banner.x, 448, banner.w, 24}, textStyle(15, colour::kMuted, false, stage::Align::Centre),
                      "Champions of the tournament"));
    // Hides the banner with everything in it; the reset card is a sibling on the root, so it is
    // unaffected.
    victory.hide();

    auto& reset = root->add(panel("resetscreen_mc"));
    // Starts 50 units below the banner's bottom edge at 490, so the two cards never overlap when
    // both are shown.
    const stage::Rect face{50, 540, 380, 200};
    reset.add(card(face, 18));
    reset.add(label({}, {face.x, face.y + 18, face.w, 32}, textStyle(24, colour::kGold, true, stage::Align::Centre),
                    "Tournament over"));
    reset.add(label({}, {face.x, face.y + 54, face.w, 22}, textStyle(15, colour::kMuted, false, stage::Align::Centre),
                    "Thanks for playing. Fancy another go?"));
    reset.add(captionButton("reset_btn", {face.x + 50, face.y + 100, face.w - 100, 62}, colour::kButtonGreen,
                            "Play again", 24));
    return root;
}

}  // namespace core::art
