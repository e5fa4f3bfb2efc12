// The two figures that never move: the non-striker waiting at the bowler's end, and the
// press-to-play badge with a batsman ready to strike and a close fielder crouched for the catch.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "figures/figure_kit.h"
#include "figures/figures.h"
#include "figures/kit_paint.h"

namespace figures {
namespace {

using namespace kit;

// A cricketer facing the camera, as a skeleton; (0, 0) between the feet.
struct FrontPose {
    Point head;
    double turn;
    Point shoulderL, shoulderR, hipL, hipR;
    Point elbowL, handL, elbowR, handR;
    Point kneeL, ankleL, kneeR, ankleR;
};

// The parts of a cricketer facing the camera, in helmet and pads, in paint order: shadow, legs,
// pads, boots, shirt, stripe (when `band`), face (with the hands), helmet, grille.
std::vector<Piece> frontCricketer(const FrontPose& p, double r, bool band, bool bareHands) {
    std::vector<Piece> out;
    out.push_back({"shadow", shadow((p.ankleL.x + p.ankleR.x) / 2, 40, 0)});

    std::vector<Primitive> legs = limb({p.hipL + Point{2, 1}, p.kneeL, p.ankleL}, 10.5, colour::kWhite);
    append(legs, limb({p.hipR + Point{-2, 1}, p.kneeR, p.ankleR}, 10.5, colour::kWhite));
    const Point seat = lerp(p.hipL, p.hipR, 0.5);
    legs.push_back(roundedPolygon({p.hipL + Point{-1, -4}, p.hipR + Point{1, -4}, p.hipR + Point{0, 4},
                                   seat + Point{0, 7}, p.hipL + Point{0, 4}},
                                  3.5, litFrom(seat, 10, colour::kWhite), stage::pen(colour::kWhite.edge, 0.9)));
    out.push_back({"legs", std::move(legs)});

    std::vector<Primitive> pads = pad(p.kneeL, p.ankleL, 10);
    append(pads, pad(p.kneeR, p.ankleR, 10));
    out.push_back({"pads", std::move(pads)});

    std::vector<Primitive> boots = boot(p.ankleL, -0.4, 0.75);
    append(boots, boot(p.ankleR, 0.4, 0.75));
    out.push_back({"boots", std::move(boots)});

    const Torso torso{p.shoulderL, p.shoulderR, p.hipL + Point{-1, -2}, p.hipR + Point{1, -2}};
    std::vector<Primitive> shirt =
        limb({p.shoulderL + Point{2, 2}, p.elbowL, lerp(p.elbowL, p.handL, 0.8)}, 7, colour::kWhite);
    append(shirt, limb({p.shoulderR + Point{-2, 2}, p.elbowR, lerp(p.elbowR, p.handR, 0.8)}, 7, colour::kWhite));
    append(shirt, torsoArt(torso, colour::kWhite, 4));
    out.push_back({"shirt", std::move(shirt)});
    if (band) out.push_back({"stripe", torsoBand(torso, 0.22, 0.46, colour::kStripe)});

    std::vector<Primitive> face = head(p.head, r, p.turn);
    if (bareHands) {
        for (const Point h : {p.handL, p.handR}) {
            face.push_back(oval(h, 3, 2.6, 0, litFrom(h, 3, colour::kSkin), stage::pen(colour::kSkin.edge, 0.7)));
        }
    }
    out.push_back({"face", std::move(face)});
    out.push_back({"helmet", helmetFront(p.head, r)});
    out.push_back({"grille", grilleFront(p.head, r)});
    return out;
}

// A batting glove seen from the front.
Primitive glove(Point at, double degrees) {
    return oval(at, 4.2, 3.6, degrees, litFrom(at, 4, colour::kPad), stage::pen(colour::kPad.edge, 0.8));
}

// The part of the disc of `radius` about `c` below the line y = `top` and above y = `bottom`.
std::vector<Point> slice(Point c, double radius, double top, double bottom) {
    const auto halfChord = [&](double y) {
        const double dy = y - c.y;
        return std::sqrt(std::max(0.0, radius * radius - dy * dy));
    };
    std::vector<Point> pts;
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {  // down the right side
        const double y = top + (bottom - top) * i / steps;
        pts.push_back({c.x + halfChord(y), y});
    }
    for (int i = steps; i >= 0; --i) {  // and up the left
        const double y = top + (bottom - top) * i / steps;
        pts.push_back({c.x - halfChord(y), y});
    }
    return pts;
}

}  // namespace

std::shared_ptr<stage::Clip> bgd_52(const Teams& teams) {
    auto clip = stage::clip();
    // Waiting his turn: facing down the pitch, bat grounded at his side, a hand on his hip.
    const FrontPose p{{1, -89}, 0.15,     {-11, -76}, {11, -76}, {-8, -47}, {8, -47},
                      {-16, -61}, {-17, -46}, {17, -61}, {9, -49},
                      {-8, -24}, {-8, -2},   {8, -24},  {8, -2}};
    const double r = 8;
    Drawing d;
    for (Piece& piece : frontCricketer(p, r, false, false)) {
        // Only his helmet and shirt take the batting side's colours; his trousers and pads stay
        // whites, so they are named apart from the kit parts.
        const std::string kind = piece.kind == "legs" ? "trousers" : piece.kind == "pads" ? "legGuards" : piece.kind;
        addPart(*clip, d, kind + "1OtherBatsman", std::move(piece.items));
        if (kind == "shirt") {
            std::vector<Primitive> bat = batWithGloves({-17, -46}, 0, 48, 7.5, false);
            bat.push_back(glove({-17, -46}, 0));
            bat.push_back(glove({9, -49}, -30));
            addPart(*clip, d, "bat1OtherBatsman", std::move(bat));
        }
    }
    clip->setFrames({show(d)});
    clip->setFrameScript(1, [teams](stage::Clip& c) {
        if (const Kit* kit = kitOf(teams.battingNow())) {
            paint::kit(c, *kit, "1OtherBatsman", std::array{KitPart::Helmet, KitPart::Shirt});
        }
    });
    return clip;
}

std::shared_ptr<stage::Clip> start_btn_247(const Teams& teams) {
    auto clip = stage::clip();
    Drawing d;
    // The badge: a gold rim round a floodlit ground, the pitch running away up the middle.
    const Point c{6, -64};
    const double rim = 80, inner = 71;
    {
        std::vector<Primitive> badge{
            stage::ellipse(c.x - rim + 3, c.y - rim + 6, 2 * rim, 2 * rim, stage::solid(0x000000, 0.35)),
            stage::ellipse(c.x - rim, c.y - rim, 2 * rim, 2 * rim,
                           Fill{0xF2C14E, 1, stage::LinearGradient{c + Point{-rim, -rim}, c + Point{rim, rim},
                                                                   {{0, 0xFFE9A3, 1}, {0.45, 0xF2C14E, 1}, {1, 0x9A6A1C, 1}}}},
                           stage::pen(0x6E4A12, 1.5)),
            stage::ellipse(c.x - inner - 3, c.y - inner - 3, 2 * inner + 6, 2 * inner + 6,
                           Fill{0xB8862B, 1, stage::LinearGradient{c + Point{-rim, -rim}, c + Point{rim, rim},
                                                                   {{0, 0x8A5E17, 1}, {1, 0xFFE08A, 1}}}}),
            stage::ellipse(c.x - inner, c.y - inner, 2 * inner, 2 * inner, stage::vertical(c.y - inner, c.y, 0x0B1B30, 0x1F4470)),
        };
        const double horizon = c.y - 22;
        // The glow of the floodlights over the far stands.
        badge.push_back(stage::ellipse(c.x - 60, horizon - 30, 120, 40, stage::solid(0x9CC7FF, 0.12)));
        badge.push_back(stage::ellipse(c.x - 40, horizon - 20, 80, 26, stage::solid(0xCFE4FF, 0.12)));
        for (const double x : {-44.0, 44.0}) {  // two light towers
            const Point top = c + Point{x, -46};
            badge.push_back(stage::line(top, {top.x, horizon}, stage::pen(0x0A1626, 1.6)));
            badge.push_back(stage::rect(top.x - 6, top.y - 4, 12, 5, stage::solid(0xFFF6D8), stage::pen(0x0A1626, 0.8)));
            badge.push_back(stage::ellipse(top.x - 12, top.y - 10, 24, 16, stage::solid(0xFFF6D8, 0.25)));
        }
        // The outfield in mown bands, then the pitch.
        const double bands[] = {horizon, horizon + 9, horizon + 21, horizon + 37, horizon + 58, c.y + inner};
        for (int i = 0; i < 5; ++i) {
            badge.push_back(stage::polygon(slice(c, inner, bands[i], bands[i + 1]),
                                           stage::solid(i % 2 ? 0x2B7A33 : 0x348C3B)));
        }
        badge.push_back(stage::polygon({{c.x - 6, horizon + 1}, {c.x + 6, horizon + 1}, {c.x + 22, -2}, {c.x - 22, -2}},
                                       stage::vertical(horizon, 0, 0xC9B57C, 0xE2CF98)));
        badge.push_back(stage::line({c.x - 9, horizon + 8}, {c.x + 9, horizon + 8}, stage::pen(0xFFFFFF, 1, 0.8)));
        for (const double x : {-2.0, 0.0, 2.0}) {  // the far stumps
            badge.push_back(stage::line({c.x + x, horizon + 1}, {c.x + x, horizon + 7}, stage::pen(0xF3E7C8, 1)));
        }
        // The ball on its way down the pitch.
        const Point ball = c + Point{10, 2};
        badge.push_back(stage::line(ball + Point{-3, -12}, ball, stage::pen(0xFFFFFF, 2.4, 0.25)));
        badge.push_back(stage::ellipse(ball.x - 3, ball.y - 3, 6, 6, stage::solid(colour::kBall), stage::pen(0x5E0E10, 0.6)));
        addPart(*clip, d, "badge", std::move(badge), true);
    }

    // The fielder, crouched close in on the off side, hands ready.
    const FrontPose fielder{{0, -55}, -0.2,    {-11, -45}, {11, -45}, {-9, -27}, {9, -27},
                            {-16, -33}, {-6, -22}, {16, -33}, {6, -22},
                            {-15, -14}, {-11, -1}, {15, -14}, {11, -1}};
    Drawing field;
    for (Piece& piece : frontCricketer(fielder, 7.5, true, true)) {
        addPart(*clip, field, piece.kind + "1Field", std::move(piece.items), true);
    }

    // The batsman from behind, the bat up at the top of his backlift, stepping into the drive.
    const BatsmanPose batsman{{4, -131}, 0.1,  {-14, -115}, {22, -109}, {-8, -77}, {14, -73},
                              {3, -110}, {30, -116},  {-3, -53}, {17, -38}, {-4, -26}, {18, -4},
                              0,         0.6,         {17, -121}, 178,      78,        BatLayer::Front, false};
    Drawing bat;
    for (Piece& piece : rearBatsman(batsman)) addPart(*clip, bat, piece.kind + "1", std::move(piece.items), true);

    // A gold tab under the badge with the play sign: this picture is the button.
    {
        const Point tab = c + Point{0, rim - 2};
        std::vector<Primitive> mark{
            stage::roundRect(tab.x - 27, tab.y - 11, 54, 22, 11, stage::vertical(tab.y - 11, tab.y + 11, 0xFFE08A, 0xC98E22),
                             stage::pen(0x6E4A12, 1.4)),
            stage::roundRect(tab.x - 24, tab.y - 8.5, 48, 17, 8.5, stage::vertical(tab.y - 8, tab.y + 8, 0x1F4470, 0x0B1B30)),
            stage::polygon({tab + Point{-5, -5}, tab + Point{-5, 5}, tab + Point{6, 0}}, stage::solid(0xFFFFFF)),
        };
        addPart(*clip, d, "playMark", std::move(mark), true);
    }

    stage::Frame frame = show(d);
    const auto place = [&](const Drawing& parts, double x, double y, double scale) {
        for (const std::string& name : parts) frame.parts.push_back({name, x, y, 0, scale, scale, 1});
    };
    place(field, c.x + 38, c.y - 2, 0.72);
    place(bat, -10, -4, 0.62);
    clip->setFrames({frame});
    // The batsman and the fielder each read their own side: the fielder never takes the
    // batting side's colours.
    clip->setFrameScript(1, [teams](stage::Clip& c) {
        if (const Kit* kit = kitOf(teams.battingNow())) paint::kit(c, *kit, "1");
        if (const Kit* kit = fielderKitOf(teams.bowlingNow())) paint::kit(c, *kit, "1Field");
    });
    return clip;
}

std::shared_ptr<stage::Clip> bgd_52() { return bgd_52(Teams{}); }
std::shared_ptr<stage::Clip> start_btn_247() { return start_btn_247(Teams{}); }

}  // namespace figures
