#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/art/kit.h"
#include "core/art/screens.h"
#include "figures/figures.h"

// The match screen seen from behind the striker: the bowler runs in at the far end near the top,
// the striker stands at the near end near the bottom, and every delivery comes down the screen
// towards him. The off side is the screen's left, the leg side its right, so that the Left shot
// buttons play to the side of the screen the off-side balls pass on.

namespace core::art {
namespace {

constexpr const char* kCondensedFont = "DejaVu Sans Condensed";

using stage::PathOp;
using stage::Point;
using stage::Primitive;

constexpr double kPi = 3.14159265358979323846;

// --- the ground's perspective -----------------------------------------------------------------
// The pitch narrows linearly towards a vanishing line above the stands, so a thing's size on
// screen is proportional to its distance below that line.
constexpr double kHorizonY = 109;
constexpr double kPitchTopY = 246;
constexpr double kPitchBottomY = kGroundArea.y + kGroundArea.h;
constexpr double kPitchX = 240;
constexpr double kFarStumpsY = 262;   // bowling crease at the bowler's end
constexpr double kFarPoppingY = 278;
constexpr double kNearPoppingY = 520;
constexpr double kNearStumpsY = 558;  // bowling crease at the striker's end
constexpr double kStrikerFeetY = 534;
constexpr double kBowlerFeetY = 290;

double pitchHalfWidth(double y) { return (y - kHorizonY) * 0.16; }
// How large something on the ground at depth `y` is drawn, 1 at the striker.
double depthScale(double y) { return (y - kHorizonY) / (kStrikerFeetY - kHorizonY); }

// --- the hit zones ------------------------------------------------------------------------------
// Both zones span every line a delivery can take. The window opens when the ball's shadow reaches
// the first, a short way in front of the striker, and closes when it reaches the second, at his
// stumps; the ball's ground speed is what makes the window longer or shorter.
constexpr stage::Rect kFrontZone{188, 452, 104, 18};   // rect_mc
constexpr stage::Rect kBehindZone{180, 548, 120, 18};  // rect1_mc

// --- the flight of a delivery ------------------------------------------------------------------
// The ball leaves the bowler's hand on this frame of every ball, wide and no-ball clip: the
// bowler figure, started on the same display frame, lets go of it on its own frame 36, at the
// top of his arm, and the flight starts from that point of his hand.
constexpr int kReleaseFrame = 36;
// Room for the slowest flight and for the struck ball's roll, with empty frames to spare after
// each; the last frame is empty and stops the clip, so a played clip never wraps round to fly
// again, during a later delivery or after the last ball of a match.
constexpr int kBallClipFrames = 300;
constexpr double kReleaseX = 234;
constexpr double kReleaseGroundY = 286;
constexpr double kReleaseHeight = 99;
constexpr double kFlightEndY = 650;  // under the deck, out of sight

// The ball as the player must judge it: white under the floodlights with a dark rim, so that it
// reads against the pale pitch and never looks like a crease or the sight-screen, and larger the
// nearer it comes, a good deal more than its distance alone would make it.
constexpr double kBallRadius = 9;        // at the striker
constexpr double kBallRim = 1.8;         // the dark rim's width at the striker
constexpr stage::Rgb kBallRimColour = 0x0B1622;
double ballScale(double depth) { return std::pow(depth, 1.4); }

// The hit zones are met by the flight's box, whose foot is the lower of the ball's shadow and
// the ball itself; the zones were timed with a ball of this radius and that shadow. The ball is
// drawn larger but lifted so that its lowest point stays where that ball's was, and the shadow
// keeps its size (only its darkness changes), so every window opens and closes on its frame.
constexpr double kTimedRadius = 5.5;

struct BallAt {
    double x = 0;       // the shadow's place on the ground
    double y = 0;
    double height = 0;  // how far above its shadow the ball is drawn
    double scale = 1;
    double alpha = 1;
    double shadowAlpha = 1;
};

// A clip that shows `path` from `first` on, one position a frame, and nothing on every other
// frame of its `total`. The last frame draws nothing and stops the clip, so that once the flight
// is over the clip stays empty until it is played again; it has no scripts.
std::shared_ptr<stage::Clip> flightClip(std::string name, const std::vector<BallAt>& path, int first,
                                        int total) {
    auto c = stage::clip(std::move(name));
    const double t = kTimedRadius;
    auto& shadow = c->add(stage::shape("shadow", {stage::ellipse(-t * 1.3, -t * 0.45, t * 2.6, t * 0.9,
                                                                 stage::solid(0x000000, 0.6))}));
    shadow.setTakesInput(false);
    const double r = kBallRadius;
    auto& ball = c->add(stage::shape(
        "ball",
        {
            stage::ellipse(-r, -r, 2 * r, 2 * r,
                           stage::Fill{0xFFFFFF, 1,
                                       stage::LinearGradient{{-r * 0.5, -r}, {r * 0.5, r},
                                                             {{0, 0xFFFFFF, 1}, {1, 0xD3D8E0, 1}}}},
                           stage::pen(kBallRimColour, kBallRim)),
            stage::path({{PathOp::Move, {-r * 0.5, -r * 0.82}},
                         {PathOp::Quad, {r * 0.12, 0}, {-r * 0.5, r * 0.82}}},
                        std::nullopt, stage::pen(0xD0352B, 1.4)),
            stage::path({{PathOp::Move, {-r * 0.22, -r * 0.92}},
                         {PathOp::Quad, {r * 0.42, 0}, {-r * 0.22, r * 0.92}}},
                        std::nullopt, stage::pen(0xD0352B, 1.1)),
            stage::ellipse(r * 0.05, -r * 0.7, r * 0.55, r * 0.38, stage::solid(0xFFFFFF, 0.9)),
        }));
    ball.setTakesInput(false);
    c->setTakesInput(false);
    const double reach = r + kBallRim / 2;  // the ball's own box, rim included

    std::vector<stage::Frame> frames(static_cast<std::size_t>(total));
    frames.back().stop = true;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(first - 1) + i;
        if (at + 1 >= frames.size()) break;  // the last frame stays empty
        const BallAt& b = path[i];
        const double k = ballScale(b.scale);
        const double lift = reach * k - kTimedRadius * b.scale;
        frames[at].parts = {
            {"shadow", b.x, b.y, 0, b.scale, b.scale, b.alpha * b.shadowAlpha},
            {"ball", b.x, b.y - b.height - lift, 0, k, k, b.alpha},
        };
    }
    c->setFrames(std::move(frames));
    return c;
}

// One delivery down the pitch: from the hand at `kReleaseX` towards `passX` at the striker's
// crease, moving `speed` pixels of ground a frame. `height(y)` gives the ball's height over
// its shadow where the shadow stands at depth y.
std::vector<BallAt> delivery(double passX, double speed, const std::function<double(double)>& height) {
    std::vector<BallAt> path;
    for (double y = kReleaseGroundY; y <= kFlightEndY; y += speed) {
        const double along = (y - kReleaseGroundY) / (kStrikerFeetY - kReleaseGroundY);
        path.push_back({kReleaseX + (passX - kReleaseX) * along, y, height(y), depthScale(y), 1, 1});
    }
    return path;
}

// A ball that pitches at `pitchY` and rises to `atBat` over its shadow as it passes the striker.
std::function<double(double)> bouncing(double pitchY, double atBat) {
    return [=](double y) {
        if (y <= pitchY) {
            const double t = (y - kReleaseGroundY) / (pitchY - kReleaseGroundY);
            return kReleaseHeight * (1 - t) * (1 + 0.6 * t);
        }
        const double t = (y - pitchY) / (kStrikerFeetY - pitchY);
        if (t <= 1) return atBat * t * (2 - t);
        return std::max(0.0, atBat * (1 - 0.35 * (t - 1)));
    };
}

// The speed sets, slowest first: ground pixels a frame. The window spans about 94 pixels of
// ground between the zones, so at 30 frames a second these give windows of 24, 18, 13-14 and 9
// frames: 0.8, 0.6, 0.45 and 0.3 seconds to pick the shot.
struct SpeedSet {
    const char* name;
    double speed;
};
constexpr SpeedSet kSpeeds[] = {{"beginner", 3.9}, {"slow", 5.2}, {"medium", 7}, {"fast", 10.4}};

// The three lines on each side: where the ball passes the striker (offset from the middle stump,
// towards the side's half of the screen) and where it pitches.
struct Line {
    double offset;
    double pitchY;
};
constexpr Line kLines[] = {{18, 430}, {28, 442}, {38, 454}};

void addBallClips(stage::Clip& root) {
    for (const char side : {'H', 'L'}) {
        const double towards = side == 'H' ? -1 : 1;  // off side to the screen's left
        for (const SpeedSet& s : kSpeeds) {
            for (int line = 1; line <= 3; ++line) {
                const Line& l = kLines[line - 1];
                const std::string name = std::string(1, side) + std::to_string(line) + s.name + "_mc";
                root.add(flightClip(name, delivery(kPitchX + towards * l.offset, s.speed, bouncing(l.pitchY, 38)),
                                    kReleaseFrame, kBallClipFrames));
            }
        }
    }
}

void addExtrasClips(stage::Clip& root) {
    // A wide sprays far outside the line of the stumps; a no-ball is a full toss at the chest.
    const auto fullToss = [](double y) {
        const double t = (y - kReleaseGroundY) / (kStrikerFeetY - kReleaseGroundY);
        return kReleaseHeight - 22 * t;
    };
    root.add(flightClip("wideBallOff_mc", delivery(kPitchX - 112, 8, bouncing(440, 30)), kReleaseFrame,
                        kBallClipFrames));
    root.add(flightClip("wideBallLeg_mc", delivery(kPitchX + 112, 8, bouncing(440, 30)), kReleaseFrame,
                        kBallClipFrames));
    root.add(flightClip("noballBallOff_mc", delivery(kPitchX - 24, 8, fullToss), kReleaseFrame,
                        kBallClipFrames));
    root.add(flightClip("noballBallLeg_mc", delivery(kPitchX + 22, 8, fullToss), kReleaseFrame,
                        kBallClipFrames));
}

// The struck ball, from the bat at once into the outfield. A drive runs along the grass and rolls
// to a stop; a six climbs out over the stands. Built for the off side and mirrored for the leg.
std::vector<BallAt> struck(bool six, bool legSide) {
    const Point from{206, 500};
    const Point bend = six ? Point{120, 496} : Point{130, 500};
    const Point to = six ? Point{0, 250} : Point{34, 318};
    const int flight = six ? 36 : 28;
    const int fade = six ? 6 : 9;
    std::vector<BallAt> path;
    for (int i = 0; i <= flight + fade; ++i) {
        const double f = std::min(1.0, static_cast<double>(i) / flight);
        const double t = six ? f : 1 - (1 - f) * (1 - f);
        const double u = 1 - t;
        BallAt b;
        b.x = u * u * from.x + 2 * u * t * bend.x + t * t * to.x;
        b.y = u * u * from.y + 2 * u * t * bend.y + t * t * to.y;
        if (six) {
            b.height = 230 * f * f;
            b.scale = 1 - 0.6 * f;
            b.shadowAlpha = std::max(0.0, 1 - b.height / 80);
        } else {
            b.height = 12 * std::sin(kPi * std::min(1.0, 2 * f)) * (1 - f);
            b.scale = depthScale(b.y);
        }
        b.alpha = i <= flight ? 1 : 1 - static_cast<double>(i - flight) / (fade + 1);
        if (legSide) b.x = 2 * kPitchX - b.x;
        path.push_back(b);
    }
    return path;
}

void addShotClips(stage::Clip& root) {
    root.add(flightClip("H1shotforward", struck(false, false), 2, kBallClipFrames));
    root.add(flightClip("L1shotforward_mc", struck(false, true), 2, kBallClipFrames));
    root.add(flightClip("H1shotforwardSix_mc", struck(true, false), 2, kBallClipFrames));
    root.add(flightClip("L1shotforwardSix_mc", struck(true, true), 2, kBallClipFrames));
}

// A zone that only lends its box to the overlap check: drawn fully transparent, taking no input.
std::shared_ptr<stage::Clip> zone(std::string name, const stage::Rect& box) {
    auto c = stage::clip(std::move(name));
    c->add(decor({stage::rect(box.x, box.y, box.w, box.h, stage::solid(0xFFFFFF, 0))}));
    c->setTakesInput(false);
    return c;
}

// --- the ground -------------------------------------------------------------------------------

// A soft shadow cast by a bar onto what lies beside it: dark at `edge`, gone `depth` away (up
// when `depth` is negative).
stage::Fill fadingShadow(double edge, double depth) {
    return stage::Fill{0x000000, 1,
                       stage::LinearGradient{{0, edge}, {0, edge + depth}, {{0, 0x000000, 0.45}, {1, 0x000000, 0}}}};
}

std::vector<Primitive> floodlight(double cx) {
    std::vector<Primitive> out;
    const std::initializer_list<std::pair<double, double>> glows{{150, 0.035}, {95, 0.06}, {55, 0.11}, {30, 0.2}};
    for (const auto& [r, a] : glows) {
        out.push_back(stage::ellipse(cx - r, 112 - r * 0.75, 2 * r, 1.5 * r, stage::solid(kFloodlight, a)));
    }
    out.push_back(stage::polygon({{cx - 3, 118}, {cx + 3, 118}, {cx + 7, 236}, {cx - 7, 236}},
                                 stage::solid(0x1A2432), stage::pen(0x2A3A4E, 1)));
    out.push_back(stage::roundRect(cx - 22, 100, 44, 22, 3, stage::solid(0x1C2633), stage::pen(0x3B4C61, 1.2)));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            out.push_back(stage::roundRect(cx - 19 + col * 9.7, 103 + row * 9.5, 8, 7.5, 2, stage::solid(kFloodlight),
                                           stage::pen(0xFFFFFF, 0.8, 0.8)));
        }
    }
    return out;
}

// The crowd on the two tiers, a fixed scatter of shirts; one half of the stands per call so each
// half is small enough for the painter to keep.
std::vector<Primitive> crowd(double left) {
    static constexpr stage::Rgb kShirts[] = {0xF2C14E, 0xE8322B, 0x2E9E44, 0x3D6EA9,
                                             0xFFFFFF, 0xF08A24, 0x7FD3F7, 0xB03A8C};
    std::vector<Primitive> out;
    unsigned seed = left < 1 ? 31u : 97u;
    for (int row = 0; row < 9; ++row) {
        const double y0 = 150 + row * 8.2;
        for (double x = left + 2 + (row % 2) * 3.5; x < left + 240; x += 7) {
            seed = seed * 1103515245u + 12345u;
            const double sag = 10 * (1 - ((x - 240) / 240) * ((x - 240) / 240));
            out.push_back(stage::rect(x, y0 - sag + ((seed >> 6) % 3), 3.4, 3.4,
                                      stage::solid(kShirts[(seed >> 11) % 8], 0.38 + 0.05 * (row % 3))));
        }
    }
    return out;
}

std::shared_ptr<stage::Clip> ground() {
    auto g = stage::clip();
    // The night sky over the whole upper stage: the score box and the delivery captions sit on it.
    g->add(decor({stage::rect(0, 0, 480, 240, stage::vertical(0, 240, 0x03070D, 0x13263C))}));
    g->add(decor(floodlight(26)));
    g->add(decor(floodlight(454)));
    // The stands: roof edge, two tiers, the crowd, the boundary boards.
    g->add(decor({
        stage::path({{PathOp::Move, {-10, 140}}, {PathOp::Quad, {240, 124}, {490, 140}},
                     {PathOp::Line, {490, 238}}, {PathOp::Line, {-10, 238}}, {PathOp::Close}},
                    stage::vertical(130, 238, 0x1B2941, 0x0D1624)),
        stage::path({{PathOp::Move, {-10, 137}}, {PathOp::Quad, {240, 121}, {490, 137}},
                     {PathOp::Line, {490, 142}}, {PathOp::Quad, {240, 126}, {-10, 142}}, {PathOp::Close}},
                    stage::solid(0x3B4C61)),
        stage::rect(0, 196, 480, 3, stage::solid(0x000000, 0.35)),
    }));
    g->add(decor(crowd(0)));
    g->add(decor(crowd(240)));
    {
        std::vector<Primitive> boards{stage::rect(0, 226, 480, 12, stage::solid(0x0B1622))};
        static constexpr stage::Rgb kBoards[] = {0x1D4E89, 0xF2C14E, 0xB03A3A, 0x2E9E44};
        for (int i = 0; i < 8; ++i) {
            boards.push_back(stage::rect(i * 60 + 2, 228, 56, 8, stage::solid(kBoards[i % 4], 0.75)));
        }
        boards.push_back(stage::rect(0, 238, 480, 2, stage::solid(0x000000, 0.4)));
        g->add(decor(std::move(boards)));
    }
    // The outfield, mown in bands that widen as they come nearer.
    {
        const double foot = kGroundArea.bottom();
        std::vector<Primitive> field{
            stage::rect(0, 240, 480, foot - 240, stage::vertical(240, foot, 0x1E6A2A, 0x2F8A38))};
        double top = 240;
        for (int k = 1; top < foot; ++k) {
            const double bottom = std::min(foot, kHorizonY + (240 - kHorizonY) * std::pow(1.18, k));
            if (k % 2 == 0) field.push_back(stage::rect(0, top, 480, bottom - top, stage::solid(0xFFFFFF, 0.05)));
            top = bottom;
        }
        // Pools of floodlight on the grass and the fielding circle.
        field.push_back(stage::ellipse(-60, 300, 360, 260, stage::solid(kFloodlight, 0.04)));
        field.push_back(stage::ellipse(180, 300, 360, 260, stage::solid(kFloodlight, 0.04)));
        field.push_back(stage::ellipse(20, 300, 440, 250, std::nullopt, stage::pen(0xFFFFFF, 1.5, 0.22)));
        field.push_back(stage::path({{PathOp::Move, {-10, 262}}, {PathOp::Quad, {240, 236}, {490, 262}}},
                                    std::nullopt, stage::pen(0xFFFFFF, 2, 0.55)));
        g->add(decor(std::move(field)));
    }
    // The pitch, its worn ends, the creases and the two sets of stumps.
    {
        const double ht = pitchHalfWidth(kPitchTopY), hb = pitchHalfWidth(kPitchBottomY);
        std::vector<Primitive> pitch{
            stage::polygon({{kPitchX - ht - 3, kPitchTopY}, {kPitchX + ht + 3, kPitchTopY},
                            {kPitchX + hb + 8, kPitchBottomY}, {kPitchX - hb - 8, kPitchBottomY}},
                           stage::solid(0x000000, 0.12)),
            stage::polygon({{kPitchX - ht, kPitchTopY}, {kPitchX + ht, kPitchTopY},
                            {kPitchX + hb, kPitchBottomY}, {kPitchX - hb, kPitchBottomY}},
                           stage::vertical(kPitchTopY, kPitchBottomY, 0xB9A26E, colour::kPitch),
                           stage::pen(0x9E8A58, 1)),
            stage::ellipse(kPitchX - 22, 268, 44, 14, stage::solid(0x8C7443, 0.25)),
            stage::ellipse(kPitchX - 58, 522, 116, 34, stage::solid(0x8C7443, 0.25)),
            stage::ellipse(kPitchX - 30, 380, 60, 40, stage::solid(0xFFFFFF, 0.06)),
        };
        const auto crease = [&](double y, double reach, double width) {
            const double h = pitchHalfWidth(y) * reach;
            pitch.push_back(stage::line({kPitchX - h, y}, {kPitchX + h, y}, stage::pen(0xFFFFFF, width, 0.9)));
        };
        crease(kFarStumpsY, 0.9, 1.2);
        crease(kFarPoppingY, 1.25, 1.4);
        crease(kNearPoppingY, 1.25, 2.4);
        crease(kNearStumpsY, 0.9, 2.2);
        for (double side : {-1.0, 1.0}) {
            const double far = pitchHalfWidth(kFarStumpsY) * 0.9, near = pitchHalfWidth(kNearStumpsY) * 0.9;
            pitch.push_back(stage::line({kPitchX + side * far, kFarStumpsY - 8},
                                        {kPitchX + side * far * 1.03, kFarPoppingY}, stage::pen(0xFFFFFF, 1.2, 0.9)));
            pitch.push_back(stage::line({kPitchX + side * near * 0.96, kNearPoppingY},
                                        {kPitchX + side * near, kNearStumpsY + 22}, stage::pen(0xFFFFFF, 2.2, 0.9)));
        }
        g->add(decor(std::move(pitch)));

        std::vector<Primitive> stumps{
            stage::polygon({{kPitchX - 6, kFarStumpsY}, {kPitchX + 6, kFarStumpsY}, {kPitchX + 12, kFarStumpsY + 3},
                            {kPitchX, kFarStumpsY + 3}},
                           stage::solid(0x000000, 0.3)),
            stage::polygon({{kPitchX - 12, kNearStumpsY}, {kPitchX + 12, kNearStumpsY},
                            {kPitchX + 30, kNearStumpsY + 8}, {kPitchX + 6, kNearStumpsY + 8}},
                           stage::solid(0x000000, 0.3)),
        };
        for (double dx : {-4.0, 0.0, 4.0}) {
            stumps.push_back(stage::rect(kPitchX + dx - 0.8, kFarStumpsY - 15, 1.6, 15, stage::solid(0xF4EBD0)));
        }
        stumps.push_back(stage::line({kPitchX - 5, kFarStumpsY - 15.5}, {kPitchX + 5, kFarStumpsY - 15.5},
                                     stage::pen(0xE7D7A8, 1.2)));
        for (double dx : {-9.0, 0.0, 9.0}) {
            stumps.push_back(stage::rect(kPitchX + dx - 1.8, kNearStumpsY - 40, 3.6, 40,
                                         shade({0, kNearStumpsY - 40, 0, 40}, 0xFFF8E6, 0xD9C9A0),
                                         stage::pen(0x9C8A60, 0.6)));
        }
        stumps.push_back(stage::line({kPitchX - 11, kNearStumpsY - 41}, {kPitchX - 0.5, kNearStumpsY - 41},
                                     stage::pen(0xE7D7A8, 2)));
        stumps.push_back(stage::line({kPitchX + 0.5, kNearStumpsY - 41}, {kPitchX + 11, kNearStumpsY - 41},
                                     stage::pen(0xE7D7A8, 2)));
        g->add(decor(std::move(stumps)));
    }
    // The plate that carries the striker's shirt number all through the match.
    g->add(decor({
        stage::ellipse(401, 497, 60, 60, stage::solid(0x000000, 0.35)),
        stage::ellipse(398, 492, 60, 60, shade({0, 492, 0, 60}, colour::kPanel, colour::kPanelDeep),
                       stage::pen(colour::kGold, 2)),
    }));
    g->add(label({}, {380, 471, 96, 18}, textStyle(14, colour::kGold, true, stage::Align::Centre), "ON STRIKE"));
    return g;
}

// --- the pre-ball panel -------------------------------------------------------------------------

// The card starts below the scorecard button that sits under the score box's right end.
constexpr stage::Rect kCard{10, 136, 460, 238};
constexpr double kLight = 22;
constexpr double kBatLightsX = 34;
constexpr double kBowlLightsX = 304;
constexpr double kLightStep = 30;
constexpr double kHeadingY = 172;
constexpr double kRatingRowY = 196;
constexpr double kRowStep = 28;
constexpr double kBandY = 296;  // the lower band: pitch report and field plans
constexpr double kPitchLightY = kBandY + 22;

struct LightRow {
    const char* caption;
    const char* field;
    std::vector<std::pair<const char*, stage::Rgb>> lights;  // low end first
};

const std::vector<LightRow>& lightRows() {
    using namespace colour;
    static const std::vector<LightRow> rows{
        {"Rating", "rating_txt",
         {{"RatingGreen_mc", kLightGreen}, {"RatingGreenAmber_mc", kLightGreenAmber},
          {"RatingAmber_mc", kLightAmber}, {"RatingAmberRed_mc", kLightAmberRed}, {"RatingRed_mc", kLightRed}}},
        {"Confidence", "confidence_txt",
         {{"ConfGreen_mc", kLightGreen}, {"ConfAmber_mc", kLightAmber}, {"ConfRed_mc", kLightRed}}},
        {"Form", "form_txt", {{"FormGreen_mc", kLightGreen}, {"FormAmber_mc", kLightAmber}, {"FormRed_mc", kLightRed}}},
    };
    return rows;
}

// Where the k-th light of a row of `count` stands: three-light rows use the two ends and the
// middle of the five-light scale, so that equal colours line up down a column.
double lightX(double columnX, std::size_t k, std::size_t count) {
    const double step = count == 5 ? kLightStep : kLightStep * 2;
    return columnX + static_cast<double>(k) * step;
}

std::vector<Primitive> socket(double x, double y, double d) {
    return {stage::ellipse(x, y, d, d, stage::solid(0x06101A), stage::pen(colour::kPanelLine, 1.2)),
            stage::ellipse(x + d * 0.3, y + d * 0.3, d * 0.4, d * 0.4, stage::solid(0xFFFFFF, 0.04))};
}

// The heading over the striker's lights carries the panel's card and the empty sockets of every
// light, so that the card comes and goes with the rest of the panel.
std::shared_ptr<stage::Clip> batsmanHeading() {
    auto c = stage::clip("batsmanText_mc");
    c->add(card(kCard, 16));
    std::vector<Primitive> sockets;
    for (std::size_t r = 0; r < lightRows().size(); ++r) {
        const std::size_t n = lightRows()[r].lights.size();
        for (std::size_t k = 0; k < n; ++k) {
            for (double column : {kBatLightsX, kBowlLightsX}) {
                const auto s = socket(lightX(column, k, n), kRatingRowY + static_cast<double>(r) * kRowStep, kLight);
                sockets.insert(sockets.end(), s.begin(), s.end());
            }
        }
    }
    for (std::size_t k = 0; k < 3; ++k) {
        const auto s = socket(lightX(kBatLightsX, k, 3) - 1, kPitchLightY - 1, kLight + 2);
        sockets.insert(sockets.end(), s.begin(), s.end());
    }
    sockets.push_back(stage::line({28, kBandY - 4}, {452, kBandY - 4}, stage::pen(colour::kPanelLine, 1.2)));
    sockets.push_back(stage::line({240, kBandY + 2}, {240, kCard.bottom() - 8}, stage::pen(colour::kPanelLine, 1.2)));
    c->add(decor(std::move(sockets)));
    const double endsY = kRatingRowY + 3 * kRowStep - 4;
    const auto scaleEnds = [&](double column) {
        c->add(label({}, {column, endsY - 3, 60, 18}, textStyle(14, colour::kMuted), "low"));
        c->add(label({}, {column + 4 * kLightStep + kLight - 60, endsY - 3, 60, 18},
                     textStyle(14, colour::kMuted, false, stage::Align::Right), "high"));
    };
    scaleEnds(kBatLightsX);
    scaleEnds(kBowlLightsX);
    auto legend = label({}, {28, kPitchLightY + 27 - 2, 208, 18}, textStyle(14, colour::kMuted),
                        "Green suits the bat, red the ball");
    legend->style().font = kCondensedFont;
    c->add(legend);
    c->add(label({}, {kBatLightsX - 8, kHeadingY, 4 * kLightStep + kLight + 16, 20},
                 textStyle(14, colour::kGold, true, stage::Align::Centre), "BATSMAN"));
    return c;
}

std::shared_ptr<stage::Clip> artText(std::string name, stage::Rect box, stage::TextStyle style, std::string words) {
    auto c = stage::clip(std::move(name));
    c->add(label({}, box, std::move(style), std::move(words)));
    return c;
}

// A small plan of the ground with its fielders, the striker's end at the bottom.
std::shared_ptr<stage::Clip> fieldPlan(std::string name, double x, double y, std::string caption,
                                       const std::vector<std::pair<double, double>>& fielders) {
    auto c = stage::clip(std::move(name));
    c->setPosition(x, y);
    constexpr double w = 62, h = 38, cx = w / 2, cy = h / 2;
    std::vector<Primitive> plan{
        stage::ellipse(1, 2, w, h, stage::solid(0x000000, 0.35)),
        stage::ellipse(0, 0, w, h, shade({0, 0, w, h}, 0x2F8A38, 0x1E6A2A), stage::pen(0xFFFFFF, 1.2, 0.6)),
        stage::ellipse(cx - 15, cy - 10, 30, 20, std::nullopt, stage::pen(0xFFFFFF, 0.8, 0.3)),
        stage::rect(cx - 2, cy - 6, 4, 12, stage::solid(colour::kPitch)),
        stage::ellipse(cx - 2, cy + 7, 4, 4, stage::solid(colour::kGold)),  // the keeper
    };
    // Fielders by angle (degrees, 0 straight down the ground) and distance out (0..1).
    for (const auto& [angle, out] : fielders) {
        const double a = angle * kPi / 180;
        const double fx = cx + std::sin(a) * out * (cx - 3), fy = cy - std::cos(a) * out * (cy - 3);
        plan.push_back(stage::ellipse(fx - 2.2, fy - 2.2, 4.4, 4.4, stage::solid(0xFFFFFF), stage::pen(0x0B1622, 0.6)));
    }
    c->add(decor(std::move(plan)));
    c->add(label({}, {-6, h + 2 - 3, w + 12, 18}, textStyle(14, colour::kMuted, false, stage::Align::Centre),
                 std::move(caption)));
    return c;
}

// The hold-strike switch: frame 1 off, frame 2 on; each frame stops, it is a state, not a loop.
std::shared_ptr<stage::Clip> holdSwitch() {
    auto c = stage::clip("hold_mc");
    c->setPosition(318, 410);
    constexpr double w = 146, h = 40;
    const auto state = [&](std::string name, bool on) {
        auto s = stage::clip(std::move(name));
        const stage::Rect body{0, 0, w, h};
        const double knobX = on ? w - h + 4 : 4;
        s->add(decor({
            stage::roundRect(2, 4, w, h, h / 2, stage::solid(0x000000, 0.4)),
            stage::roundRect(0, 0, w, h, h / 2, on ? shade(body, 0x48C774, 0x23834F) : shade(body, 0x1E344C, 0x0E1C2B),
                             stage::pen(on ? colour::kGold : colour::kMuted, 1.5, on ? 1 : 0.6)),
            stage::ellipse(knobX, 4, h - 8, h - 8, shade({0, 4, 0, h - 8}, 0xFFFFFF, on ? 0xF2E2B0 : 0x9AA8B8),
                           stage::pen(0x000000, 1, 0.25)),
        }));
        s->add(label({}, {on ? 10 : h, 0, w - h - 10, h}, textStyle(15, colour::kWhite, true, stage::Align::Centre),
                     on ? "Strike held" : "Hold strike"));
        return s;
    };
    c->add(state("holdOff", false));
    c->add(state("holdOn", true));
    std::vector<stage::Frame> frames(2);
    frames[0].parts = {{"holdOff"}};
    frames[1].parts = {{"holdOn"}};
    frames[0].stop = frames[1].stop = true;
    c->setFrames(std::move(frames));
    return c;
}

// The press hint over the start figure, with a pool of light under it.
std::shared_ptr<stage::Clip> pressHint() {
    auto c = stage::clip("getballNotes_mc");
    c->add(decor({
        stage::ellipse(12, 538, 180, 34, stage::solid(kFloodlight, 0.1)),
        stage::roundRect(14, 378, 176, 22, 11, stage::solid(0x07111C, 0.8), stage::pen(colour::kGold, 1.2, 0.8)),
        stage::polygon({{95, 400}, {109, 400}, {102, 406}}, stage::solid(colour::kGold, 0.9)),
    }));
    c->add(label({}, {14, 378, 176, 22}, textStyle(14, colour::kWhite, true, stage::Align::Centre),
                 "Press to face the ball"));
    c->setTakesInput(false);
    return c;
}

void addPreBallPanel(stage::Clip& root, const figures::Teams& teams) {
    root.add(batsmanHeading());
    root.add(artText("bowlerText_mc", {kBowlLightsX - 8, kHeadingY, 4 * kLightStep + kLight + 16, 20},
                     textStyle(14, colour::kGold, true, stage::Align::Centre), "BOWLER"));
    root.add(label("PressToPlay_txt", {kCard.x + 12, kCard.y + 6, kCard.w - 24, 26},
                   textStyle(18, colour::kWhite, true, stage::Align::Centre), "Striker to face Bowler"));
    for (std::size_t r = 0; r < lightRows().size(); ++r) {
        const LightRow& row = lightRows()[r];
        const double y = kRatingRowY + static_cast<double>(r) * kRowStep;
        root.add(label(row.field, {186, y, 108, kLight}, textStyle(14, colour::kMuted, true, stage::Align::Centre),
                       row.caption));
        for (std::size_t k = 0; k < row.lights.size(); ++k) {
            const auto& [stem, lit] = row.lights[k];
            root.add(light(std::string("bat") + stem, lightX(kBatLightsX, k, row.lights.size()), y, kLight, lit));
            root.add(light(std::string("bow") + stem, lightX(kBowlLightsX, k, row.lights.size()), y, kLight, lit));
        }
    }
    // The pitch report and the field plans share the card's lower band.
    root.add(label("pitch_txt", {28, kBandY, 200, 18}, textStyle(14, colour::kGold, true), "Pitch"));
    const std::pair<const char*, stage::Rgb> pitchLights[] = {
        {"pitchGreen_mc", colour::kLightGreen}, {"pitchAmber_mc", colour::kLightAmber}, {"pitchRed_mc", colour::kLightRed}};
    for (std::size_t k = 0; k < 3; ++k) {
        root.add(light(pitchLights[k].first, lightX(kBatLightsX, k, 3), kPitchLightY, kLight, pitchLights[k].second));
    }
    root.add(label("fielding_txt", {252, kBandY, 200, 18}, textStyle(14, colour::kGold, true), "Field placings"));
    root.add(fieldPlan("fieldDefensive_mc", 252, kBandY + 20, "Defensive",
                       {{-150, 0.9}, {-100, 0.92}, {-50, 0.9}, {0, 0.92}, {50, 0.9}, {100, 0.92}, {150, 0.9}, {-130, 0.5}, {130, 0.5}}));
    root.add(fieldPlan("fieldOrthodox_mc", 322, kBandY + 20, "Orthodox",
                       {{-150, 0.55}, {-100, 0.5}, {-40, 0.55}, {40, 0.55}, {100, 0.5}, {160, 0.8}, {-70, 0.9}, {10, 0.92}, {75, 0.9}}));
    root.add(fieldPlan("fieldAttacking_mc", 392, kBandY + 20, "Attacking",
                       {{-165, 0.42}, {-150, 0.44}, {-135, 0.46}, {-120, 0.45}, {140, 0.44}, {-90, 0.4}, {90, 0.42}, {-30, 0.9}, {30, 0.9}}));

    root.add(pressHint());
    auto start = figures::start_btn_247(teams);
    start->setName("start_btn");
    start->setPosition(96, 548);
    root.add(start);
    root.add(holdSwitch());
}

// --- the score box ------------------------------------------------------------------------------

// The over strip: six ball slots on a well, with a gold glow that breathes while it plays from
// frame 2; frame 1 shows it plain.
std::shared_ptr<stage::Clip> overStrip() {
    auto c = stage::clip("overScore_mc");
    c->setPosition(96, 46);
    constexpr double d = 24, step = 31, width = 5 * step + d;
    c->add(stage::shape("pulse", {stage::roundRect(-7, -5, width + 14, d + 10, (d + 10) / 2,
                                                   stage::solid(colour::kGold, 0.45))}));
    c->add(decor({stage::roundRect(-4, -2, width + 8, d + 4, (d + 4) / 2, stage::solid(0x050C14, 0.85),
                                   stage::pen(colour::kPanelLine, 1))}));
    for (int i = 1; i <= 6; ++i) {
        auto slot = stage::clip("scoreBall" + std::to_string(i) + "_mc");
        slot->setPosition((i - 1) * step, 0);
        slot->add(decor({stage::ellipse(0, 0, d, d, shade({0, 0, d, d}, 0x24405E, 0x122A40),
                                        stage::pen(colour::kPanelLine, 1.2))}));
        slot->add(label("scoreBall" + std::to_string(i) + "_txt", {0, 0, d, d},
                        textStyle(14, colour::kWhite, true, stage::Align::Centre), " "));
        c->add(slot);
    }
    constexpr int kPulseFrames = 60;
    std::vector<stage::Frame> frames = plainFrames(kPulseFrames);
    frames[0].parts = {{"pulse", 0, 0, 0, 1, 1, 0}};
    for (int k = 2; k <= kPulseFrames; ++k) {
        const double s = std::sin(kPi * (k - 2) / (kPulseFrames - 1));
        frames[static_cast<std::size_t>(k - 1)].parts = {{"pulse", 0, 0, 0, 1, 1, 0.15 + 0.85 * s * s}};
    }
    c->setFrames(std::move(frames));
    return c;
}

void addScoreBox(stage::Clip& root) {
    auto box = panel("scoreBox_mc");
    const stage::Rect area = kScoreBoxArea;
    box->add(decor({
        stage::rect(0, area.bottom(), area.w, 8, fadingShadow(area.bottom(), 8)),
        stage::rect(0, 0, area.w, area.h, shade(area, colour::kPanel, colour::kPanelDeep)),
        stage::rect(0, area.bottom() - 2, area.w, 2, stage::solid(colour::kGold)),
        stage::roundRect(8, 4, 196, 40, 10, stage::solid(0x050C14, 0.6), stage::pen(colour::kPanelLine, 1)),
    }));
    box->add(label("abrTeamNameBatting_mc", {16, 11, 54, 26}, textStyle(19, colour::kGold, true), "ENG"));
    box->add(label("totalscore_txt", {62, 4, 76, 40}, textStyle(30, colour::kWhite, true, stage::Align::Right), "0"));
    box->add(label("totalwicketsDash_txt", {138, 4, 14, 40}, textStyle(26, colour::kWhite, true, stage::Align::Centre), "-"));
    box->add(label("totalwickets_txt", {152, 4, 48, 40}, textStyle(30, colour::kWhite, true), "0"));
    box->add(label({}, {212, 12, 20, 26}, textStyle(15, colour::kMuted, false, stage::Align::Centre), "v"));
    box->add(label("abrTeamNameBowling_mc", {232, 11, 64, 26}, textStyle(19, colour::kWhite, true), "AUS"));
    box->add(label({}, {376, 4, 92, 18}, textStyle(14, colour::kMuted, true, stage::Align::Right), "TARGET"));
    box->add(label("target_txt", {376, 18, 92, 28}, textStyle(26, colour::kGold, true, stage::Align::Right), "150"));
    auto thisOver = label({}, {12, 48, 80, 24}, textStyle(14, colour::kMuted, true), "THIS OVER");
    thisOver->style().font = kCondensedFont;
    box->add(thisOver);
    box->add(overStrip());
    box->add(label("runstoget_txt", {12, 72, 456, 20}, textStyle(15, colour::kWhite, true, stage::Align::Centre),
                   "England require 151 off 120 balls"));
    root.add(box);
}

// --- the delivery's captions and ball light -----------------------------------------------------

// The ball light: a lamp whose halo swells and fades as it plays, round and round. Colour alone
// would leave about one man in twelve guessing, so each quality has a lamp of its own shape and
// its word under it: a round green POOR, a square amber GOOD, a red warning triangle DANGER.
enum class LampShape { Round, Square, Triangle };

struct BallQualityLight {
    const char* name;
    stage::Rgb lit;
    LampShape shape;
    const char* word;
};

constexpr BallQualityLight kBallQualityLights[] = {
    {"TLGreenPic", colour::kLightGreen, LampShape::Round, "POOR"},
    {"TLAmberPic", colour::kLightAmber, LampShape::Square, "GOOD"},
    {"TLRedPic", colour::kLightRed, LampShape::Triangle, "DANGER"},
};

// The lamp's outline centred on (0, 0), about `d` across, `inset` inside its rim. The triangle
// points up and is drawn a little larger than the others, so that it holds as much light.
Primitive lampOutline(LampShape shape, double d, double inset, stage::Fill fill) {
    const double h = d / 2;
    switch (shape) {
        case LampShape::Round:
            return stage::ellipse(-h + inset, -h + inset, d - 2 * inset, d - 2 * inset, std::move(fill));
        case LampShape::Square:
            return stage::roundRect(-h + 2 + inset, -h + 2 + inset, d - 4 - 2 * inset, d - 4 - 2 * inset, 6,
                                    std::move(fill));
        case LampShape::Triangle:
            break;
    }
    const double top = -h - 3 + inset * 1.8, foot = h - inset, half = h + 5 - inset * 1.7;
    return stage::polygon({{0, top}, {half, foot}, {-half, foot}}, std::move(fill));
}

// A dark rim, the lit body shaded from its top, and a glint; the triangle carries the warning
// mark instead of the glint.
std::vector<Primitive> lamp(LampShape shape, double d, stage::Rgb lit) {
    const double h = d / 2;
    const stage::Fill body{lit, 1, stage::LinearGradient{{0, -h}, {0, h}, {{0, lit | 0x404040, 1}, {1, lit, 1}}}};
    std::vector<Primitive> out{lampOutline(shape, d, 0, stage::solid(0x000000, 0.55)),
                               lampOutline(shape, d, 2.5, body)};
    if (shape == LampShape::Triangle) {
        out.push_back(stage::roundRect(-2.6, -h + 9, 5.2, 14, 2.4, stage::solid(0x2A0704)));
        out.push_back(stage::ellipse(-3, h - 10, 6, 6, stage::solid(0x2A0704)));
    } else {
        out.push_back(stage::ellipse(-h * 0.45, -h * 0.72, h * 0.7, h * 0.44, stage::solid(0xFFFFFF, 0.45)));
    }
    return out;
}

std::shared_ptr<stage::Clip> ballLight(const BallQualityLight& q) {
    constexpr double d = 40, halo = 64;
    auto c = stage::clip(q.name);
    c->setPosition(36, 36);
    c->add(stage::shape("halo", {stage::ellipse(-halo / 2, -halo / 2, halo, halo, stage::solid(q.lit, 0.35)),
                                 stage::ellipse(-halo * 0.36, -halo * 0.36, halo * 0.72, halo * 0.72,
                                                stage::solid(q.lit, 0.4))}));
    c->add(stage::shape("lamp", lamp(q.shape, d, q.lit)));
    c->add(label("word", {-36, 24, 72, 18}, textStyle(14, colour::kWhite, true, stage::Align::Centre), q.word));
    constexpr int kGlowFrames = 30;
    std::vector<stage::Frame> frames = plainFrames(kGlowFrames);
    for (int k = 1; k <= kGlowFrames; ++k) {
        const double g = 0.5 - 0.5 * std::cos(2 * kPi * (k - 1) / kGlowFrames);
        frames[static_cast<std::size_t>(k - 1)].parts = {{"halo", 0, 0, 0, 0.8 + 0.3 * g, 0.8 + 0.3 * g, 0.3 + 0.7 * g}};
    }
    c->setFrames(std::move(frames));
    c->hide();  // the delivery lights one of the three
    return c;
}

void addDeliveryCaptions(stage::Clip& root) {
    for (const BallQualityLight& q : kBallQualityLights) root.add(ballLight(q));
    auto& quality = root.add(label("ballDifficulty_txt", {72, 12, 300, 22}, textStyle(17, colour::kGold, true),
                                   "Ball quality"));
    auto& legend = root.add(label("bowlingButtons_txt", {72, 35, 400, 18}, textStyle(14, colour::kMuted),
                                  "Green poor  \u00B7  amber good  \u00B7  red dangerous"));
    // Centred to the right of the ball light, clear of the word under its lamp.
    auto& cue = root.add(label("battingButtons_txt", {80, 64, 392, 24},
                               textStyle(16, colour::kWhite, true, stage::Align::Centre),
                               "Tap a shot as the ball reaches the bat"));
    // These belong to a delivery in flight; nothing shows them before the first one.
    quality.hide();
    legend.hide();
    cue.hide();
}

// --- results and running totals -----------------------------------------------------------------

void addResultLines(stage::Clip& root) {
    // Over the dark of the stands, below the scorecard button and clear of the bowler's head.
    root.add(label("outcome_txt", {0, 134, 480, 28}, textStyle(21, colour::kWhite, true, stage::Align::Centre),
                   "Batsman scored Four"));
    root.add(label("display", {0, 162, 480, 24}, textStyle(18, colour::kGold, true, stage::Align::Centre), "Over"));
    // The countdown between balls runs unseen.
    root.add(label("Timer_txt", {200, 420, 80, 40}, textStyle(30, colour::kWhite, true, stage::Align::Centre), "3"))
        .hide();

    // The running totals along the foot of the ground.
    const double totalsY = kGroundArea.bottom() - 24;
    root.add(decor({
        stage::rect(0, totalsY, 480, 24, stage::solid(0x07111C, 0.72)),
        stage::rect(0, totalsY, 480, 1, stage::solid(colour::kGold, 0.5)),
    }));
    struct Total {
        const char* caption;
        const char* field;
        double w;  // the caption's width
    };
    // The runs off the bat since the last wicket are the stand's, both batsmen's together: a
    // caption that names a batsman would read as the striker's own score.
    constexpr Total totals[] = {{"OVERS", "over_txt", 49},
                                {"STAND", "batsmanstotalscore_txt", 49},
                                {"WIDES", "widetotalscore_txt", 49},
                                {"BYES", "byetotalscore_txt", 38},
                                {"LEG BYES", "legbyetotalscore_txt", 78}};
    // Five captions and their totals across the stage, the room to spare shared out between
    // them: the captions take the condensed face.
    constexpr double margin = 4, gap = 4, fieldW = 32;
    double used = 0;
    for (const Total& t : totals) used += t.w + gap + fieldW;
    const double between = (480 - 2 * margin - used) / (std::size(totals) - 1);
    auto captionStyle = textStyle(14, colour::kMuted, true, stage::Align::Right);
    captionStyle.font = kCondensedFont;
    double x = margin;
    for (const Total& t : totals) {
        root.add(label({}, {x, totalsY, t.w, 24}, captionStyle, t.caption));
        root.add(label(t.field, {x + t.w + gap, totalsY, fieldW, 24}, textStyle(14, colour::kWhite, true), "0"));
        x += t.w + gap + fieldW + between;
    }
}

// --- the deck -----------------------------------------------------------------------------------

std::shared_ptr<stage::Clip> sideHint(std::string name, double x, std::string words) {
    auto c = stage::clip(std::move(name));
    c->setPosition(x, kDeckArea.y + 6);
    c->add(label({}, {0, 0, 212, 18}, textStyle(14, colour::kGold, true, stage::Align::Centre), std::move(words)));
    c->setTakesInput(false);
    return c;
}

// The strength read-outs and the runs of each place in the order: written before and after
// every ball like every other field, but figures for checking the numbers behind a ball, not
// for the player's eye, so they never show and take no room on the screen.
void addReadouts(stage::Clip& root) {
    constexpr const char* kStrength[] = {"batratingtest_txt", "batcontest_txt",         "batformtest_txt",
                                         "weatherBattingtest_txt", "bowratingtest_txt", "bowcontest_txt",
                                         "bowformtest_txt",   "weatherBowlingtest_txt", "difference_txt"};
    const auto readout = [&](std::string name) {
        root.add(label(std::move(name), {0, kDeckArea.y, 40, 17}, textStyle(14, colour::kMuted), "0")).hide();
    };
    for (const char* field : kStrength) readout(field);
    for (int n = 1; n <= 11; ++n) readout("batsmans" + std::to_string(n) + "totalscore_txt");
}

void addDeck(stage::Clip& root) {
    const stage::Rect deck = kDeckArea;
    root.add(decor({
        stage::rect(0, deck.y - 8, deck.w, 8, fadingShadow(deck.y, -8)),
        stage::rect(0, deck.y, deck.w, deck.h, shade(deck, colour::kPanel, colour::kPanelDeep)),
        stage::rect(0, deck.y, deck.w, 2, stage::solid(colour::kGold)),
        stage::line({240, deck.y + 6}, {240, deck.bottom() - 8}, stage::pen(colour::kPanelLine, 1)),
    }));
    addReadouts(root);
    root.add(sideHint("notesHittingLeft_mc", 16, "\u25C0  OFF SIDE"));
    root.add(sideHint("notesHittingRight_mc", 252, "LEG SIDE  \u25B6"));
    struct Shot {
        const char* name;
        stage::Rgb fill;
        const char* caption;
    };
    // Top to bottom: defensive, controlled, risky.
    const Shot left[] = {{"greenLeft_btn", colour::kButtonGreen, "Defend"},
                         {"orangeLeft_btn", colour::kButtonOrange, "Drive"},
                         {"redLeft_btn", colour::kButtonRed, "Loft"}};
    const Shot right[] = {{"greenRight_btn", colour::kButtonGreen, "Defend"},
                          {"orangeRight_btn", colour::kButtonOrange, "Flick"},
                          {"redRight_btn", colour::kButtonRed, "Pull"}};
    for (int row = 0; row < 3; ++row) {
        const double y = deck.y + 26 + row * 46;
        root.add(captionButton(left[row].name, {16, y, 212, 42}, left[row].fill, left[row].caption, 18));
        root.add(captionButton(right[row].name, {252, y, 212, 42}, right[row].fill, right[row].caption, 18));
    }
}

// --- the players ----------------------------------------------------------------------------------

void addPlayers(stage::Clip& root, const figures::Teams& teams) {
    auto nonStriker = figures::bgd_52(teams);
    nonStriker->setName({});
    nonStriker->setPosition(288, 282);
    root.add(nonStriker);

    auto bowler = figures::bowler_mc_209(teams);
    bowler->setName("bowler_mc");
    bowler->setPosition(226, kBowlerFeetY);
    root.add(bowler);

    // The three striker figures stand on the same spot; the logic shows the one it plays.
    using Maker = std::shared_ptr<stage::Clip> (*)(const figures::Teams&);
    const std::pair<const char*, Maker> strikers[] = {
        {"batsman_mc", figures::newbatsman_MC_55},
        {"batsmanLeg_mc", figures::newbatsmanLEG_MC_116},
        {"batsmanLeave_mc", figures::newbatsmanLEAVE_MC_167}};
    for (const auto& [name, make] : strikers) {
        auto s = make(teams);
        s->setName(name);
        s->setPosition(kPitchX, kStrikerFeetY);
        // Drawn as a right-hander, whose off side seen from behind is the screen's right; turned
        // round he bats left-handed, so that his off side lies on the screen's left with the
        // Left buttons, the off-side deliveries and the off-side strokes.
        s->setScale(-1, 1);
        root.add(s);
    }
}

}  // namespace

std::shared_ptr<stage::Clip> buildMatchScreen() { return buildMatchScreen(figures::Teams{}); }

std::shared_ptr<stage::Clip> buildMatchScreen(const figures::Teams& teams) {
    auto root = stage::clip("MatchScreen");
    root->add(ground());
    root->add(label("number_txt", {398, 492, 60, 60}, textStyle(26, colour::kWhite, true, stage::Align::Centre), "23"));
    root->add(zone("rect_mc", kFrontZone));
    root->add(zone("rect1_mc", kBehindZone));
    addPlayers(*root, teams);
    addBallClips(*root);
    addExtrasClips(*root);
    addShotClips(*root);
    addResultLines(*root);
    addPreBallPanel(*root, teams);
    addScoreBox(*root);
    addDeliveryCaptions(*root);
    addDeck(*root);
    addMatchPanels(*root, teams);
    return root;
}

}  // namespace core::art
