// The animated figures as the ball cycle drives them: how many frames each has, where each stops
// when played, which kit parts each frame shows (the parts the kit painting tints must be the
// ones in view), and that every drawing draws.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "figure_names.h"
#include "figures/figures.h"
#include "stage/node.h"

namespace {

using Maker = std::function<std::shared_ptr<stage::Clip>()>;
using Names = std::set<std::string>;

struct Figure {
    const char* name;
    Maker make;
};

const Figure kOffSide{"newbatsman_MC_55", [] { return figures::newbatsman_MC_55(); }};
const Figure kLegSide{"newbatsmanLEG_MC_116", [] { return figures::newbatsmanLEG_MC_116(); }};
const Figure kLeave{"newbatsmanLEAVE_MC_167", [] { return figures::newbatsmanLEAVE_MC_167(); }};
const Figure kBowler{"bowler_mc_209", [] { return figures::bowler_mc_209(); }};
const Figure kNonStriker{"bgd_52", [] { return figures::bgd_52(); }};
const Figure kStart{"start_btn_247", [] { return figures::start_btn_247(); }};

using figurestest::isKitName;

// The kit parts that the clip's current frame shows.
Names kitPartsShown(const stage::Clip& clip) {
    Names shown;
    for (const auto& child : clip.children()) {
        if (isKitName(child->name()) && clip.showsChild(*child)) shown.insert(child->name());
    }
    return shown;
}

// The five batsman parts with an ending: pose("3") is helmet3 .. pads3; pose("") the stance.
Names batsmanParts(const std::string& ending) {
    Names n;
    for (const char* kind : {"helmet", "shirt", "stripe", "legs", "pads"}) n.insert(kind + ending);
    return n;
}

// The bowler's painted parts of pose p: skin and shirt, and the stripe from the fourth pose.
Names bowlerParts(int p) {
    Names n{"skin" + std::to_string(p), "shirt" + std::to_string(p)};
    if (p >= 4) n.insert("stripe" + std::to_string(p));
    return n;
}

Names unite(std::vector<Names> all) {
    Names out;
    for (const Names& n : all) out.insert(n.begin(), n.end());
    return out;
}

// Cases print as their figure's class rather than as bytes.
template <class Case>
    requires requires(const Case& c) { c.figure.name; }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.figure.name;
}

// Test names: the figure's class, and a frame where the case has one.
template <class Case>
std::string figureName(const testing::TestParamInfo<Case>& info) {
    return info.param.figure.name;
}

// Plays from `from` until the clip stops itself (or gives up after two laps of its frames).
int playUntilStopped(stage::Clip& clip, int from) {
    clip.gotoAndPlay(from);
    for (int i = 0; clip.playing() && i < 2 * clip.frameCount(); ++i) clip.advance();
    return clip.playing() ? -1 : clip.currentFrame();
}

// --- frames and stops -------------------------------------------------------------------------

struct FrameCountCase {
    Figure figure;
    int frames;
};

class FrameCount : public testing::TestWithParam<FrameCountCase> {};

TEST_P(FrameCount, HasTheFramesTheBallCycleSendsItTo) {
    const auto clip = GetParam().figure.make();
    EXPECT_TRUE(clip->hasFrameArt());
    EXPECT_EQ(clip->frameCount(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Figures, FrameCount,
                         testing::Values(FrameCountCase{kOffSide, 62}, FrameCountCase{kLegSide, 70},
                                         FrameCountCase{kLeave, 60}, FrameCountCase{kBowler, 43},
                                         FrameCountCase{kNonStriker, 1}, FrameCountCase{kStart, 1}),
                         figureName<FrameCountCase>);

struct StopCase {
    Figure figure;
    int playFrom;
    int stopsAt;
};

class Stops : public testing::TestWithParam<StopCase> {};

TEST_P(Stops, PlayedFromAFrameItHaltsByItself) {
    const auto clip = GetParam().figure.make();
    EXPECT_EQ(playUntilStopped(*clip, GetParam().playFrom), GetParam().stopsAt);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, Stops,
    testing::Values(
        // The stance stretch of the strikers never runs on into a stroke.
        StopCase{kOffSide, 1, 50}, StopCase{kLegSide, 1, 50}, StopCase{kLeave, 1, 50},
        StopCase{kOffSide, 51, 62}, StopCase{kLegSide, 51, 70}, StopCase{kLeave, 51, 60},
        // The bowler holds at rest on frame 1 and at the end of his delivery.
        StopCase{kBowler, 1, 1}, StopCase{kBowler, 2, 43}, StopCase{kBowler, 20, 43}),
    [](const testing::TestParamInfo<StopCase>& info) {
        return std::string(info.param.figure.name) + "_from" + std::to_string(info.param.playFrom);
    });

TEST(Stops, TheStillFiguresHaveNoStopOfTheirOwn) {
    for (const Figure& f : {kNonStriker, kStart}) {
        const auto clip = f.make();
        for (const stage::Frame& frame : clip->frames()) EXPECT_FALSE(frame.stop) << f.name;
    }
}

// --- which kit parts each frame shows ---------------------------------------------------------

struct ShownCase {
    Figure figure;
    std::vector<int> frames;
    Names shown;
};

class KitInView : public testing::TestWithParam<ShownCase> {};

TEST_P(KitInView, EachFrameShowsExactlyThePartsItsPoseIsPaintedWith) {
    const auto clip = GetParam().figure.make();
    for (const int f : GetParam().frames) {
        clip->gotoAndStop(f);
        EXPECT_EQ(kitPartsShown(*clip), GetParam().shown) << GetParam().figure.name << " frame " << f;
    }
}

std::vector<ShownCase> shownCases() {
    std::vector<ShownCase> cases{
        {kOffSide, {1, 2, 25, 49, 50}, batsmanParts("")},
        {kLeave, {1, 2, 25, 49, 50}, batsmanParts("")},
        {kLegSide, {1, 2, 25, 49, 50}, {}},  // the other two strikers draw the waiting batsman
        {kBowler, {1}, {}},                  // at rest, before any run has painted him
        {kNonStriker, {1}, {"helmet1OtherBatsman", "shirt1OtherBatsman"}},
        {kStart, {1}, unite({batsmanParts("1"), batsmanParts("1Field")})},
    };
    for (int k = 1; k <= 12; ++k) cases.push_back({kOffSide, {50 + k}, batsmanParts(std::to_string(k))});
    for (int k = 1; k <= 10; ++k) {
        cases.push_back({kLeave, {50 + k}, batsmanParts(std::to_string(k))});
        // Pose k is painted on frame 49 + 2k and must still be in view on the frame after.
        cases.push_back({kLegSide, {49 + 2 * k, 50 + 2 * k}, batsmanParts(std::to_string(k))});
    }
    // Pose p is painted on frame 18 + 2p and held through the next frame; 43 holds pose 12.
    for (int p = 1; p <= 12; ++p) {
        std::vector<int> frames{18 + 2 * p, 19 + 2 * p};
        if (p == 12) frames.pop_back();
        cases.push_back({kBowler, frames, bowlerParts(p)});
    }
    cases.push_back({kBowler, {43}, bowlerParts(12)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Figures, KitInView, testing::ValuesIn(shownCases()),
                         [](const testing::TestParamInfo<ShownCase>& info) {
                             return std::string(info.param.figure.name) + "_frame" +
                                    std::to_string(info.param.frames.front());
                         });

TEST(KitInView, TheBowlersRunUpShowsOnlyPosesWithoutAStripe) {
    // The lead-in reuses the first poses, so nothing painted later shows before frame 20.
    const auto clip = figures::bowler_mc_209();
    for (int f = 2; f <= 19; ++f) {
        clip->gotoAndStop(f);
        const Names shown = kitPartsShown(*clip);
        EXPECT_TRUE(shown == bowlerParts(1) || shown == bowlerParts(2) || shown == bowlerParts(3))
            << "frame " << f;
    }
}

// --- the parts themselves ----------------------------------------------------------------------

struct PartsCase {
    Figure figure;
    Names kitParts;  // every part the kit painting may address
};

class Parts : public testing::TestWithParam<PartsCase> {};

TEST_P(Parts, EveryKitPartIsOneShapeOfItsOwn) {
    const auto clip = GetParam().figure.make();
    std::map<std::string, int> count;
    for (const auto& child : clip->children()) {
        if (!isKitName(child->name())) continue;
        ++count[child->name()];
        EXPECT_EQ(child->kind(), stage::NodeKind::Shape) << child->name();
        EXPECT_TRUE(child->children().empty()) << child->name();
    }
    Names found;
    for (const auto& [name, n] : count) {
        EXPECT_EQ(n, 1) << name;
        found.insert(name);
    }
    EXPECT_EQ(found, GetParam().kitParts);
}

TEST_P(Parts, FramesOnlyPlaceNamedPartsThatExist) {
    // A frame shows its parts by name, so an unnamed or repeated name would vanish or double.
    const auto clip = GetParam().figure.make();
    Names names;
    for (const auto& child : clip->children()) {
        EXPECT_FALSE(child->name().empty());
        EXPECT_TRUE(names.insert(child->name()).second) << "two parts named " << child->name();
    }
    for (std::size_t i = 0; i < clip->frames().size(); ++i) {
        for (const stage::Placement& p : clip->frames()[i].parts) {
            EXPECT_TRUE(names.count(p.part)) << "frame " << i + 1 << " places " << p.part;
        }
    }
}

std::vector<PartsCase> partsCases() {
    Names off = batsmanParts(""), leave = batsmanParts(""), leg, bowler;
    for (int k = 1; k <= 12; ++k) off.merge(batsmanParts(std::to_string(k)));
    for (int k = 1; k <= 10; ++k) {
        leave.merge(batsmanParts(std::to_string(k)));
        leg.merge(batsmanParts(std::to_string(k)));
    }
    for (int p = 1; p <= 12; ++p) bowler.merge(bowlerParts(p));
    return {{kOffSide, off},
            {kLegSide, leg},
            {kLeave, leave},
            {kBowler, bowler},
            {kNonStriker, {"helmet1OtherBatsman", "shirt1OtherBatsman"}},
            {kStart, unite({batsmanParts("1"), batsmanParts("1Field")})}};
}

INSTANTIATE_TEST_SUITE_P(Figures, Parts, testing::ValuesIn(partsCases()), figureName<PartsCase>);

// --- drawing -------------------------------------------------------------------------------------

struct DrawnCase {
    Figure figure;
    int firstDrawn;  // frames before it draw nothing
};

class Drawn : public testing::TestWithParam<DrawnCase> {};

TEST_P(Drawn, EveryFrameFromTheFirstDrawnHasBounds) {
    const auto clip = GetParam().figure.make();
    for (int f = 1; f <= clip->frameCount(); ++f) {
        clip->gotoAndStop(f);
        EXPECT_EQ(stage::stageBounds(*clip).has_value(), f >= GetParam().firstDrawn)
            << GetParam().figure.name << " frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, Drawn,
                         testing::Values(DrawnCase{kOffSide, 1}, DrawnCase{kLegSide, 51},
                                         DrawnCase{kLeave, 1}, DrawnCase{kBowler, 1},
                                         DrawnCase{kNonStriker, 1}, DrawnCase{kStart, 1}),
                         figureName<DrawnCase>);

TEST(Drawn, TheStrikersStandOnTheirOriginAndTheStrokesFitAPhone) {
    // The screen places each figure by the point between its feet.
    for (const Figure& f : {kOffSide, kLegSide, kLeave}) {
        const auto clip = f.make();
        for (int frame = 1; frame <= clip->frameCount(); ++frame) {
            clip->gotoAndStop(frame);
            const auto box = stage::stageBounds(*clip);
            if (!box) continue;
            EXPECT_LT(box->x, 0) << f.name << " frame " << frame;
            EXPECT_GT(box->right(), 0) << f.name << " frame " << frame;
            EXPECT_NEAR(box->bottom(), 0, 8) << f.name << " frame " << frame;
            EXPECT_LT(box->w, 170) << f.name << " frame " << frame;
            EXPECT_LT(box->h, 230) << f.name << " frame " << frame;
        }
    }
}

// --- input -------------------------------------------------------------------------------------

TEST(Input, TheStartBadgeTakesThePressAndTheOtherFiguresLetTapsThrough) {
    for (const Figure& f : {kOffSide, kLegSide, kLeave, kBowler, kNonStriker, kStart}) {
        auto root = stage::clip("root");
        auto& figure = root->add(f.make());
        figure.setPosition(240, 400);
        figure.gotoAndStop(figure.frameCount() >= 51 ? 51 : 1);
        const auto box = stage::stageBounds(figure);
        ASSERT_TRUE(box) << f.name;
        const stage::Point centre{box->x + box->w / 2, box->y + box->h / 2};
        stage::Node* hit = stage::hitTest(*root, centre);
        if (std::string_view(f.name) == kStart.name) {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->parent(), &figure);
        } else {
            EXPECT_EQ(hit, nullptr) << f.name;
        }
    }
}

}  // namespace
