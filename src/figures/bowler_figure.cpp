// The bowler, far up the pitch and facing the camera: he waits at the top of his mark, runs in
// growing as he nears, bounds into his delivery stride, brings his arm over and follows through
// off the pitch. A right-arm bowler: his bowling arm is on the screen's left.
//
// Each of the twelve delivery poses has its skin, shirt and (from the fourth, once he turns
// side-on and the side panel of his shirt shows) stripe as separate shapes, so that each takes
// the bowling side's colour. His trousers, boots, hair and the ball are never painted. The
// run-up strides on the first two poses, moved and scaled; the first frame of the run dresses
// them in the bowling side's colours, so that he runs in in his kit even on the first delivery
// of a match, before any delivery stride has painted them.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "figures/figure_kit.h"
#include "figures/figures.h"
#include "figures/kit_paint.h"

namespace figures {
namespace {

using namespace kit;

constexpr double kHeadR = 7.5;

struct Pose {
    Point head;
    double turn;  // -1 looking to screen left .. 1 to screen right
    Point shoulderL, shoulderR, hipL, hipR;
    Point elbowL, handL, elbowR, handR;  // L is his right (bowling) arm, on the screen's left
    Point kneeL, ankleL, kneeR, ankleR;
    std::optional<Point> ball;           // the ball, while he holds it
    bool armFrontL = false, armFrontR = false;  // the arm crosses in front of the body
};

std::array<Pose, 12> delivery() {
    std::array<Pose, 12> p;
    // Running in: body upright and leaning a touch, arms pumping, the ball held by the chest.
    p[0] = {{0, -98},  0,        {-12, -86}, {12, -86}, {-8, -53}, {8, -53},
            {-17, -72}, {-7, -64}, {17, -74}, {19, -60}, {-8, -28}, {-8, -2},
            {9, -37},  {11, -16}, Point{-6, -63}, true, false};
    p[1] = {{0, -99},  0,        {-12, -87}, {12, -86}, {-8, -54}, {8, -53},
            {-18, -74}, {-19, -60}, {16, -72}, {7, -65}, {-9, -37}, {-11, -16},
            {8, -28},  {8, -2},   Point{-19, -58}, false, true};
    p[2] = {{0, -98},  0,        {-12, -86}, {12, -86}, {-8, -53}, {8, -53},
            {-15, -72}, {-3, -70}, {15, -72}, {3, -70}, {-8, -30}, {-9, -2},
            {10, -35}, {13, -11}, Point{-1, -70}, true, true};
    // The bound: off the ground and turning side-on, hands up by the chin.
    p[3] = {{1, -110}, 0.15,     {-10, -98}, {10, -99}, {-6, -66}, {7, -66},
            {-13, -88}, {-3, -104}, {14, -90}, {4, -104}, {-9, -40}, {-12, -16},
            {8, -48},  {7, -24},  Point{0, -106}, true, true};
    // Landing on the back foot: the front arm reaches up high, the bowling arm drops behind.
    p[4] = {{1, -100}, 0.25,     {-10, -88}, {10, -90}, {-6, -55}, {7, -55},
            {-14, -72}, {-18, -58}, {12, -104}, {14, -119}, {-7, -28}, {-6, -2},
            {9, -40},  {13, -22}, Point{-19, -56}, false, false};
    // The front foot strides down the pitch toward the camera.
    p[5] = {{1, -99},  0.2,      {-10, -87}, {10, -89}, {-6, -54}, {7, -54},
            {-19, -76}, {-24, -64}, {15, -103}, {18, -116}, {-8, -28}, {-9, -3},
            {9, -26},  {10, 4},   Point{-25, -62}, false, false};
    // The arm comes up behind, level with the shoulder; the front arm pulls down.
    p[6] = {{0, -99},  0.1,      {-11, -87}, {10, -88}, {-6, -54}, {7, -54},
            {-24, -91}, {-37, -95}, {17, -92}, {15, -78}, {-8, -28}, {-10, -4},
            {8, -27},  {9, 4},    Point{-40, -96}, false, false};
    // The arm straight up over the head, the front leg braced.
    p[7] = {{0, -99},  0,        {-11, -87}, {11, -87}, {-7, -54}, {7, -54},
            {-10, -106}, {-6, -121}, {15, -76}, {8, -66}, {-9, -30}, {-12, -8},
            {7, -27},  {8, 4},    Point{-6, -125}, false, true};
    // Release: the arm past the top, the ball out of the hand and on its way.
    p[8] = {{1, -98},  0,        {-11, -86}, {11, -86}, {-7, -53}, {7, -53},
            {-3, -105}, {4, -117}, {15, -74}, {10, -62}, {-9, -30}, {-12, -10},
            {7, -27},  {8, 4},    Point{8, -110}, false, true};
    // The arm sweeps down across the body; he bends into the follow-through.
    p[9] = {{3, -92},  0.1,      {-9, -81}, {13, -80}, {-5, -51}, {9, -51},
            {3, -72},  {13, -60}, {19, -68}, {20, -55}, {-8, -32}, {-11, -13},
            {8, -26},  {9, 4},    std::nullopt, true, false};
    p[10] = {{5, -90}, 0.2,      {-7, -79}, {15, -78}, {-3, -50}, {10, -50},
             {10, -64}, {18, -52}, {22, -64}, {24, -51}, {-3, -30}, {-2, -6},
             {10, -26}, {11, 3},   std::nullopt, true, false};
    // Running off the pitch to the side, arms easing down.
    p[11] = {{4, -96}, 0.4,      {-8, -84}, {15, -84}, {-3, -52}, {11, -52},
             {-11, -68}, {-9, -55}, {20, -70}, {21, -56}, {0, -27}, {-3, -2},
             {13, -30}, {17, -8},  std::nullopt, false, false};
    return p;
}

std::vector<Piece> drawBowler(const Pose& p, bool stripe) {
    static const Tone kTrousers{0xEEEDE6, 0xFFFFFF, 0xC2C2B8, 0x77776E};
    std::vector<Piece> out;
    out.push_back({"shadow", shadow((p.ankleL.x + p.ankleR.x) / 2, 42)});

    std::vector<Primitive> trousers = limb({p.hipL + Point{2, 1}, p.kneeL, p.ankleL}, 11, kTrousers);
    append(trousers, limb({p.hipR + Point{-2, 1}, p.kneeR, p.ankleR}, 11, kTrousers));
    trousers.push_back(roundedPolygon({p.hipL + Point{-1, -4}, p.hipR + Point{1, -4}, p.hipR + Point{0, 4},
                                       lerp(p.hipL, p.hipR, 0.5) + Point{0, 7}, p.hipL + Point{0, 4}},
                                      3.5, litFrom(lerp(p.hipL, p.hipR, 0.5), 10, kTrousers),
                                      stage::pen(kTrousers.edge, 0.9)));
    append(trousers, boot(p.ankleL, -0.2, 0.75));
    append(trousers, boot(p.ankleR, 0.2, 0.75));
    out.push_back({"trousers", std::move(trousers)});

    // Short sleeves: the shirt runs to the elbows, the skin takes the forearms.
    const Torso torso{p.shoulderL, p.shoulderR, p.hipL + Point{-1, -2}, p.hipR + Point{1, -2}};
    const auto sleeve = [&](Point shoulder, Point elbow) {
        return limb({shoulder, lerp(shoulder, elbow, 0.85)}, 8, colour::kWhite);
    };
    std::vector<Primitive> shirt;
    if (!p.armFrontL) append(shirt, sleeve(p.shoulderL + Point{2, 2}, p.elbowL));
    if (!p.armFrontR) append(shirt, sleeve(p.shoulderR + Point{-2, 2}, p.elbowR));
    append(shirt, torsoArt(torso, colour::kWhite, 4));
    if (p.armFrontL) append(shirt, sleeve(p.shoulderL + Point{2, 2}, p.elbowL));
    if (p.armFrontR) append(shirt, sleeve(p.shoulderR + Point{-2, 2}, p.elbowR));
    out.push_back({"shirt", std::move(shirt)});
    if (stripe) out.push_back({"stripe", torsoSide(torso, true, 0.15, 0.98, 4.5, colour::kStripe)});

    std::vector<Primitive> skin = head(p.head, kHeadR, p.turn);
    for (const auto& [elbow, hand] : {std::pair{p.elbowL, p.handL}, std::pair{p.elbowR, p.handR}}) {
        append(skin, limb({elbow, hand}, 5.5, colour::kSkin));
        skin.push_back(stage::ellipse(hand.x - 2.8, hand.y - 2.8, 5.6, 5.6, litFrom(hand, 3, colour::kSkin),
                                      stage::pen(colour::kSkin.edge, 0.7)));
    }
    out.push_back({"skin", std::move(skin)});
    out.push_back({"hair", hairAndFace(p.head, kHeadR, p.turn)});
    if (p.ball) {
        const Point b = *p.ball;
        out.push_back({"ball", {stage::ellipse(b.x - 2.6, b.y - 2.6, 5.2, 5.2, litFrom(b, 3, {colour::kBall, 0xE8585E, 0x8E1419, 0x5E0E10}),
                                               stage::pen(0x5E0E10, 0.6)),
                                stage::line(b + Point{-1.6, -1.6}, b + Point{1.6, 1.6}, stage::pen(0xF3E4D0, 0.6))}});
    }
    return out;
}

// Where the bowler stands on each frame of his run: he starts small at the top of his mark
// and comes on, growing, until he lands at the crease; then he follows through off to the side.
struct Spot {
    double x, y, scale;
};
Spot runUp(int frame) {
    if (frame < 20) {  // frames 1 to 19
        const double t = (frame - 1) / 19.0;
        return {0, -64 * (1 - t) - 5, 0.66 + 0.32 * t};
    }
    const double t = (frame - 20) / 23.0;  // frames 20 to 43
    return {t > 0.8 ? (t - 0.8) * 40 : 0, -5 + 20 * t, 0.98 + 0.06 * t};
}

}  // namespace

std::shared_ptr<stage::Clip> bowler_mc_209(const Teams& teams) {
    auto clip = stage::clip();
    const std::array<Pose, 12> poses = delivery();

    // At rest on his mark, ball in hand: a still in the drawn kit, the clip's first frame only.
    Pose rest = poses[2];
    rest.kneeL = {-6, -28};
    rest.ankleL = {-6, -1};
    rest.kneeR = {6, -28};
    rest.ankleR = {6, -1};
    rest.elbowL = {-16, -68};
    rest.handL = {-12, -56};
    rest.elbowR = {16, -68};
    rest.handR = {12, -56};
    rest.ball = Point{-12, -53};
    std::vector<Primitive> still;
    for (Piece& piece : drawBowler(rest, false)) append(still, std::move(piece.items));
    Drawing atRest;
    addPart(*clip, atRest, "bowlerAtRest", std::move(still));

    std::array<Drawing, 12> drawings;
    for (std::size_t k = 0; k < poses.size(); ++k) {
        for (Piece& piece : drawBowler(poses[k], k >= 3)) {
            addPart(*clip, drawings[k], piece.kind + std::to_string(k + 1), std::move(piece.items));
        }
    }

    std::vector<stage::Frame> frames;
    for (int f = 1; f <= 43; ++f) {
        // The run-up strides on the first two poses; pose p from frame 18 + 2p, held a frame.
        const std::size_t pose = f < 20 ? static_cast<std::size_t>(((f - 2) / 3) % 2)
                                        : static_cast<std::size_t>(std::min(11, (f - 20) / 2));
        const Spot s = runUp(f);
        frames.push_back(show(f == 1 ? atRest : drawings[pose], s.x, s.y, s.scale, f == 1 || f == 43));
    }
    clip->setFrames(std::move(frames));

    // Frame 20 takes the bowling side's colours for the whole delivery, replacing those of the
    // last one; pose p is painted on frame 18 + 2p. The skin is always painted, with the
    // neutral tint where the side's bowlers show the drawn skin, so that no colour of an
    // earlier side stays on him.
    struct PaintSet {
        const Kit* kit = nullptr;
        std::optional<stage::Rgb> skin;
    };
    const auto paintSetOf = [teams] {
        const int team = teams.bowlingNow();
        const std::optional<stage::Rgb>* skin = bowlerSkinOf(team);
        return PaintSet{kitOf(team), skin ? *skin : std::nullopt};
    };
    const auto paintPose = [](stage::Clip& c, const PaintSet& set, int p) {
        const std::string n = std::to_string(p);
        paint::tint(c, "skin" + n, set.skin);
        paint::tint(c, "shirt" + n, set.kit->shirt);
        if (p >= 4) paint::tint(c, "stripe" + n, set.kit->stripe);
    };
    auto delivery = std::make_shared<PaintSet>();
    for (int p = 1; p <= 12; ++p) {
        clip->setFrameScript(18 + 2 * p, [paintSetOf, paintPose, delivery, p](stage::Clip& c) {
            if (p == 1) *delivery = paintSetOf();
            if (!delivery->kit) return;
            paintPose(c, *delivery, p);
        });
    }
    // The run-up's two strides, in the same side's colours, from its first frame; the side does
    // not change within a match, so frame 20 paints pose 1 again in the colours it already wears.
    clip->setFrameScript(2, [paintSetOf, paintPose](stage::Clip& c) {
        const PaintSet runUp = paintSetOf();
        if (!runUp.kit) return;
        paintPose(c, runUp, 1);
        paintPose(c, runUp, 2);
    });
    return clip;
}

std::shared_ptr<stage::Clip> bowler_mc_209() { return bowler_mc_209(Teams{}); }

}  // namespace figures
