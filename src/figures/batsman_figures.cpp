// The striker, seen from behind the stumps as the camera sees him: a right-hander in his stance
// facing up the pitch, and his three strokes (the cover drive, the pull to leg and the leave).
//
// Each drawing of the striker is built from a skeleton (joints in the figure's coordinates,
// (0, 0) between the feet, y upward negative) so that the poses of a stroke share one body
// and only the joints move. The five kit parts of every drawing are separate shapes, so each
// can take the batting side's colour; the bat, the gloves, the boots, the neck, the grille and
// the shadow are never painted.

#include <array>
#include <memory>
#include <string>

#include "figures/figure_kit.h"
#include "figures/figures.h"
#include "figures/kit_paint.h"

namespace figures {
namespace {

using namespace kit;
using Pose = BatsmanPose;

// The stance: side-on to the bowler, knees soft, the bat grounded by the back toe.
const Pose kStance{{-1, -127}, 0,     {-20, -111}, {19, -109},  {-13, -70}, {12, -69},
                   {-8, -88},  {23, -90}, {-15, -37}, {14, -36}, {-16, -6},  {15, -5},
                   -0.3,       0.5,   {16, -80},   -8.7,        84,         BatLayer::Back, false};

Pose stanceWith(Point grip, double angle, double length, BatLayer layer) {
    Pose p = kStance;
    p.grip = grip;
    p.batAngle = angle;
    p.batLength = length;
    p.layer = layer;
    return p;
}

// The cover drive: backlift, the stride to the pitch of the ball, the swing through the line
// and the high finish over the front shoulder.
std::array<Pose, 12> offDrive() {
    std::array<Pose, 12> p;
    p[0] = stanceWith({18, -84}, -32, 82, BatLayer::Back);
    p[0].elbowR = {25, -94};

    p[1] = stanceWith({22, -96}, -78, 78, BatLayer::Front);
    p[1].elbowR = {29, -104};
    p[1].elbowL = {2, -98};

    p[2] = stanceWith({20, -114}, -150, 78, BatLayer::Front);
    p[2].elbowR = {31, -108};
    p[2].elbowL = {4, -104};
    p[2].kneeL = {-11, -44};
    p[2].ankleL = {-10, -15};
    p[2].head = {0, -128};
    p[2].turn = 0.1;

    Pose stride = kStance;
    stride.head = {4, -131};
    stride.turn = 0.15;
    stride.shoulderL = {-12, -115};
    stride.shoulderR = {22, -109};
    stride.hipL = {-8, -77};
    stride.hipR = {14, -73};
    stride.kneeL = {-3, -53};
    stride.ankleL = {-4, -26};
    stride.kneeR = {17, -38};
    stride.ankleR = {18, -4};
    stride.toeL = 0;
    stride.toeR = 0.6;

    p[3] = stride;
    p[3].grip = {17, -121};
    p[3].batAngle = 178;
    p[3].batLength = 78;
    p[3].layer = BatLayer::Front;
    p[3].elbowR = {30, -116};
    p[3].elbowL = {3, -110};

    p[4] = stride;
    p[4].grip = {22, -108};
    p[4].batAngle = -122;
    p[4].batLength = 80;
    p[4].layer = BatLayer::Front;
    p[4].elbowR = {30, -100};
    p[4].elbowL = {5, -100};

    p[5] = stride;
    p[5].grip = {18, -92};
    p[5].batAngle = -48;
    p[5].batLength = 82;
    p[5].layer = BatLayer::Front;
    p[5].elbowR = {27, -94};
    p[5].elbowL = {4, -92};

    p[6] = stride;  // the ball meets the bat by the front pad
    p[6].head = {3, -129};
    p[6].turn = 0.25;
    p[6].grip = {5, -80};
    p[6].batAngle = -5;
    p[6].batLength = 60;
    p[6].layer = BatLayer::Mid;
    p[6].elbowR = {20, -90};
    p[6].elbowL = {-4, -92};

    p[7] = stride;
    p[7].turn = 0.35;
    p[7].grip = {10, -90};
    p[7].batAngle = -118;
    p[7].batLength = 60;
    p[7].layer = BatLayer::Back;
    p[7].elbowR = {20, -98};
    p[7].elbowL = {-2, -100};

    p[8] = stride;
    p[8].turn = 0.4;
    p[8].grip = {2, -114};
    p[8].batAngle = -165;
    p[8].batLength = 66;
    p[8].layer = BatLayer::Back;
    p[8].elbowR = {14, -108};
    p[8].elbowL = {-8, -110};

    p[9] = stride;
    p[9].turn = 0.45;
    p[9].grip = {-10, -134};
    p[9].batAngle = 158;
    p[9].batLength = 70;
    p[9].layer = BatLayer::Front;
    p[9].elbowR = {8, -124};
    p[9].elbowL = {-21, -122};
    p[9].ankleR = {16, -7};
    p[9].toeR = 0.2;

    p[10] = p[9];
    p[10].grip = {-17, -136};
    p[10].batAngle = 142;
    p[10].batLength = 66;
    p[10].elbowR = {4, -126};
    p[10].elbowL = {-27, -124};

    p[11] = p[10];  // held: balanced on the front foot, watching the ball to cover
    p[11].turn = 0.6;
    p[11].grip = {-19, -134};
    p[11].batAngle = 136;
    p[11].batLength = 60;
    p[11].ankleR = {14, -9};
    p[11].kneeR = {16, -39};
    p[11].toeR = 0;
    return p;
}

// The pull to leg: back and across, the bat horizontal through the line of the ball, the wrists
// rolling and the bat wrapping round the front shoulder.
std::array<Pose, 10> legPull() {
    std::array<Pose, 10> p;
    p[0] = stanceWith({18, -86}, -40, 82, BatLayer::Back);
    p[0].ankleR = {11, -4};
    p[0].kneeR = {11, -36};
    p[0].elbowR = {25, -95};

    Pose back = kStance;  // weight on the back foot, the front foot opening up
    back.ankleR = {10, -3};
    back.kneeR = {11, -36};
    back.ankleL = {-20, -5};
    back.kneeL = {-18, -37};
    back.toeL = -0.7;
    back.hipL = {-14, -71};
    back.hipR = {10, -71};

    p[1] = back;
    p[1].grip = {20, -112};
    p[1].batAngle = -158;
    p[1].batLength = 78;
    p[1].layer = BatLayer::Front;
    p[1].elbowR = {30, -108};
    p[1].elbowL = {4, -104};

    p[2] = back;
    p[2].head = {-2, -128};
    p[2].grip = {18, -120};
    p[2].batAngle = 178;
    p[2].batLength = 78;
    p[2].layer = BatLayer::Front;
    p[2].elbowR = {30, -116};
    p[2].elbowL = {2, -110};

    p[3] = back;  // the bat comes down level, out on the off side
    p[3].grip = {16, -104};
    p[3].batAngle = -92;
    p[3].batLength = 70;
    p[3].layer = BatLayer::Back;
    p[3].elbowR = {24, -100};
    p[3].elbowL = {0, -98};

    Pose turning = back;  // the body swings round to face the leg side
    turning.shoulderL = {-16, -107};
    turning.shoulderR = {15, -112};
    turning.hipL = {-13, -70};
    turning.hipR = {11, -72};
    turning.head = {-3, -128};
    turning.turn = -0.3;

    p[4] = turning;  // the ball met in front of the chest
    p[4].grip = {3, -102};
    p[4].batAngle = 175;
    p[4].batLength = 44;
    p[4].layer = BatLayer::Back;
    p[4].elbowR = {14, -98};
    p[4].elbowL = {-10, -98};

    p[5] = turning;
    p[5].turn = -0.6;
    p[5].grip = {-14, -104};
    p[5].batAngle = 92;
    p[5].batLength = 70;
    p[5].layer = BatLayer::Back;
    p[5].elbowR = {2, -98};
    p[5].elbowL = {-24, -100};

    p[6] = turning;
    p[6].turn = -0.7;
    p[6].grip = {-20, -110};
    p[6].batAngle = 62;
    p[6].batLength = 72;
    p[6].layer = BatLayer::Front;
    p[6].elbowR = {-2, -104};
    p[6].elbowL = {-28, -104};
    p[6].armsOver = true;

    p[7] = turning;  // the bat wraps over the front shoulder, down across the back
    p[7].turn = -0.75;
    p[7].grip = {-20, -124};
    p[7].batAngle = -20;
    p[7].batLength = 72;
    p[7].layer = BatLayer::Front;
    p[7].elbowR = {-2, -118};
    p[7].elbowL = {-30, -114};
    p[7].armsOver = true;

    p[8] = p[7];
    p[8].grip = {-21, -126};
    p[8].batAngle = -42;
    p[8].ankleR = {12, -7};
    p[8].toeR = -0.4;

    p[9] = p[8];  // held, watching the ball away to leg
    p[9].turn = -0.85;
    p[9].grip = {-21, -125};
    p[9].batAngle = -52;
    return p;
}

// The leave: the hands go up and the bat high out of harm's way, while the body turns away and
// the head follows the ball through to the keeper.
std::array<Pose, 10> leave() {
    std::array<Pose, 10> p;
    p[0] = stanceWith({18, -86}, -30, 82, BatLayer::Back);
    p[0].elbowR = {25, -95};

    p[1] = stanceWith({15, -108}, -138, 76, BatLayer::Front);
    p[1].elbowR = {28, -106};
    p[1].elbowL = {0, -104};

    p[2] = stanceWith({14, -128}, 176, 64, BatLayer::Front);
    p[2].elbowR = {27, -120};
    p[2].elbowL = {-3, -118};

    // From the fourth pose the bat stays aloft while the body turns away side-on, the front knee
    // gives and the head follows the ball through to the keeper.
    const double turnAway[] = {0, 0.2, 0.4, 0.6, 0.8, 0.95, 1};
    for (int i = 0; i < 7; ++i) {
        const double t = turnAway[i];
        Pose& q = p[static_cast<std::size_t>(i + 3)];
        q = kStance;
        q.layer = BatLayer::Front;
        q.batLength = 60;
        q.head = {-1 + 5 * t, -127 + 2 * t};
        q.turn = (t > 0 ? 0.3 : 0) + 0.7 * t;
        q.shoulderL = {-20 + 9 * t, -111 + 3 * t};
        q.shoulderR = {19 + t, -109 - 3 * t};
        q.hipL = {-13 + 4 * t, -70 + t};
        q.hipR = {12, -69 - 2 * t};
        q.kneeL = {-15 + 3 * t, -37 - 4 * t};
        q.ankleR = {15 - 2 * t, -5 + t};
        q.toeR = 0.5 - 0.4 * t;
        q.grip = {12 + 4 * t, -138 + 2 * t};
        q.batAngle = 166 + 34 * t;
        q.elbowR = {26 + 3 * t, -128 + t};
        q.elbowL = {-6 + 7 * t, -126 + 2 * t};
    }
    p[9].grip = {15, -135};  // held, the ball gone through
    p[9].batAngle = 194;
    return p;
}

// Adds the parts of one drawing, named after their kind and `suffix` ("" for the stance, "1" ..
// for the poses), and returns their names in paint order.
Drawing drawPose(stage::Clip& clip, const Pose& p, const std::string& suffix) {
    Drawing d;
    for (Piece& piece : rearBatsman(p)) addPart(clip, d, piece.kind + suffix, std::move(piece.items));
    return d;
}

// A striker clip: the stance (or nothing) on frames 1 to 50, which stops, then one pose a frame
// (or every `hold` frames) from 51, stopping on the last.
//
// The painting: frame 1 paints the stance in the batting side's kit; frame 51 takes the kit
// afresh and paints pose 1; the frame that brings in each later pose paints it in the kit
// taken at 51, so a whole stroke wears one kit.
template <std::size_t N>
std::shared_ptr<stage::Clip> striker(const std::array<Pose, N>& poses, bool drawsStance, int hold,
                                     const Teams& teams) {
    auto clip = stage::clip();
    std::vector<stage::Frame> frames;
    const Drawing stance = drawsStance ? drawPose(*clip, kStance, "") : Drawing{};
    for (int f = 1; f <= 50; ++f) frames.push_back(show(stance, 0, 0, 1, f == 50));
    for (std::size_t k = 0; k < N; ++k) {
        const Drawing pose = drawPose(*clip, poses[k], std::to_string(k + 1));
        for (int i = 0; i < hold; ++i) frames.push_back(show(pose));
    }
    frames.back().stop = true;
    clip->setFrames(std::move(frames));

    if (drawsStance) {
        clip->setFrameScript(1, [teams](stage::Clip& c) {
            if (const Kit* kit = kitOf(teams.battingNow())) paint::kit(c, *kit, "");
        });
    }
    auto stroke = std::make_shared<const Kit*>(nullptr);  // the kit of the stroke under way
    for (std::size_t k = 1; k <= N; ++k) {
        const int frame = 51 + static_cast<int>(k - 1) * hold;
        const std::string ending = std::to_string(k);
        clip->setFrameScript(frame, [teams, stroke, ending, first = k == 1](stage::Clip& c) {
            if (first) *stroke = kitOf(teams.battingNow());
            if (*stroke) paint::kit(c, **stroke, ending);
        });
    }
    return clip;
}

}  // namespace

std::shared_ptr<stage::Clip> newbatsman_MC_55(const Teams& teams) {
    return striker(offDrive(), true, 1, teams);
}
// Waits drawing nothing: the off-side and leave figures stand on the same spot and draw the
// waiting batsman. Its ten poses hold two frames each.
std::shared_ptr<stage::Clip> newbatsmanLEG_MC_116(const Teams& teams) {
    return striker(legPull(), false, 2, teams);
}
std::shared_ptr<stage::Clip> newbatsmanLEAVE_MC_167(const Teams& teams) {
    return striker(leave(), true, 1, teams);
}

std::shared_ptr<stage::Clip> newbatsman_MC_55() { return newbatsman_MC_55(Teams{}); }
std::shared_ptr<stage::Clip> newbatsmanLEG_MC_116() { return newbatsmanLEG_MC_116(Teams{}); }
std::shared_ptr<stage::Clip> newbatsmanLEAVE_MC_167() { return newbatsmanLEAVE_MC_167(Teams{}); }

}  // namespace figures
