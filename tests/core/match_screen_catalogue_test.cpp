// The match screen's ground and ball-cycle elements: each lies at its path as its kind, starts
// as a new match needs it, and the flights of the ball clips time the hit window as the ball
// cycle expects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/art/kit.h"
#include "core/art/screens.h"
#include "stage/node.h"

namespace {

using stage::NodeKind;

// The art is timed in frames, so the tests turn seconds into frames with this: the 6 seconds of
// empty frames asked of a clip are 180 frames, and the 10 seconds of longTail are 300.
constexpr int kFramesPerSecond = 30;

// The path is dotted from the screen's root, as find takes it. The kind is what the node itself
// reports, which a name's suffix does not settle: start_btn is listed as a clip and
// scoreBox_mc.abrTeamNameBatting_mc as a text.
struct Element {
    std::string path;
    NodeKind kind;
};

// Both ends count: the stem "batsmans" with the tail "totalscore_txt" from 1 to 11 gives eleven
// names, batsmans1totalscore_txt to batsmans11totalscore_txt. A from above to gives an empty list.
std::vector<std::string> numbered(const std::string& stem, const std::string& tail, int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(stem + std::to_string(n) + tail);
    return out;
}

// The 22 lights of the panel, five ratings, three confidences and three forms for each of batsman
// and bowler. The catalogue and the card test both read this list, so a light added here is
// checked for its kind and for its place on the card.
const std::vector<std::string>& levelLights() {
    static const std::vector<std::string> lights{
        "batRatingGreen_mc", "batRatingGreenAmber_mc", "batRatingAmber_mc", "batRatingAmberRed_mc",
        "batRatingRed_mc",   "batConfGreen_mc",        "batConfAmber_mc",   "batConfRed_mc",
        "batFormGreen_mc",   "batFormAmber_mc",        "batFormRed_mc",     "bowRatingGreen_mc",
        "bowRatingGreenAmber_mc", "bowRatingAmber_mc", "bowRatingAmberRed_mc", "bowRatingRed_mc",
        "bowConfGreen_mc",   "bowConfAmber_mc",        "bowConfRed_mc",     "bowFormGreen_mc",
        "bowFormAmber_mc",   "bowFormRed_mc"};
    return lights;
}

// One delivery clip with what its flight is held to. The side decides on which side of the striker
// it must pass, the rank which clips it is compared with, and windowFrames the gap between first
// touching the two zones, give or take 2 frames.
struct BallClip {
    std::string name;
    char side;          // 'H' off side, 'L' leg side
    int line;
    int speedRank;      // 0 beginner (slowest) .. 3 fast
    int windowFrames;   // about how long the hit window lasts at this speed
};

// GoogleTest finds this by argument-dependent lookup and prints the clip's name for a failing
// parameter, where it would otherwise dump the struct's bytes.
void PrintTo(const BallClip& b, std::ostream* os) { *os << b.name; }

const std::vector<BallClip>& ballClips() {
    static const std::vector<BallClip> clips = [] {
        struct Speed {
            const char* name;
            int window;
        };
        // The position in this array is the speedRank, so the order must stay slowest first: the
        // timing test takes a higher rank to be a faster ball. At 30 frames a second the windows
        // run from 24 frames, 0.8 seconds, down to 9 frames, 0.3 seconds.
        const Speed speeds[] = {{"beginner", 24}, {"slow", 18}, {"medium", 14}, {"fast", 9}};
        std::vector<BallClip> out;
        for (char side : {'H', 'L'}) {
            for (int rank = 0; rank < 4; ++rank) {
                for (int line = 1; line <= 3; ++line) {
                    out.push_back({std::string(1, side) + std::to_string(line) + speeds[rank].name + "_mc", side,
                                   line, rank, speeds[rank].window});
                }
            }
        }
        return out;
    }();
    return clips;
}

// These are kept apart from ballClips() because they follow other rules: a wide must touch neither
// hit zone, while a delivery in ballClips() must cross both.
const std::vector<std::string> kExtrasClips{"wideBallOff_mc", "wideBallLeg_mc", "noballBallOff_mc",
                                            "noballBallLeg_mc"};
// The names must match the art letter for letter, since they are looked up as paths: the first one
// has no _mc at its end.
const std::vector<std::string> kShotClips{"H1shotforward", "L1shotforward_mc", "H1shotforwardSix_mc",
                                          "L1shotforwardSix_mc"};
const std::vector<std::string> kShotButtons{"greenLeft_btn",  "orangeLeft_btn",  "redLeft_btn",
                                            "greenRight_btn", "orangeRight_btn", "redRight_btn"};

// The list of what must exist on the screen. It is written out by hand and not read from the art,
// so an element dropped or renamed there fails the test instead of vanishing from both sides.
std::vector<Element> catalogue() {
    std::vector<Element> out;
    const auto add = [&](const std::vector<std::string>& paths, NodeKind kind) {
        for (const auto& p : paths) out.push_back({p, kind});
    };
    // The pre-ball panel.
    add({"start_btn", "getballNotes_mc", "hold_mc", "pitchGreen_mc", "pitchAmber_mc", "pitchRed_mc",
         "fieldDefensive_mc", "fieldOrthodox_mc", "fieldAttacking_mc", "batsmanText_mc", "bowlerText_mc"},
        NodeKind::Clip);
    add({"PressToPlay_txt", "number_txt", "pitch_txt", "fielding_txt", "rating_txt", "confidence_txt", "form_txt"},
        NodeKind::Text);
    add(levelLights(), NodeKind::Clip);
    // The score box.
    add({"scoreBox_mc", "scoreBox_mc.overScore_mc"}, NodeKind::Clip);
    add(numbered("scoreBox_mc.overScore_mc.scoreBall", "_mc", 1, 6), NodeKind::Clip);
    for (int n = 1; n <= 6; ++n) {
        // Each slot's text lies inside the slot's own clip and carries the same number, so the
        // third is at scoreBox_mc.overScore_mc.scoreBall3_mc.scoreBall3_txt.
        out.push_back({"scoreBox_mc.overScore_mc.scoreBall" + std::to_string(n) + "_mc.scoreBall" +
                           std::to_string(n) + "_txt",
                       NodeKind::Text});
    }
    add({"scoreBox_mc.runstoget_txt", "scoreBox_mc.totalscore_txt", "scoreBox_mc.totalwickets_txt",
         "scoreBox_mc.totalwicketsDash_txt", "scoreBox_mc.target_txt", "scoreBox_mc.abrTeamNameBatting_mc",
         "scoreBox_mc.abrTeamNameBowling_mc"},
        NodeKind::Text);
    // The strength read-outs.
    add({"batratingtest_txt", "batcontest_txt", "batformtest_txt", "weatherBattingtest_txt", "bowratingtest_txt",
         "bowcontest_txt", "bowformtest_txt", "weatherBowlingtest_txt", "difference_txt"},
        NodeKind::Text);
    // The delivery.
    add({"TLGreenPic", "TLAmberPic", "TLRedPic", "bowler_mc"}, NodeKind::Clip);
    add({"battingButtons_txt", "bowlingButtons_txt", "ballDifficulty_txt"}, NodeKind::Text);
    for (const BallClip& b : ballClips()) out.push_back({b.name, NodeKind::Clip});
    add(kExtrasClips, NodeKind::Clip);
    add(kShotClips, NodeKind::Clip);
    // The hit zones, the shot buttons and their hints.
    add({"rect_mc", "rect1_mc", "notesHittingLeft_mc", "notesHittingRight_mc"}, NodeKind::Clip);
    // These six are the only elements expected to be of kind Button.
    add(kShotButtons, NodeKind::Button);
    // The striker figures.
    add({"batsman_mc", "batsmanLeg_mc", "batsmanLeave_mc"}, NodeKind::Clip);
    // The result lines and running totals.
    add({"outcome_txt", "display", "Timer_txt", "over_txt", "batsmanstotalscore_txt", "widetotalscore_txt",
         "byetotalscore_txt", "legbyetotalscore_txt"},
        NodeKind::Text);
    add(numbered("batsmans", "totalscore_txt", 1, 11), NodeKind::Text);
    return out;
}

// GoogleTest makes a new fixture for each test, so each gets a freshly built tree and may step or
// play clips without disturbing the next. There is no stage or controller here: what is tested is
// the art as it is built, before any game logic has run.
struct MatchScreen : ::testing::Test {
    std::shared_ptr<stage::Clip> root = core::art::buildMatchScreen();

    // A missing path throws with the path in its message, which GoogleTest reports as a failure of
    // that test, instead of the test going on to use a null pointer.
    stage::Node& at(const std::string& path) {
        stage::Node* n = root->find(path);
        if (!n) throw std::out_of_range("nothing at " + path);
        return *n;
    }
    stage::Clip& clipAt(const std::string& path) {
        auto* c = dynamic_cast<stage::Clip*>(&at(path));
        if (!c) throw std::out_of_range(path + " is not a clip");
        return *c;
    }
    // The place among the root's direct children, which is also the paint order: a later child is
    // painted over an earlier one. A name that is not a direct child gives the number of children,
    // one past the last valid index, so a caller that indexes with the result has to check it
    // first.
    std::size_t paintIndex(const std::string& name) const {
        const auto& kids = root->children();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (kids[i]->name() == name) return i;
        }
        return kids.size();
    }
};

// --- the catalogue --------------------------------------------------------------------------------

TEST_F(MatchScreen, EveryElementLiesAtItsPathAsItsKindAndOnlyOnce) {
    for (const Element& e : catalogue()) {
        SCOPED_TRACE(e.path);
        const stage::Node* n = root->find(e.path);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->kind(), e.kind) << stage::kindName(n->kind());
        // A second object of the same name under the same parent would hide behind the first.
        const auto& siblings = n->parent()->children();
        // The node counts itself, so 1 means that it has no namesake beside it. Only siblings are
        // compared; the same name under another parent is allowed.
        EXPECT_EQ(std::count_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s->name() == n->name(); }),
                  1);
    }
}

TEST_F(MatchScreen, TheScreenKeepsItsName) { EXPECT_EQ(root->name(), "MatchScreen"); }

// What a clip's timeline must look like. The stops are compared as a whole list, so a stop too
// many fails as surely as a missing one, and an empty list without lastStops means that the clip
// must never stop by itself.
struct FrameRule {
    std::string path;
    int minFrames;
    std::vector<int> stops;  // exactly these frames stop a playing clip
    bool lastStops = false;  // and the last frame, too
};

TEST_F(MatchScreen, ClipsHaveTheFramesAndStopsTheLogicPlays) {
    std::vector<FrameRule> rules{
        {"hold_mc", 2, {1, 2}},
        {"scoreBox_mc.overScore_mc", 2, {}},  // played from frame 2 while the panel is up: it must not freeze
        {"TLGreenPic", 2, {}},
        {"TLAmberPic", 2, {}},
        {"TLRedPic", 2, {}},
    };
    // A played ball, extras or shot clip runs on through its empty frames to its last, which
    // holds it there; none stops before.
    const int longTail = 10 * kFramesPerSecond;
    for (const BallClip& b : ballClips()) rules.push_back({b.name, longTail, {}, true});
    for (const auto& name : kExtrasClips) rules.push_back({name, longTail, {}, true});
    for (const auto& name : kShotClips) rules.push_back({name, longTail, {}, true});

    for (const FrameRule& r : rules) {
        SCOPED_TRACE(r.path);
        stage::Clip& c = clipAt(r.path);
        EXPECT_GE(c.frameCount(), r.minFrames);
        std::vector<int> stops;
        // Frames are numbered from 1 but stored from 0, hence the n - 1 below. A clip without
        // frame art adds no stops. Going upwards also leaves the stops in ascending order, which
        // the list comparison relies on.
        for (int n = 1; n <= c.frameCount(); ++n) {
            if (c.hasFrameArt() && c.frames()[static_cast<std::size_t>(n - 1)].stop) stops.push_back(n);
            EXPECT_FALSE(c.hasFrameScript(n)) << "frame " << n;
        }
        std::vector<int> want = r.stops;
        // The last frame is known only from the clip itself, so it is added here: a ball clip of
        // 320 frames must have exactly the stops {320}.
        if (r.lastStops) want.push_back(c.frameCount());
        EXPECT_EQ(stops, want);
    }
    // The rule above sets only a minimum and would let further frames without a stop through, so
    // the exact count is pinned here.
    EXPECT_EQ(clipAt("hold_mc").frameCount(), 2);
}

// --- the state at entry -------------------------------------------------------------------------------

TEST_F(MatchScreen, DeliveryClipsStandStillOnTheirRestFrameAtEntry) {
    std::vector<std::string> still{"bowler_mc", "hold_mc"};
    for (const BallClip& b : ballClips()) still.push_back(b.name);
    still.insert(still.end(), kExtrasClips.begin(), kExtrasClips.end());
    for (const auto& path : still) {
        SCOPED_TRACE(path);
        // Frame 1 is the rest frame, on which the flight tests require the ball clips and the
        // extras to draw nothing. A clip that was already playing at entry would send its ball
        // down before anyone had pressed start.
        EXPECT_EQ(clipAt(path).currentFrame(), 1);
        EXPECT_FALSE(clipAt(path).playing());
    }
}

TEST_F(MatchScreen, WhatNothingEverShowsIsUpAtEntryAndWhatNeverShowsIsNot) {
    // Never shown by any operation (or only hidden at a match's end), so up from the art itself.
    std::vector<std::string> up{"PressToPlay_txt", "number_txt", "batsmanstotalscore_txt", "over_txt",
                                "scoreBox_mc.totalscore_txt", "scoreBox_mc.target_txt", "outcome_txt", "display",
                                "widetotalscore_txt", "byetotalscore_txt", "legbyetotalscore_txt",
                                "scoreBox_mc.abrTeamNameBatting_mc", "scoreBox_mc.abrTeamNameBowling_mc",
                                "scoreBox_mc.overScore_mc"};
    // These are visible although nothing is seen of them: at rest they stand on an empty frame.
    // Their visible flag has to be on from the start, because playing them does not turn it on.
    for (const BallClip& b : ballClips()) up.push_back(b.name);
    up.insert(up.end(), kExtrasClips.begin(), kExtrasClips.end());
    for (const auto& path : up) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(at(path).visible());
    }
    // The countdown, and the read-outs that are written for checking the numbers behind a ball,
    // never show.
    std::vector<std::string> unseen{"Timer_txt",         "batratingtest_txt",      "batcontest_txt",
                                    "batformtest_txt",   "weatherBattingtest_txt", "bowratingtest_txt",
                                    "bowcontest_txt",    "bowformtest_txt",        "weatherBowlingtest_txt",
                                    "difference_txt"};
    for (const auto& p : numbered("batsmans", "totalscore_txt", 1, 11)) unseen.push_back(p);
    for (const auto& path : unseen) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(at(path).visible());
    }
}

// Each running total along the foot of the ground has its caption just before it on its row,
// named for what it counts. The runs off the bat since the last wicket are the stand's, both
// batsmen's: captioned "BATSMAN", a 7 beside a striker on 0 reads as his own score.
TEST_F(MatchScreen, EachRunningTotalIsCaptionedWithWhatItCounts) {
    const std::pair<const char*, const char*> totals[] = {{"over_txt", "OVERS"},
                                                          {"batsmanstotalscore_txt", "STAND"},
                                                          {"widetotalscore_txt", "WIDES"},
                                                          {"byetotalscore_txt", "BYES"},
                                                          {"legbyetotalscore_txt", "LEG BYES"}};
    for (const auto& [field, caption] : totals) {
        SCOPED_TRACE(field);
        // A field that is missing gives the number of children and one painted first gives 0. Both
        // are ruled out before i - 1 is used as an index.
        const std::size_t i = paintIndex(field);
        ASSERT_GT(i, 0u);
        ASSERT_LT(i, root->children().size());
        const stage::Node& before = *root->children()[i - 1];
        ASSERT_EQ(before.kind(), NodeKind::Text);
        // The cast is unchecked and rests on the kind asserted just above.
        const auto& label = static_cast<const stage::Text&>(before);
        const auto& total = static_cast<const stage::Text&>(at(field));
        EXPECT_EQ(label.text(), caption);
        EXPECT_EQ(label.box().y, total.box().y);
        // Together with the next check this puts the caption's right edge less than 8 units before
        // the total's left edge, touching allowed: for a total at x 100 it must end above 92 and
        // at 100 at most.
        EXPECT_LE(label.box().right(), total.box().x);
        EXPECT_GT(label.box().right(), total.box().x - 8);
        EXPECT_GE(label.box().x, 0);
        EXPECT_LE(total.box().right(), 480);
    }
    // The row spans the stage: the last total ends as far from the right edge as the first
    // caption starts from the left.
    const auto& firstCaption = *root->children()[paintIndex(totals[0].first) - 1];
    // Index -1 from the end is the last entry of the table, so the table must stay in the order of
    // the row from left to right. With a first caption starting at x 12, the last total would have
    // to end at 468.
    const auto& lastTotal = static_cast<const stage::Text&>(at(std::end(totals)[-1].first));
    EXPECT_NEAR(480 - lastTotal.box().right(),
                static_cast<const stage::Text&>(firstCaption).box().x, 0.01);
}

// --- the flights ---------------------------------------------------------------------------------------

// A clip stepped through every frame: its bounds and its overlaps with the two hit zones.
struct Flight {
    // All three vectors have one entry for each frame of the clip, so frame n is at n - 1, while
    // the three optional fields hold frame numbers counted from 1. An empty bound means that the
    // frame draws nothing; an empty optional means that it never happened.
    std::vector<std::optional<stage::Rect>> bounds;  // index 0 is frame 1
    std::vector<bool> front, behind;
    std::optional<int> firstFront, firstBehind, lastDrawn;
};

// Steps the clip by hand instead of playing it, so stops cannot cut the walk short and the whole
// timeline is seen. The first touches are set once and then kept, while lastDrawn is overwritten
// on each drawing frame and so ends on the last one.
Flight fly(stage::Clip& clip, const stage::Node& front, const stage::Node& behind) {
    Flight f;
    for (int n = 1; n <= clip.frameCount(); ++n) {
        clip.gotoAndStop(n);
        f.bounds.push_back(stage::stageBounds(clip));
        f.front.push_back(stage::overlaps(clip, front));
        f.behind.push_back(stage::overlaps(clip, behind));
        if (f.front.back() && !f.firstFront) f.firstFront = n;
        if (f.behind.back() && !f.firstBehind) f.firstBehind = n;
        if (f.bounds.back()) f.lastDrawn = n;
    }
    // Puts the clip back on its rest frame, so that a caller can go on with it as it was at entry.
    clip.gotoAndStop(1);
    return f;
}

double centreX(const stage::Rect& r) { return r.x + r.w / 2; }
double centreY(const stage::Rect& r) { return r.y + r.h / 2; }

// The ball's centre and its height over its shadow on frame n.
struct BallAt {
    double x, y, height;
};
// The clip must have children named ball and shadow, as they are used without a check. It is sent
// back to frame 1 before the result is looked at, so it is left at rest in the empty case too.
std::optional<BallAt> ballAt(stage::Clip& clip, int n) {
    clip.gotoAndStop(n);
    const auto ball = stage::stageBounds(*clip.child("ball"));
    const auto shadow = stage::stageBounds(*clip.child("shadow"));
    clip.gotoAndStop(1);
    if (!ball || !shadow) return std::nullopt;
    // y grows down the screen, so a ball above its shadow has a positive height: with the shadow
    // at 300 and the ball at 240 it is 60. The ball's y plus its height therefore gives back the
    // shadow's y, the point on the ground under the ball, which the extras test uses.
    return BallAt{centreX(*ball), centreY(*ball), centreY(*shadow) - centreY(*ball)};
}

class BallFlight : public MatchScreen, public ::testing::WithParamInterface<BallClip> {};

TEST_P(BallFlight, CrossesTheFrontZoneThenTheZoneBehindOnceAndThenDrawsNothingForLong) {
    stage::Clip& clip = clipAt(GetParam().name);
    const Flight f = fly(clip, at("rect_mc"), at("rect1_mc"));

    EXPECT_FALSE(f.bounds[0]) << "the rest frame draws nothing";
    ASSERT_TRUE(f.firstFront && f.firstBehind) << "a delivery that never reaches the zones is never judged";
    EXPECT_LT(*f.firstFront, *f.firstBehind);
    // Starts on the very frame of the first touch behind, so the two zones may not be touched
    // together even there: the window has closed by the time the ball is judged.
    for (int n = *f.firstBehind; n <= clip.frameCount(); ++n) {
        EXPECT_FALSE(f.front[static_cast<std::size_t>(n - 1)]) << "re-arms the shots on frame " << n;
    }
    // This first loop runs over the unbroken stretch of frames in the zone behind, and the next
    // one requires that the zone is not touched again. If frames 60 to 64 touch it, n stops at 65
    // and every frame from there on must be clear.
    int n = *f.firstBehind;
    while (n <= clip.frameCount() && f.behind[static_cast<std::size_t>(n - 1)]) ++n;
    for (; n <= clip.frameCount(); ++n) {
        EXPECT_FALSE(f.behind[static_cast<std::size_t>(n - 1)]) << "judged a second time on frame " << n;
    }
    // The reset comes four seconds after the judgement; the clip must still be empty well after.
    ASSERT_TRUE(f.lastDrawn);
    // For a first touch behind on frame 60 the last drawing must come before frame 90, and the
    // clip must have at least 240 frames. The 6 seconds asked for leave 2 to spare over the 4 of
    // the countdown.
    EXPECT_LT(*f.lastDrawn, *f.firstBehind + kFramesPerSecond);
    EXPECT_GE(clip.frameCount(), *f.firstBehind + 6 * kFramesPerSecond);
    EXPECT_NEAR(*f.firstBehind - *f.firstFront, GetParam().windowFrames, 2);
}

TEST_P(BallFlight, PassesTheStrikerOnItsOwnSide) {
    stage::Clip& clip = clipAt(GetParam().name);
    const Flight f = fly(clip, at("rect_mc"), at("rect1_mc"));
    ASSERT_TRUE(f.firstBehind);
    // The side is judged on the frame where the ball first touches the zone behind; where it was
    // earlier in its flight does not matter here.
    const auto ball = ballAt(clip, *f.firstBehind);
    ASSERT_TRUE(ball);
    const double striker = at("batsman_mc").x();
    // The off side is the screen's left, with the Left buttons.
    if (GetParam().side == 'H') {
        EXPECT_LT(ball->x, striker);
    } else {
        EXPECT_GT(ball->x, striker);
    }
}

TEST_P(BallFlight, GrowsAsItNearsTheBatToASizeAPhoneShowsPlainly) {
    stage::Clip& clip = clipAt(GetParam().name);
    const Flight f = fly(clip, at("rect_mc"), at("rect1_mc"));
    ASSERT_TRUE(f.firstBehind);
    double last = 0;
    // Frame 1 draws nothing, so the walk begins at 2. Frames without a ball are skipped, and an
    // equal width passes, so the ball may keep its size but never shrink on its way to the
    // striker.
    for (int n = 2; n <= *f.firstBehind; ++n) {
        clip.gotoAndStop(n);
        const auto ball = stage::stageBounds(*clip.child("ball"));
        if (!ball) continue;
        EXPECT_GE(ball->w, last) << "shrinks on frame " << n;
        last = ball->w;
    }
    clip.gotoAndStop(1);
    // If no frame had drawn a ball, last would still be 0 and fail here, so the skipping above
    // cannot let an empty flight through.
    EXPECT_GE(last, 16) << "across, as it reaches the striker";
}

// The clip's name becomes part of the test's name, for which GoogleTest takes only letters, digits
// and underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(All, BallFlight, ::testing::ValuesIn(ballClips()),
                         [](const auto& info) { return info.param.name; });

TEST_F(MatchScreen, FasterSetsArriveSoonerAndGiveShorterWindows) {
    struct Timing {
        // The latest and longest start at 0 and the earliest and shortest at a number above any
        // frame count, so the first clip of a speed sets all four.
        int latestArrival = 0, earliestArrival = 1 << 30, longestWindow = 0, shortestWindow = 1 << 30;
    };
    std::vector<Timing> bySpeed(4);
    for (const BallClip& b : ballClips()) {
        const Flight f = fly(clipAt(b.name), at("rect_mc"), at("rect1_mc"));
        ASSERT_TRUE(f.firstFront && f.firstBehind) << b.name;
        Timing& t = bySpeed[static_cast<std::size_t>(b.speedRank)];
        t.latestArrival = std::max(t.latestArrival, *f.firstBehind);
        t.earliestArrival = std::min(t.earliestArrival, *f.firstBehind);
        t.longestWindow = std::max(t.longestWindow, *f.firstBehind - *f.firstFront);
        t.shortestWindow = std::min(t.shortestWindow, *f.firstBehind - *f.firstFront);
    }
    for (std::size_t faster = 1; faster < bySpeed.size(); ++faster) {
        SCOPED_TRACE(faster);
        // Whole sets are compared, six clips to a speed: even the last ball of the faster set to
        // arrive must come before the first of the slower one. Comparing neighbouring speeds is
        // enough, as the order carries over to the rest.
        EXPECT_LT(bySpeed[faster].latestArrival, bySpeed[faster - 1].earliestArrival);
        // The tolerance of 2 frames in the flight test does not ensure this: windows aimed at 18
        // and 14 frames could both measure 16 and pass there.
        EXPECT_LT(bySpeed[faster].longestWindow, bySpeed[faster - 1].shortestWindow);
    }
}

TEST_F(MatchScreen, TheThreeLinesOfASidePitchAndPassInDifferentPlaces) {
    for (char side : {'H', 'L'}) {
        for (int rank = 0; rank < 4; ++rank) {
            std::vector<double> passes, pitches;
            for (const BallClip& b : ballClips()) {
                if (b.side != side || b.speedRank != rank) continue;
                SCOPED_TRACE(b.name);
                stage::Clip& clip = clipAt(b.name);
                const Flight f = fly(clip, at("rect_mc"), at("rect1_mc"));
                ASSERT_TRUE(f.firstBehind);
                passes.push_back(ballAt(clip, *f.firstBehind)->x);
                // It pitches where it comes down to its shadow, before the striker.
                double lowest = 1e9, where = 0;
                // Looks for the frame on which the ball is nearest to its shadow before it first
                // touches the zone behind. Only a strictly smaller height replaces the last one,
                // so of several equal frames the earliest gives the pitching place.
                for (int n = 2; n < *f.firstBehind; ++n) {
                    if (const auto ball = ballAt(clip, n); ball && ball->height < lowest) {
                        lowest = ball->height;
                        where = ball->y;
                    }
                }
                // The bounce must come within 6 units of the shadow. A flight in which no ball was
                // found leaves 1e9 here and fails.
                EXPECT_LT(lowest, 6.0);
                pitches.push_back(where);
            }
            // The pairs below index up to 2, so the count is asserted first.
            ASSERT_EQ(passes.size(), 3u);
            for (std::size_t i = 0; i < 3; ++i) {
                for (std::size_t j = i + 1; j < 3; ++j) {
                    EXPECT_GT(std::abs(passes[i] - passes[j]), 4) << side << rank;
                    EXPECT_GT(std::abs(pitches[i] - pitches[j]), 4) << side << rank;
                }
            }
        }
    }
}

TEST_F(MatchScreen, TheZonesLieEitherSideOfTheStrikerInFrontOfTheBowler) {
    const auto front = stage::stageBounds(at("rect_mc"));
    const auto behind = stage::stageBounds(at("rect1_mc"));
    ASSERT_TRUE(front && behind);
    const double feet = at("batsman_mc").y();
    // The ball comes down the screen: in front of the striker is above his feet.
    EXPECT_LT(front->bottom(), feet);
    EXPECT_GT(front->y, at("bowler_mc").y());
    EXPECT_GT(behind->y, feet);
    EXPECT_LE(behind->bottom(), core::art::kGroundArea.bottom());
    for (const char* striker : {"batsmanLeg_mc", "batsmanLeave_mc"}) {
        // The three figures of the striker share one spot exactly, so showing one in place of
        // another does not make him jump, and a measure taken from batsman_mc holds for all of
        // them.
        EXPECT_EQ(at(striker).x(), at("batsman_mc").x()) << striker;
        EXPECT_EQ(at(striker).y(), feet) << striker;
    }
}

struct ExtrasCase {
    const char* name;
    bool wide;
};

void PrintTo(const ExtrasCase& c, std::ostream* os) { *os << c.name; }

class ExtrasFlight : public MatchScreen, public ::testing::WithParamInterface<ExtrasCase> {};

TEST_P(ExtrasFlight, FliesFromFrameTwoOnAndThenStaysEmpty) {
    stage::Clip& clip = clipAt(GetParam().name);
    const Flight f = fly(clip, at("rect_mc"), at("rect1_mc"));
    EXPECT_FALSE(f.bounds[0]);
    ASSERT_TRUE(f.lastDrawn);
    EXPECT_GE(clip.frameCount(), *f.lastDrawn + 6 * kFramesPerSecond);
    const double feet = at("batsman_mc").y();
    bool passed = false;
    // Wides are held to staying out of both zones, no-balls to their height. Frames on which the
    // ball or its shadow is not drawn are passed over, so the check after the loop is what proves
    // that a ball came through at all.
    for (int n = 2; n <= *f.lastDrawn; ++n) {
        const auto ball = ballAt(clip, n);
        if (!ball) continue;
        if (GetParam().wide) {
            // Well wide: nowhere near the strip the striker can reach.
            EXPECT_FALSE(f.front[static_cast<std::size_t>(n - 1)] || f.behind[static_cast<std::size_t>(n - 1)])
                << "frame " << n;
        } else if (ball->y + ball->height <= feet) {
            EXPECT_GT(ball->height, 50) << "a full toss at the chest, frame " << n;
        }
        // Set once the point under the ball is below the striker's feet, and it stays set. With
        // feet at 500, a ball at 430 and 80 above its shadow is at 510 on the ground and has
        // passed him; from there on a no-ball's height is no longer checked.
        passed = passed || ball->y + ball->height > feet;
    }
    EXPECT_TRUE(passed) << "the ball goes past the striker";
}

INSTANTIATE_TEST_SUITE_P(All, ExtrasFlight,
                         ::testing::Values(ExtrasCase{"wideBallOff_mc", true}, ExtrasCase{"wideBallLeg_mc", true},
                                           ExtrasCase{"noballBallOff_mc", false},
                                           ExtrasCase{"noballBallLeg_mc", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShotCase {
    const char* name;
    bool offSide;
    bool six;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class ShotFlight : public MatchScreen, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotFlight, LeavesTheBatForItsSideOfTheFieldClearOfTheZones) {
    stage::Clip& clip = clipAt(GetParam().name);
    const Flight f = fly(clip, at("rect_mc"), at("rect1_mc"));
    EXPECT_FALSE(f.bounds[0]);
    ASSERT_TRUE(f.bounds[1]) << "it leaves the bat at once";
    // Index i is frame i + 1. The whole clip is covered, its empty tail included, so a shot can
    // neither open the hit window nor be judged as a delivery.
    for (std::size_t i = 0; i < f.front.size(); ++i) {
        EXPECT_FALSE(f.front[i] || f.behind[i]) << "frame " << i + 1;
    }
    ASSERT_TRUE(f.lastDrawn);
    EXPECT_GE(clip.frameCount(), *f.lastDrawn + 6 * kFramesPerSecond);

    const auto first = ballAt(clip, 2);
    const auto last = ballAt(clip, *f.lastDrawn);
    ASSERT_TRUE(first && last);
    const double striker = at("batsman_mc").x();
    // For a striker at x 240 the shot must start between 180 and 300 and end below 120 on the off
    // side or above 360 on the leg side.
    EXPECT_LT(std::abs(first->x - striker), 60) << "from the bat";
    if (GetParam().offSide) {
        EXPECT_LT(last->x, striker - 120);
    } else {
        EXPECT_GT(last->x, striker + 120);
    }
    // The highest point on the screen is the smallest y, so the search starts from a huge value
    // and takes minimums.
    double highest = 1e9;
    for (int n = 2; n <= *f.lastDrawn; ++n) highest = std::min(highest, ballAt(clip, n)->y);
    // The ground's far edge meets the stands at the boundary boards.
    constexpr double kBoundary = 240;
    if (GetParam().six) {
        EXPECT_LT(highest, kBoundary) << "over the boundary";
    } else {
        EXPECT_GT(highest, kBoundary) << "along the ground inside the field";
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShotFlight,
                         ::testing::Values(ShotCase{"H1shotforward", true, false},
                                           ShotCase{"L1shotforward_mc", false, false},
                                           ShotCase{"H1shotforwardSix_mc", true, true},
                                           ShotCase{"L1shotforwardSix_mc", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- once a flight is over --------------------------------------------------------------------------

std::vector<std::string> everyFlightClip() {
    // All 32 clips that fly a ball: 24 deliveries, 4 extras and 4 shots.
    std::vector<std::string> out;
    for (const BallClip& b : ballClips()) out.push_back(b.name);
    out.insert(out.end(), kExtrasClips.begin(), kExtrasClips.end());
    out.insert(out.end(), kShotClips.begin(), kShotClips.end());
    return out;
}

class FlightOver : public MatchScreen, public ::testing::WithParamInterface<std::string> {};

TEST_P(FlightOver, PlayedFromFrameTwoItDrawsOneFlightAndThenNothingAgain) {
    // Nothing rewinds the extras and shot clips, nor the ball clips after the last ball of a
    // match: a clip that wrapped round would send a phantom ball down the pitch.
    stage::Clip& clip = clipAt(GetParam());
    clip.gotoAndPlay(2);
    bool drawn = false, over = false;
    // Three times the clip's length, so a clip that failed to stop at its end would wrap and come
    // to its flight again within the loop.
    const int frames = 3 * clip.frameCount();
    for (int i = 0; i < frames; ++i) {
        // What is drawn is looked at before the clip moves, so frame 2 itself counts. Empty frames
        // before the ball appears do not end the flight: over is set only on the first empty frame
        // after a drawn one, and anything drawn later is the phantom ball.
        const bool draws = stage::stageBounds(clip).has_value();
        if (draws && over) {
            ADD_FAILURE() << "draws again on frame " << clip.currentFrame() << " after " << i << " frames";
            break;
        }
        drawn = drawn || draws;
        over = over || (drawn && !draws);
        // A clip that has stopped is not pushed on; the remaining rounds look at the same held
        // frame.
        if (clip.playing()) clip.advance();
    }
    EXPECT_TRUE(over) << "the flight never ends";
    // Held on a frame that draws nothing, it stays so for any number of further frames.
    EXPECT_FALSE(clip.playing());
    EXPECT_EQ(clip.currentFrame(), clip.frameCount());
    EXPECT_FALSE(stage::stageBounds(clip).has_value());
    // Played again, it flies again.
    clip.gotoAndPlay(2);
    EXPECT_TRUE(clip.playing());
    // Moves on to the first frame that draws, with the clip's length as a bound so that a clip
    // that stays empty fails the next check instead of looping for ever.
    for (int i = 0; i < clip.frameCount() && !stage::stageBounds(clip); ++i) clip.advance();
    EXPECT_TRUE(stage::stageBounds(clip).has_value());
}

INSTANTIATE_TEST_SUITE_P(All, FlightOver, ::testing::ValuesIn(everyFlightClip()),
                         [](const auto& info) { return info.param; });

// --- the layout ---------------------------------------------------------------------------------

bool inside(const stage::Rect& inner, const stage::Rect& outer) {
    // Shared edges count as inside, so an element may lie flush with its area.
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

TEST_F(MatchScreen, ShotButtonsSitOnTheDeckByTheirSideUnderTheirHint) {
    const double middle = core::art::kDeckArea.x + core::art::kDeckArea.w / 2;
    for (const auto& name : kShotButtons) {
        SCOPED_TRACE(name);
        const auto box = stage::stageBounds(at(name));
        ASSERT_TRUE(box);
        EXPECT_TRUE(inside(*box, core::art::kDeckArea));
        const bool left = name.find("Left") != std::string::npos;
        // A button may touch the middle line but not cross it, so the two sides' buttons cannot
        // overlap.
        EXPECT_TRUE(left ? box->right() <= middle : box->x >= middle);
        const auto hint = stage::stageBounds(at(left ? "notesHittingLeft_mc" : "notesHittingRight_mc"));
        ASSERT_TRUE(hint);
        EXPECT_LE(hint->bottom(), box->y);
        // Two spans overlap when each starts before the other ends. The hint need not be as wide
        // as the button or centred on it.
        EXPECT_TRUE(hint->x < box->right() && box->x < hint->right()) << "over its own column";
    }
}

// A shot button's face: its caption and the colour its face shades down to.
struct ButtonFace {
    std::string caption;
    std::optional<stage::Rgb> colour;
};

// Looks only at the button's direct children. If several texts or gradients are found the last one
// wins; with none the caption stays empty and the colour unset, which the comparison with the
// expected face then fails.
ButtonFace faceOf(const stage::Node& button) {
    ButtonFace face;
    for (const auto& child : button.children()) {
        if (child->kind() == NodeKind::Text) face.caption = static_cast<const stage::Text&>(*child).text();
        if (child->kind() != NodeKind::Shape) continue;
        for (const stage::Primitive& p : static_cast<const stage::Shape&>(*child).items()) {
            if (p.fill && p.fill->gradient && !p.fill->gradient->stops.empty()) {
                face.colour = p.fill->gradient->stops.back().colour;
            }
        }
    }
    return face;
}

TEST_F(MatchScreen, EachShotButtonSaysAndShowsTheShotItsNamePlays) {
    // The ball cycle plays a shot by the button's name: green defends, orange plays a controlled
    // shot, red a risky one; Left to the off side, Right to the leg side. Each button must say
    // so, in its kind's colour, in its kind's row (top to bottom) on its side's half of the deck.
    using namespace core::art::colour;
    struct Shot {
        const char* name;
        bool offSide;
        const char* caption;
        stage::Rgb colour;
        int row;
    };
    const Shot shots[] = {
        {"greenLeft_btn", true, "Defend", kButtonGreen, 0},   {"orangeLeft_btn", true, "Drive", kButtonOrange, 1},
        {"redLeft_btn", true, "Loft", kButtonRed, 2},         {"greenRight_btn", false, "Defend", kButtonGreen, 0},
        {"orangeRight_btn", false, "Flick", kButtonOrange, 1}, {"redRight_btn", false, "Pull", kButtonRed, 2},
    };
    const double middle = core::art::kDeckArea.x + core::art::kDeckArea.w / 2;
    // -1 marks a row that has no button yet. The first button of a row sets its top and the other
    // side's must match it exactly: greenLeft_btn sets row 0 and greenRight_btn is compared with
    // it.
    std::vector<double> rowTop(3, -1);
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        const stage::Node& button = at(shot.name);
        const ButtonFace face = faceOf(button);
        EXPECT_EQ(face.caption, shot.caption);
        EXPECT_EQ(face.colour, std::optional<stage::Rgb>{shot.colour});
        const auto box = stage::stageBounds(button);
        ASSERT_TRUE(box);
        EXPECT_TRUE(shot.offSide ? box->right() <= middle : box->x >= middle);
        // Both sides' buttons of a kind share a row.
        double& top = rowTop[static_cast<std::size_t>(shot.row)];
        if (top < 0) top = box->y;
        EXPECT_EQ(box->y, top);
    }
    EXPECT_LT(rowTop[0], rowTop[1]);
    EXPECT_LT(rowTop[1], rowTop[2]);
}

TEST_F(MatchScreen, ThePanelsCardLiesUnderEveryLightSoItGoesWithThem) {
    const auto card = stage::stageBounds(at("batsmanText_mc"));
    ASSERT_TRUE(card);
    // A copy, because the names added below must not end up in the shared list of lights.
    std::vector<std::string> onCard = levelLights();
    for (const char* p : {"pitchGreen_mc", "pitchAmber_mc", "pitchRed_mc", "rating_txt", "confidence_txt", "form_txt",
                          "bowlerText_mc", "pitch_txt", "fielding_txt", "fieldDefensive_mc", "fieldOrthodox_mc",
                          "fieldAttacking_mc", "PressToPlay_txt"}) {
        onCard.push_back(p);
    }
    for (const auto& name : onCard) {
        SCOPED_TRACE(name);
        const auto box = stage::stageBounds(at(name));
        ASSERT_TRUE(box);
        EXPECT_TRUE(inside(*box, *card));
        // The order matters as much as the place: an element inside the card but earlier among the
        // children would be covered by it.
        EXPECT_LT(paintIndex("batsmanText_mc"), paintIndex(name)) << "painted over the card";
    }
    EXPECT_TRUE(inside(*stage::stageBounds(at("scoreBox_mc.overScore_mc")), core::art::kScoreBoxArea));
}

}  // namespace
