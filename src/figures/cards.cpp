#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/art/kit.h"
#include "core/types.h"
#include "figures/figures.h"
#include "figures/kit_paint.h"

// The three pop-up cards. Each shows a head-and-shoulders batsman whose kit parts (helmet1,
// shirt1, stripe1) and skin parts (skin1..skin3) are separate shapes, so that a flat tint can
// paint each of them; the shading lies in unnamed shapes above them and survives any tint. The
// ten frames are one per team: they share every part and differ only in the team's name on the
// header, and each holds the card still.

namespace figures {
namespace {

using stage::PathOp;
using stage::Point;
using stage::Primitive;
using stage::Rect;
using stage::Rgb;
namespace colour = core::art::colour;

constexpr double kCardW = 420;
constexpr double kCardH = 270;

// Drawn colours, shown until a tint paints the parts: a navy helmet, a royal-blue shirt with a
// gold trim and a warm skin.
constexpr Rgb kHelmet = 0x1B2A4A;
constexpr Rgb kShirt = 0x2467B8;
constexpr Rgb kStripe = 0xF2C14E;
constexpr Rgb kSkinLight = 0xE2B48E;
constexpr Rgb kSkinMid = 0xC99570;
constexpr Rgb kSkinDeep = 0xD6A27C;
constexpr Rgb kGrille = 0xC9D1DA;
constexpr Rgb kGlove = 0xF3F1EA;
constexpr Rgb kWillow = 0xE6CF9C;

// --- drawing in the bust's own coordinates ---------------------------------------------------
// The bust is drawn in a 130 x 170 box; a placement scales it, moves it and may mirror it.

constexpr double kBustW = 130;

struct Place {
    double x = 0, y = 0, s = 1;
    bool mirror = false;

    Point operator()(Point p) const {
        const double px = mirror ? kBustW - p.x : p.x;
        return {x + px * s, y + p.y * s};
    }
    Rect operator()(const Rect& r) const {
        const double left = mirror ? kBustW - r.x - r.w : r.x;
        return {x + left * s, y + r.y * s, r.w * s, r.h * s};
    }
};

Primitive placed(Primitive p, const Place& at) {
    p.box = at(p.box);
    p.radius *= at.s;
    for (Point& q : p.points) q = at(q);
    for (PathOp& op : p.path) {
        op.p1 = at(op.p1);
        op.p2 = at(op.p2);
        op.p3 = at(op.p3);
    }
    if (p.fill && p.fill->gradient) {
        p.fill->gradient->from = at(p.fill->gradient->from);
        p.fill->gradient->to = at(p.fill->gradient->to);
    }
    if (p.stroke) p.stroke->width *= at.s;
    return p;
}

PathOp mv(double x, double y) {
    return {PathOp::Move, {x, y}, {}, {}};
}
PathOp ln(double x, double y) {
    return {PathOp::Line, {x, y}, {}, {}};
}
PathOp qd(double cx, double cy, double x, double y) {
    return {PathOp::Quad, {cx, cy}, {x, y}, {}};
}
PathOp cb(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    return {PathOp::Cubic, {c1x, c1y}, {c2x, c2y}, {x, y}};
}
PathOp cl() {
    return {PathOp::Close, {}, {}, {}};
}

stage::Fill dark(double a) {
    return stage::solid(0x000000, a);
}
stage::Fill light(double a) {
    return stage::solid(0xFFFFFF, a);
}

// A straight limb from a to b, `w` wide, with rounded ends.
Primitive limb(Point a, Point b, double w, std::optional<stage::Fill> fill) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    const double ux = dx / len * w / 2, uy = dy / len * w / 2;
    return stage::path(
        {mv(a.x + nx, a.y + ny), ln(b.x + nx, b.y + ny),
         qd(b.x + nx + ux, b.y + ny + uy, b.x + ux, b.y + uy),
         qd(b.x - nx + ux, b.y - ny + uy, b.x - nx, b.y - ny), ln(a.x - nx, a.y - ny),
         qd(a.x - nx - ux, a.y - ny - uy, a.x - ux, a.y - uy),
         qd(a.x + nx - ux, a.y + ny - uy, a.x + nx, a.y + ny), cl()},
        std::move(fill));
}

// A bat from the top of its handle `grip` along the unit direction (dx, dy): the handle, and
// the blade, which may lie behind the body while the handle is held in front of it.
struct Bat {
    std::vector<Primitive> handle, blade;
};
Bat bat(Point grip, double dx, double dy, double s = 1) {
    const double nx = -dy, ny = dx;
    auto at = [&](double along, double across) {
        return Point{grip.x + dx * along * s + nx * across * s,
                     grip.y + dy * along * s + ny * across * s};
    };
    return {
        {stage::polygon({at(0, -3), at(32, -3), at(32, 3), at(0, 3)}, stage::solid(0x2B2B2B))},
        {
            stage::polygon({at(30, -8), at(96, -9), at(100, -6), at(100, 6), at(96, 9), at(30, 8)},
                           stage::solid(kWillow), stage::pen(0x9C7F4A, 1 * s)),
            stage::polygon({at(34, 2), at(96, 3), at(96, 8), at(34, 7)}, dark(0.14)),
            stage::line(at(40, -4), at(90, -4), stage::pen(0xFFFFFF, 1.2 * s, 0.5)),
        },
    };
}

// A padded batting glove centred on c.
std::vector<Primitive> glove(Point c, double s = 1) {
    const double w = 20 * s, h = 18 * s;
    return {
        stage::roundRect(c.x - w / 2, c.y - h / 2, w, h, 6 * s, stage::solid(kGlove),
                         stage::pen(0x9AA3AD, 1 * s)),
        stage::line({c.x - w / 2 + 4 * s, c.y - 2 * s}, {c.x + w / 2 - 4 * s, c.y - 2 * s},
                    stage::pen(0xB8C0C8, 1.2 * s)),
        stage::line({c.x - w / 2 + 4 * s, c.y + 3 * s}, {c.x + w / 2 - 4 * s, c.y + 3 * s},
                    stage::pen(0xB8C0C8, 1.2 * s)),
    };
}

// The parts of one card figure, in paint order. Shapes named by a part take its tint; the
// unnamed layers shade and detail what lies under them.
struct Figure {
    std::vector<Primitive> behind;  // what lies behind the body (a bat blade)
    std::vector<Primitive> skin2;   // the neck
    std::vector<Primitive> skin1;   // the face
    std::vector<Primitive> shirt1;
    std::vector<Primitive> stripe1;
    std::vector<Primitive> bodyShade;
    std::vector<Primitive> skin3;   // the forearm
    std::vector<Primitive> inHand;  // glove and handle over the forearm
    std::vector<Primitive> helmet1;
    std::vector<Primitive> helmetShade;  // grille and highlights

    void append(const Figure& o) {
        auto add = [](std::vector<Primitive>& to, const std::vector<Primitive>& from) {
            to.insert(to.end(), from.begin(), from.end());
        };
        add(behind, o.behind);
        add(skin2, o.skin2);
        add(skin1, o.skin1);
        add(shirt1, o.shirt1);
        add(stripe1, o.stripe1);
        add(bodyShade, o.bodyShade);
        add(skin3, o.skin3);
        add(inHand, o.inHand);
        add(helmet1, o.helmet1);
        add(helmetShade, o.helmetShade);
    }
};

// How the arm that shows is posed.
enum class Arm {
    BatOnShoulder,  // walking off, the bat resting on the shoulder
    Raised,         // the bat held high
    Reaching,       // a glove punched towards the partner
};

Figure bust(Arm arm, const Place& at) {
    Figure f;
    auto put = [&](std::vector<Primitive>& to, Primitive p) {
        to.push_back(placed(std::move(p), at));
    };
    auto putAll = [&](std::vector<Primitive>& to, const std::vector<Primitive>& ps) {
        for (const Primitive& p : ps) put(to, p);
    };

    // Neck and face.
    put(f.skin2, stage::path({mv(52, 82), ln(78, 82), ln(81, 104), qd(65, 114, 49, 104), cl()},
                             stage::solid(kSkinMid)));
    put(f.skin1, stage::ellipse(42, 38, 46, 58, stage::solid(kSkinLight)));

    // Shirt: shoulders and chest, the collar open in a V.
    put(f.shirt1, stage::path({mv(47, 97), cb(30, 102, 12, 106, 8, 126), ln(2, 170), ln(128, 170),
                               ln(122, 126), cb(118, 106, 100, 102, 83, 97), ln(65, 118), cl()},
                              stage::solid(kShirt)));
    // The trim: the collar and a band across the chest.
    put(f.stripe1, stage::polygon({{46, 96}, {65, 117}, {84, 96}, {88, 99}, {65, 125}, {42, 99}},
                                  stage::solid(kStripe)));
    put(f.stripe1,
        stage::path({mv(6, 138), qd(65, 146, 124, 138), ln(125, 148), qd(65, 156, 5, 148), cl()},
                    stage::solid(kStripe)));

    // Shading over the shirt and the neck, kept apart from the tinted parts.
    put(f.bodyShade,
        stage::path({mv(52, 84), ln(78, 84), ln(79, 92), qd(65, 100, 51, 92), cl()}, dark(0.28)));
    put(f.bodyShade,
        stage::path({mv(8, 126), cb(12, 110, 26, 104, 40, 100), ln(28, 170), ln(2, 170), cl()},
                    dark(0.22)));
    put(f.bodyShade, stage::path({mv(122, 126), cb(118, 110, 106, 104, 92, 100), ln(108, 170),
                                  ln(128, 170), cl()},
                                 dark(0.16)));
    put(f.bodyShade,
        stage::path({mv(60, 150), qd(64, 162, 62, 170), ln(66, 170), qd(68, 160, 64, 150), cl()},
                    dark(0.18)));
    // Face details under the helmet: shade beneath the peak, eyes, nose and mouth.
    put(f.bodyShade, stage::rect(44, 56, 42, 8, dark(0.3)));
    put(f.bodyShade, stage::ellipse(53, 63, 8, 5, stage::solid(0x2A1E1A)));
    put(f.bodyShade, stage::ellipse(69, 63, 8, 5, stage::solid(0x2A1E1A)));
    put(f.bodyShade, stage::ellipse(55, 63.5, 3, 2, light(0.7)));
    put(f.bodyShade, stage::ellipse(71, 63.5, 3, 2, light(0.7)));
    put(f.bodyShade,
        stage::polyline({{65, 66}, {62, 76}, {66, 77}}, stage::pen(0x000000, 1.4, 0.3)));
    put(f.bodyShade, stage::path({mv(58, 84), qd(65, 88, 72, 84)}, std::nullopt,
                                 stage::pen(0x5A2E26, 1.8, 0.8)));
    put(f.bodyShade, stage::path({mv(44, 80), qd(52, 96, 65, 96), qd(78, 96, 86, 80),
                                  qd(80, 100, 65, 100), qd(50, 100, 44, 80), cl()},
                                 dark(0.16)));

    // Helmet: the shell with its ear flaps, then the peak.
    put(f.helmet1,
        stage::path({mv(32, 62), cb(28, 12, 102, 12, 98, 62), ln(98, 80), qd(92, 86, 86, 80),
                     ln(86, 58), ln(44, 58), ln(44, 80), qd(38, 86, 32, 80), cl()},
                    stage::solid(kHelmet)));
    put(f.helmet1,
        stage::path({mv(27, 56), qd(65, 42, 103, 56), ln(105, 62), qd(65, 52, 25, 62), cl()},
                    stage::solid(kHelmet)));
    // Highlights and shade on the shell, the rim of the peak and the grille.
    put(f.helmetShade, stage::ellipse(42, 22, 30, 14, light(0.22)));
    put(f.helmetShade,
        stage::path({mv(82, 22), cb(98, 30, 100, 48, 98, 62), ln(98, 80), qd(92, 86, 86, 80),
                     ln(86, 58), cb(90, 44, 88, 32, 82, 22), cl()},
                    dark(0.25)));
    put(f.helmetShade, stage::path({mv(25, 62), qd(65, 52, 105, 62)}, std::nullopt,
                                   stage::pen(0xFFFFFF, 1.5, 0.35)));
    put(f.helmetShade,
        stage::ellipse(34, 66, 7, 7, stage::solid(kGrille), stage::pen(0x6B7480, 1)));
    put(f.helmetShade,
        stage::ellipse(89, 66, 7, 7, stage::solid(kGrille), stage::pen(0x6B7480, 1)));
    const stage::Stroke bar = stage::pen(kGrille, 2.4);
    put(f.helmetShade, stage::path({mv(38, 70), qd(65, 78, 92, 70)}, std::nullopt, bar));
    put(f.helmetShade, stage::path({mv(40, 79), qd(65, 90, 90, 79)}, std::nullopt, bar));
    put(f.helmetShade, stage::path({mv(44, 84), qd(65, 102, 86, 84)}, std::nullopt, bar));
    put(f.helmetShade, stage::line({57, 74}, {58, 94}, bar));
    put(f.helmetShade, stage::line({73, 74}, {72, 94}, bar));

    switch (arm) {
        case Arm::BatOnShoulder: {
            // The blade rests behind the right shoulder; the glove holds the handle at the chest.
            const Bat b = bat({97, 146}, 0.34, -0.94);
            putAll(f.behind, b.blade);
            put(f.shirt1, limb({114, 118}, {120, 156}, 22, stage::solid(kShirt)));
            put(f.bodyShade, limb({118, 122}, {122, 154}, 9, dark(0.16)));
            put(f.skin3, limb({120, 156}, {100, 148}, 13, stage::solid(kSkinDeep)));
            putAll(f.inHand, b.handle);
            putAll(f.inHand, glove({97, 146}));
            break;
        }
        case Arm::Raised: {
            // A fist punched at the sky: the sleeve climbs from the shoulder, the forearm rises.
            put(f.shirt1, limb({112, 118}, {128, 88}, 24, stage::solid(kShirt)));
            put(f.bodyShade, limb({118, 114}, {130, 90}, 10, dark(0.18)));
            put(f.skin3, limb({128, 88}, {127, 52}, 15, stage::solid(kSkinDeep)));
            put(f.inHand, stage::ellipse(120, 82, 16, 12, dark(0.15)));
            putAll(f.inHand, glove({127, 44}, 1.15));
            break;
        }
        case Arm::Reaching: {
            // The forearm rises towards the partner, fist closed in the glove.
            put(f.shirt1, limb({112, 122}, {122, 148}, 22, stage::solid(kShirt)));
            put(f.bodyShade, limb({116, 126}, {124, 146}, 8, dark(0.16)));
            put(f.skin3, limb({122, 148}, {127, 124}, 14, stage::solid(kSkinDeep)));
            putAll(f.inHand, glove({129, 120}, 1.1));
            break;
        }
    }
    return f;
}

// --- the card ------------------------------------------------------------------------------

struct Look {
    std::string title;  // the header caption
    Rgb headTop, headBottom;
    Rgb titleColour;
    double portraitWidth;  // the inset behind the figure
};

std::shared_ptr<stage::Shape> named(std::string name, std::vector<Primitive> items) {
    return stage::shape(std::move(name), std::move(items));
}

std::shared_ptr<stage::Text> field(std::string name, Rect box, double size, Rgb c, bool bold,
                                   stage::Align align, std::string sample,
                                   const char* font = "DejaVu Sans") {
    auto t = core::art::label(std::move(name), box, core::art::textStyle(size, c, bold, align),
                              std::move(sample));
    t->style().font = font;
    return t;
}

// Lays the card's face, header and portrait inset; returns the card to go on with.
std::shared_ptr<stage::Clip> cardBase(const Look& look) {
    auto c = stage::clip();
    const Rect body{0, 0, kCardW, kCardH};
    c->add(named("cardFace",
                 {
                     stage::roundRect(4, 7, kCardW, kCardH, 16, dark(0.45)),
                     stage::roundRect(0, 0, kCardW, kCardH, 16,
                                      core::art::shade(body, colour::kPanel, colour::kPanelDeep),
                                      stage::pen(colour::kGold, 2.5)),
                     stage::roundRect(0, 0, kCardW, 46, 16,
                                      stage::vertical(0, 46, look.headTop, look.headBottom)),
                     stage::rect(1.25, 26, kCardW - 2.5, 20,
                                 stage::vertical(0, 46, look.headTop, look.headBottom)),
                     stage::roundRect(12, 4, kCardW - 24, 14, 7, light(0.14)),
                     stage::line({1.25, 46}, {kCardW - 1.25, 46}, stage::pen(colour::kGold, 2)),
                     stage::roundRect(0, 0, kCardW, kCardH, 16, std::nullopt,
                                      stage::pen(colour::kGold, 2.5)),
                     // The comment band along the bottom.
                     stage::path({mv(1.25, 230), ln(kCardW - 1.25, 230), ln(kCardW - 1.25, 254),
                                  qd(kCardW - 1.25, kCardH - 1.25, kCardW - 16, kCardH - 1.25),
                                  ln(16, kCardH - 1.25), qd(1.25, kCardH - 1.25, 1.25, 254), cl()},
                                 dark(0.28)),
                     stage::line({14, 230}, {kCardW - 14, 230}, stage::pen(colour::kPanelLine, 1)),
                     // The close mark.
                     stage::ellipse(384, 11, 24, 24, dark(0.25), stage::pen(0xFFFFFF, 1.5, 0.8)),
                     stage::line({391, 18}, {401, 28}, stage::pen(0xFFFFFF, 2.2)),
                     stage::line({401, 18}, {391, 28}, stage::pen(0xFFFFFF, 2.2)),
                 }));
    c->add(field("cardTitle", {16, 0, 220, 46}, 22, look.titleColour, true, stage::Align::Left,
                 look.title));

    // The portrait: a floodlit sky behind the figure.
    const double pw = look.portraitWidth;
    const Rect inset{14, 56, pw, 166};
    std::vector<Primitive> sky{
        stage::roundRect(inset.x, inset.y, inset.w, inset.h, 10,
                         stage::vertical(inset.y, inset.bottom(), 0x24507A, 0x0C1C2E),
                         stage::pen(colour::kPanelLine, 1.5)),
    };
    // Floodlights in the top corners, each a bank of lamps with a soft glow.
    for (const double lx : {inset.x + 8, inset.right() - 30}) {
        for (int ring = 3; ring >= 1; --ring) {
            const double rx = 10.0 + ring * 6, ry = 5.0 + ring * 3;
            sky.push_back(stage::ellipse(lx + 11 - rx, 70 - ry, 2 * rx, 2 * ry, light(0.05)));
        }
        sky.push_back(stage::roundRect(lx, 62, 22, 12, 3, stage::solid(0x1A2636)));
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 2; ++j) {
                sky.push_back(stage::ellipse(lx + 2 + i * 6.5, 63.5 + j * 4.8, 4.5, 4.3,
                                             stage::solid(0xFFF6D8)));
            }
        }
    }
    // The stands under the lights, speckled with the crowd, then the outfield.
    sky.push_back(stage::path({mv(inset.x, 150), qd(inset.x + pw / 2, 134, inset.right(), 150),
                               ln(inset.right(), 176), ln(inset.x, 176), cl()},
                              stage::solid(0x0A1626)));
    for (int i = 0; i < static_cast<int>(pw / 5); ++i) {
        const double sx = inset.x + 3 + (i * 23) % static_cast<int>(pw - 6);
        const double sy = 154 + (i * 7) % 18;
        sky.push_back(stage::ellipse(sx, sy, 2.2, 2.2, light(0.1 + (i % 3) * 0.06)));
    }
    sky.push_back(
        stage::rect(inset.x, 176, inset.w, 46, stage::vertical(176, 222, 0x1E5E23, 0x12401A)));
    sky.push_back(stage::rect(inset.x, 176, inset.w, 6, light(0.08)));
    c->add(named("portrait", std::move(sky)));
    return c;
}

void addFigure(stage::Clip& c, const Figure& f, bool hasSkin2) {
    c.add(named("figureBack", f.behind));
    if (hasSkin2) {
        c.add(named("skin2", f.skin2));
        c.add(named("skin1", f.skin1));
    } else {
        std::vector<Primitive> skin = f.skin2;
        skin.insert(skin.end(), f.skin1.begin(), f.skin1.end());
        c.add(named("skin1", std::move(skin)));
    }
    c.add(named("shirt1", f.shirt1));
    c.add(named("stripe1", f.stripe1));
    c.add(named("bodyShade", f.bodyShade));
    c.add(named("skin3", f.skin3));
    c.add(named("inHand", f.inHand));
    c.add(named("helmet1", f.helmet1));
    c.add(named("helmetShade", f.helmetShade));
}

// A rounded inset under a group of figures.
std::shared_ptr<stage::Shape> tile(std::string name, Rect box) {
    return named(std::move(name), {stage::roundRect(box.x, box.y, box.w, box.h, 8, dark(0.25),
                                                    stage::pen(colour::kPanelLine, 1))});
}

// The ten team frames: every part on every frame, and on frame k the name of team k - 1 on the
// header. Each frame holds the card still, and paints the figure's kit only when team k - 1
// bats: the game shows the batting side's frame, so a card never wears another side's kit.
void teamFrames(stage::Clip& c, const Teams& teams) {
    std::vector<std::string> shared;
    for (const auto& child : c.children()) shared.push_back(child->name());
    for (const core::Team& team : core::kTeams) {
        auto name = field("teamRibbon" + std::to_string(team.index + 1), {200, 0, 174, 46}, 14,
                          colour::kWhite, true, stage::Align::Right, std::string(team.nameUpper));
        c.add(name);
    }
    std::vector<stage::Frame> frames;
    for (const core::Team& team : core::kTeams) {
        stage::Frame f;
        f.stop = true;
        for (const std::string& part : shared) f.parts.push_back({part});
        f.parts.push_back({"teamRibbon" + std::to_string(team.index + 1)});
        frames.push_back(std::move(f));
    }
    c.setFrames(std::move(frames));
    for (const core::Team& team : core::kTeams) {
        c.setFrameScript(team.index + 1, [teams, index = team.index](stage::Clip& card) {
            if (teams.battingNow() != index) return;
            if (const Kit* kit = kitOf(index)) {
                paint::kit(card, *kit, "1",
                           std::array{KitPart::Helmet, KitPart::Shirt, KitPart::Stripe});
            }
        });
    }
}

void fourSixTiles(stage::Clip& c, double x, double y, double w, double h) {
    const double gap = 8, tw = (w - gap) / 2;
    const auto one = [&](double tx, const char* caption, const char* name) {
        c.add(tile(std::string(caption) + "Tile", {tx, y, tw, h}));
        c.add(field(std::string(caption) + "Caption", {tx, y + 3 - 2.5, tw, 18}, 14, colour::kMuted, true,
                    stage::Align::Centre, caption));
        c.add(field(name, {tx, y + 14, tw, h - 15}, 19, colour::kWhite, true, stage::Align::Centre,
                    "0"));
    };
    one(x, "4s", "totalFours_txt");
    one(x + tw + gap, "6s", "totalSixes_txt");
}

std::shared_ptr<stage::Text> comment(std::string sample) {
    auto t = field("TMStext_txt", {14, 230, kCardW - 28, 40}, 14, 0xE6ECF3, false,
                   stage::Align::Centre, std::move(sample), "DejaVu Sans Condensed");
    t->style().wrap = true;
    return t;
}

}  // namespace

std::shared_ptr<stage::Clip> outscorecard_353(const Teams& teams) {
    auto c = cardBase({"WICKET!", 0xE0503F, 0x9E1F1A, colour::kWhite, 150});
    addFigure(*c, bust(Arm::BatOnShoulder, {24, 52, 1, false}), false);

    const double x = 180, w = 226;
    c->add(field("outBatsman1_txt", {x, 56, w, 30}, 17, colour::kWhite, true, stage::Align::Left,
                 "Batsman 1", "DejaVu Sans Condensed"));
    c->add(field("outBowler1_txt", {x, 84, w, 22}, 14, colour::kMuted, false, stage::Align::Left,
                 "b Bowler 1", "DejaVu Sans Condensed"));
    c->add(field("outbatsmans1totalscore_txt", {x, 108, 104, 54}, 42, colour::kGold, true,
                 stage::Align::Left, "0"));
    c->add(field("runsCaption", {x, 159, 96, 18}, 14, colour::kMuted, true, stage::Align::Left,
                 "RUNS"));
    fourSixTiles(*c, 290, 114, 116, 44);
    c->add(tile("teamTile", {x, 186, w, 36}));
    c->add(field("teamCaption", {x + 12, 186, 110, 36}, 14, colour::kMuted, true,
                 stage::Align::Left, "TEAM SCORE"));
    c->add(field("totalscore_txt", {x + 104, 186, 66, 36}, 20, colour::kWhite, true,
                 stage::Align::Right, "0"));
    c->add(field("totalDash", {x + 170, 186, 14, 36}, 20, colour::kWhite, true,
                 stage::Align::Centre, "-"));
    c->add(field("totalwickets_txt", {x + 184, 186, 34, 36}, 20, colour::kWhite, true,
                 stage::Align::Left, "0"));
    c->add(comment("Back to the pavilion"));
    teamFrames(*c, teams);
    return c;
}

std::shared_ptr<stage::Clip> cele_339(const Teams& teams) {
    auto c = cardBase({"MILESTONE!", 0xF7D774, 0xD0951C, 0x2A1A00, 150});
    addFigure(*c, bust(Arm::Raised, {20, 52, 1, false}), true);

    const double x = 180, w = 226;
    c->add(field("celBatsman1_txt", {x, 56, w, 30}, 17, colour::kWhite, true, stage::Align::Left,
                 "Batsman 1", "DejaVu Sans Condensed"));
    c->add(field("reachesCaption", {x, 86, w, 18}, 14, colour::kMuted, true, stage::Align::Left,
                 "BRINGS UP"));
    c->add(field("celbatsmanstotalscore_txt", {x, 100, w, 60}, 54, colour::kGold, true,
                 stage::Align::Left, "50"));
    c->add(field("runsCaption", {x, 157, w, 18}, 14, colour::kMuted, true, stage::Align::Left,
                 "RUNS"));
    fourSixTiles(*c, x, 180, w, 42);
    c->add(comment("Well played, take a bow"));
    teamFrames(*c, teams);
    return c;
}

std::shared_ptr<stage::Clip> partnership_346(const Teams& teams) {
    // Two partners side by side, their gloves meeting over the middle of the inset.
    constexpr double pw = 200, s = 0.7;
    auto c = cardBase({"PARTNERSHIP", 0x3BB37A, 0x1A6B45, colour::kWhite, pw});
    const double top = 222 - 170 * s;
    Figure pair = bust(Arm::Reaching, {16, top, s, false});
    pair.append(bust(Arm::Reaching, {14 + pw - 2 - kBustW * s, top, s, true}));
    addFigure(*c, pair, true);

    const double x = 226, w = 180;
    c->add(field("partnershipBatsman1_mc", {x, 56, w, 26}, 14, colour::kWhite, true,
                 stage::Align::Centre, "Batsman 1", "DejaVu Sans Condensed"));
    c->add(field("andCaption", {x, 80, w, 18}, 14, colour::kGold, true, stage::Align::Centre, "&"));
    c->add(field("partnershipBatsman2_mc", {x, 96, w, 26}, 14, colour::kWhite, true,
                 stage::Align::Centre, "Batsman 2", "DejaVu Sans Condensed"));
    c->add(tile("runsTile", {x, 128, w, 94}));
    c->add(field("celbatsmanstotalscore_txt", {x, 130, w, 64}, 52, colour::kGold, true,
                 stage::Align::Centre, "50"));
    c->add(field("runsCaption", {x, 194, w, 22}, 14, colour::kMuted, true, stage::Align::Centre,
                 "RUNS TOGETHER"));
    c->add(comment("Building a stand together"));
    teamFrames(*c, teams);
    return c;
}

std::shared_ptr<stage::Clip> outscorecard_353() { return outscorecard_353(Teams{}); }
std::shared_ptr<stage::Clip> partnership_346() { return partnership_346(Teams{}); }
std::shared_ptr<stage::Clip> cele_339() { return cele_339(Teams{}); }

}  // namespace figures
