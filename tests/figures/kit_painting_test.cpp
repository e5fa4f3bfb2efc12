// The figures dressing themselves: which frames paint which parts in whose colours, what the
// other frames leave alone, and that only the sides read at the painting frames are worn.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "figure_names.h"
#include "figures/figures.h"
#include "figures/kit_colours.h"
#include "stage/node.h"
#include "stage/stage.h"

namespace {

using figures::Kit;
using figures::Teams;
using stage::Rgb;
using Tint = std::optional<Rgb>;

// A tint no kit uses: what a part shows until a frame paints it.
constexpr Rgb kUnpainted = 0x123456;

// The two sides a test plays, read by the figures through `teams()` each time they paint.
struct Sides {
    // The default of -1 is not a team, so a side that a test leaves unset paints nothing.
    int batting = -1;
    int bowling = -1;
    // The callbacks hold this object's address and read the fields when called, which is what lets
    // a test change sides after the figure is made. The object must therefore outlive the figure's
    // last painting and must stay where it is.
    Teams teams() {
        return {[this] { return batting; }, [this] { return bowling; }};
    }
};

// Used for test names and failure messages, so it also has to answer for the -1 that stands for no
// team worn.
const char* keyOf(int team) {
    return team >= 0 && team < 10 ? figures::kKitColours[static_cast<std::size_t>(team)].key.data()
                                  : "none";
}

// --- what a frame paints ------------------------------------------------------------------------

enum class Source { Helmet, Shirt, Stripe, Legs, Pads, BowlerSkin };
// A part is paired with the place its colour comes from, not with a colour, so one painting serves
// all ten teams.
struct Paint {
    std::string part;
    Source source;
};
using Painting = std::vector<Paint>;

// The ending is added to each kind: "3" gives helmet3 to pads3, and an empty ending gives the
// plain names of the stance.
Painting batsman(const std::string& ending) {
    return {{"helmet" + ending, Source::Helmet},
            {"shirt" + ending, Source::Shirt},
            {"stripe" + ending, Source::Stripe},
            {"legs" + ending, Source::Legs},
            {"pads" + ending, Source::Pads}};
}

Painting bowler(int pose) {
    const std::string n = std::to_string(pose);
    Painting p{{"skin" + n, Source::BowlerSkin}, {"shirt" + n, Source::Shirt}};
    // Poses 1 to 3 have no stripe part: bowler(3) is skin3 and shirt3, and bowler(4) adds stripe4.
    if (pose >= 4) p.push_back({"stripe" + n, Source::Stripe});
    return p;
}

// The team must be 0 to 9, since both tables are indexed unchecked. The model calls this only for
// a team that is worn.
Tint colourOf(Source source, int team) {
    const Kit& kit = figures::kKitColours[static_cast<std::size_t>(team)].kit;
    switch (source) {
        case Source::Helmet:
            return kit.helmet;
        case Source::Shirt:
            return kit.shirt;
        case Source::Stripe:
            return kit.stripe;
        case Source::Legs:
            return kit.legs;
        case Source::Pads:
            return kit.pads;
        case Source::BowlerSkin:
            // This may be empty, and then the part is expected to have its tint cleared, which
            // differs from being left alone.
            return figures::kBowlerSkin[static_cast<std::size_t>(team)];
    }
    // Each source returns above. There is no default case, so a compiler can still warn when a new
    // source is not handled.
    return std::nullopt;
}

// --- the four animated figures ------------------------------------------------------------------

using Maker = std::function<std::shared_ptr<stage::Clip>(const Teams&)>;

// One stretch of playing: the figure is sent to the first frame and is expected to halt by itself
// on the second.
struct Play {
    int from;
    int stopsAt;
};

struct Animated {
    const char* name;
    Maker make;
    bool readsBowling;       // the bowler dresses in the bowling side, the strikers in the batting
    // The order matters: the runs are played one after another on the same clip, and the last one
    // is taken to be the stroke.
    std::vector<Play> runs;  // as the ball cycle plays it
    int strokeStart;         // the frame that takes the side's colours for a whole stroke
    // Keyed by frame number. A frame with no entry must leave each tint as the frames before it
    // left it.
    std::map<int, Painting> paints;  // the painting frames
};

// The test library finds this by the type's namespace. Without it a failing case would be printed
// as raw bytes, since the struct has no stream operator.
void PrintTo(const Animated& a, std::ostream* os) {
    *os << a.name;
}

Animated offSide() {
    Animated a{"newbatsman_MC_55",
               [](const Teams& t) { return figures::newbatsman_MC_55(t); },
               false,
               {{1, 50}, {51, 62}},
               51,
               {}};
    // The stance is painted once, on frame 1, and must keep its colours up to the stop on frame
    // 50.
    a.paints[1] = batsman("");
    // One pose per frame: frame 51 paints helmet1 to pads1 and frame 62 paints helmet12 to pads12.
    for (int k = 1; k <= 12; ++k) a.paints[50 + k] = batsman(std::to_string(k));
    return a;
}

Animated legSide() {
    Animated a{"newbatsmanLEG_MC_116",
               [](const Teams& t) { return figures::newbatsmanLEG_MC_116(t); },
               false,
               {{1, 50}, {51, 70}},
               51,
               {}};
    // Each pose lasts two frames and is painted on the first: pose 1 on 51, pose 2 on 53, pose 10
    // on 69. There is no entry for frame 1, because this figure shows no kit parts during the
    // stance.
    for (int k = 1; k <= 10; ++k) a.paints[49 + 2 * k] = batsman(std::to_string(k));
    return a;
}

Animated leave() {
    Animated a{"newbatsmanLEAVE_MC_167",
               [](const Teams& t) { return figures::newbatsmanLEAVE_MC_167(t); },
               false,
               {{1, 50}, {51, 60}},
               51,
               {}};
    a.paints[1] = batsman("");
    // Ten poses, one per frame, from 51 to the stop on 60.
    for (int k = 1; k <= 10; ++k) a.paints[50 + k] = batsman(std::to_string(k));
    return a;
}

Animated bowlerFigure() {
    Animated a{"bowler_mc_209",
               [](const Teams& t) { return figures::bowler_mc_209(t); },
               true,
               {{1, 1}, {2, 43}},
               20,
               {}};
    // Pose 1 is painted on frame 20, pose 2 on 22 and pose 12 on 42. The final frame, 43, has no
    // entry and keeps what 42 painted.
    for (int p = 1; p <= 12; ++p) a.paints[18 + 2 * p] = bowler(p);
    // The run-up's first frame dresses the two poses it strides on, before frame 20 has.
    Painting runUp = bowler(1);
    for (const Paint& p : bowler(2)) runUp.push_back(p);
    // Frame 2 thus paints skin1, shirt1, skin2 and shirt2, and frames 20 and 22 paint the same
    // parts again.
    a.paints[2] = runUp;
    return a;
}

const std::vector<Animated>& animated() {
    // Built on the first call and shared by the suites that draw their cases from it.
    static const std::vector<Animated> all{offSide(), legSide(), leave(), bowlerFigure()};
    return all;
}

// Every kit part of the figure tinted `kUnpainted`, so that a part a frame must leave alone
// shows whether it was touched.
void markUnpainted(stage::Clip& clip) {
    // Call this after the figure is made and before any painting that is to be checked, because it
    // overwrites whatever tints the kit parts have. Parts outside the kit are left untinted, as
    // the model expects of them.
    for (const auto& child : clip.children()) {
        if (figurestest::isKitName(child->name())) child->setTint(kUnpainted);
    }
}

// What each kit part should show, frame after frame, and the check of every part against it.
class Model {
  public:
    // The model starts out empty and takes an unlisted part to be marked, so the clip must have
    // been through markUnpainted first.
    explicit Model(const stage::Clip& clip) : clip_(clip) {}

    // Entries are overwritten but never removed, so a colour painted in one run is still expected
    // in the runs that follow.
    void paint(const Painting& p, int team) {
        for (const Paint& one : p) expected_[one.part] = colourOf(one.source, team);
    }
    // Kit parts as the model says; every other part of the figure never tinted.
    void check(const std::string& where) const {
        for (const auto& child : clip_.children()) {
            if (!figurestest::isKitName(child->name())) {
                EXPECT_EQ(child->tint(), std::nullopt) << where << ": " << child->name();
                continue;
            }
            const auto it = expected_.find(child->name());
            // A missing entry and an empty tint mean different things: the first is a part no
            // frame has painted, which must still show the marker; the second was painted for a
            // team without a skin colour and must show no tint.
            const Tint want = it == expected_.end() ? Tint{kUnpainted} : it->second;
            EXPECT_EQ(child->tint(), want) << where << ": " << child->name();
        }
    }

  private:
    // Held by reference, so the clip must outlive the model.
    const stage::Clip& clip_;
    std::map<std::string, Tint> expected_;
};

// Plays `run` frame by frame, checking every part after every frame. The model paints in
// `wornTeam`; `afterStrokeStart` runs once the frame that takes the colours has been shown.
void playChecked(const Animated& a, stage::Clip& clip, Model& model, const Play& run, int wornTeam,
                 const std::function<void()>& afterStrokeStart = {}) {
    // To be run once for each frame shown. The model is painted before the check, since the figure
    // has already painted by then, and the hook runs last so that a change of side cannot affect
    // the frame being checked.
    const auto entered = [&] {
        const int f = clip.currentFrame();
        // A worn team of -1 leaves the model as it was, so each part must keep its earlier tint.
        // It also keeps a negative index away from the colour tables.
        if (const auto it = a.paints.find(f); it != a.paints.end() && wornTeam >= 0) {
            model.paint(it->second, wornTeam);
        }
        model.check(std::string(a.name) + " as " + keyOf(wornTeam) + ", frame " +
                    std::to_string(f));
        if (f == a.strokeStart && afterStrokeStart) afterStrokeStart();
    };
    clip.gotoAndPlay(run.from);
    // The starting frame is shown by the jump itself, before any advance, so it needs its own
    // check; several starting frames, such as 1 and 51, are painting frames.
    entered();
    // The guard allows two laps, so a clip that never stops fails the expectation below instead of
    // hanging the test. The bowler sent to frame 1 has already stopped, and the loop does not run
    // at all.
    for (int guard = 0; clip.playing() && guard < 2 * clip.frameCount(); ++guard) {
        clip.advance();
        entered();
    }
    EXPECT_FALSE(clip.playing()) << a.name << " from " << run.from;
    EXPECT_EQ(clip.currentFrame(), run.stopsAt) << a.name << " from " << run.from;
}

// Each of the four figures is combined with each of the ten teams, making forty cases per test.
class AnimatedKit : public testing::TestWithParam<std::tuple<Animated, int>> {
  protected:
    const Animated& figure() const { return std::get<0>(GetParam()); }
    int team() const { return std::get<1>(GetParam()); }
    // Returns a reference, so a test can set the side this figure reads without knowing which one
    // it is.
    int& side() { return figure().readsBowling ? sides.bowling : sides.batting; }
    // A member of the fixture, so it outlives the clip made in the test body, whose callbacks
    // point to it.
    Sides sides;
};

// Both runs share one clip and one model, so the stroke is also checked for leaving the stance
// alone: helmet to pads, painted on frame 1, must still hold their colours while frames 51 onwards
// paint the numbered parts.
TEST_P(AnimatedKit, EachPaintingFramePaintsExactlyItsPoseInTheSidesKit) {
    side() = team();
    auto clip = figure().make(sides.teams());
    markUnpainted(*clip);
    Model model(*clip);
    for (const Play& run : figure().runs) playChecked(figure(), *clip, model, run, team());
}

TEST_P(AnimatedKit, TheOtherSideIsNeverWorn) {
    // The side this figure does not read is set; its own is not a team: nothing is painted.
    side() = 42;
    (figure().readsBowling ? sides.batting : sides.bowling) = team();
    auto clip = figure().make(sides.teams());
    markUnpainted(*clip);
    Model model(*clip);
    // With -1 the model expects the marker on each kit part throughout, so a figure that read the
    // wrong side would be caught at its first painting frame.
    for (const Play& run : figure().runs) playChecked(figure(), *clip, model, run, -1);
}

// The side changes once the stroke's first frame has been checked, yet the model goes on expecting
// the old team. For the off-side figure, frame 51 takes the kit and frames 52 to 62 must still
// paint in it.
TEST_P(AnimatedKit, AStrokeWearsTheKitTakenAtItsFirstPaintingFrame) {
    // A side read afresh at every painting frame would dress half a stroke in another kit.
    side() = team();
    auto clip = figure().make(sides.teams());
    markUnpainted(*clip);
    Model model(*clip);
    // The last run is the stroke: 51 to 62 for the off-side figure, 2 to 43 for the bowler, whose
    // colours are taken at frame 20 on the way.
    const Play stroke = figure().runs.back();
    // Wraps round within the ten teams and never gives the same team: 9 becomes 2.
    const int next = (team() + 3) % 10;
    playChecked(figure(), *clip, model, stroke, team(), [&] { side() = next; });
    // The next stroke takes the new side, and every part it paints is repainted.
    playChecked(figure(), *clip, model, stroke, next);
}

INSTANTIATE_TEST_SUITE_P(Figures, AnimatedKit,
                         testing::Combine(testing::ValuesIn(animated()), testing::Range(0, 10)),
                         [](const testing::TestParamInfo<AnimatedKit::ParamType>& info) {
                             // Figure and team key together make the name unique, as in
                             // bowler_mc_209_Ind.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    keyOf(std::get<1>(info.param));
                         });

// Takes the figure alone as its parameter, because these tests go through several teams
// themselves, most often on one and the same clip.
class AnimatedOneFigure : public testing::TestWithParam<Animated> {};

TEST_P(AnimatedOneFigure, EachMatchRepaintsInTheSidesOfThatMatch) {
    // One figure, a run of matches: the strikers' sides alternate teams whose bowlers have the
    // drawn skin and teams whose bowlers have the painted one.
    Sides sides;
    const Animated& a = GetParam();
    auto clip = a.make(sides.teams());
    markUnpainted(*clip);
    Model model(*clip);
    // Teams 2, 4, 6, 7 and 8 have a skin colour and the others have none, so for the bowler each
    // change switches between the two. Going from 2 to 0, skin1 must lose its 0x674D2A and end
    // with no tint; going on to 4, it must get the colour back.
    for (const int team : {2, 0, 4, 1, 6, 3, 7, 5, 8, 9}) {
        (a.readsBowling ? sides.bowling : sides.batting) = team;
        for (const Play& run : a.runs) playChecked(a, *clip, model, run, team);
    }
}

TEST_P(AnimatedOneFigure, ATeamOutsideTheTenPaintsNothing) {
    // One value below the range, the first one above it and one far outside.
    for (const int team : {-1, 10, 255}) {
        Sides sides{team, team};
        for (const bool withTeams : {true, false}) {
            // A figure can also be made without any sides to ask, and it must then behave as it
            // does for a side that is not a team.
            auto clip = withTeams ? GetParam().make(sides.teams()) : GetParam().make(Teams{});
            markUnpainted(*clip);
            Model model(*clip);
            for (const Play& run : GetParam().runs) playChecked(GetParam(), *clip, model, run, -1);
            // Sent straight to every frame, as well.
            for (int f = 1; f <= clip->frameCount(); ++f) clip->gotoAndStop(f);
            model.check(std::string(GetParam().name) + " sent to every frame");
        }
    }
}

// Not being a team means no painting, not a reset. The same model is used for both halves, so the
// second expects team 6's colours to stay on each part the first half painted.
TEST_P(AnimatedOneFigure, ATeamOutsideTheTenLeavesTheLastStrokesColours) {
    Sides sides;
    const Animated& a = GetParam();
    int& side = a.readsBowling ? sides.bowling : sides.batting;
    auto clip = a.make(sides.teams());
    markUnpainted(*clip);
    Model model(*clip);
    // Team 6 has a skin colour, so the bowler's skin parts also have a tint to lose.
    side = 6;
    for (const Play& run : a.runs) playChecked(a, *clip, model, run, 6);
    side = 10;
    for (const Play& run : a.runs) playChecked(a, *clip, model, run, -1);
}

INSTANTIATE_TEST_SUITE_P(Figures, AnimatedOneFigure, testing::ValuesIn(animated()),
                         [](const testing::TestParamInfo<Animated>& info) {
                             return std::string(info.param.name);
                         });

// --- the kit's own values where the teams differ most ------------------------------------------

struct SpotCase {
    // Doubles as the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    Animated figure;
    int team;
    Play playTo;  // from a frame to the frame to look at
    // An empty tint says that the part must not have been painted by the frame looked at.
    std::vector<std::pair<std::string, Tint>> parts;
};

void PrintTo(const SpotCase& c, std::ostream* os) {
    *os << c.what;
}

class Spots : public testing::TestWithParam<SpotCase> {};

// The clip is not marked here, so a part that no frame has painted shows no tint instead of the
// marker.
TEST_P(Spots, PartsShowTheirTeamsOwnValues) {
    // Both sides are the same team, so a case need not say which of the two its figure reads.
    Sides sides{GetParam().team, GetParam().team};
    auto clip = GetParam().figure.make(sides.teams());
    clip->gotoAndPlay(GetParam().playTo.from);
    while (clip->currentFrame() != GetParam().playTo.stopsAt && clip->playing()) clip->advance();
    // The loop also ends if the clip stops early, and the tints would then belong to another
    // frame.
    ASSERT_EQ(clip->currentFrame(), GetParam().playTo.stopsAt);
    for (const auto& [part, tint] : GetParam().parts) {
        ASSERT_NE(clip->child(part), nullptr) << part;
        EXPECT_EQ(clip->child(part)->tint(), tint) << part;
    }
}

// The model takes its colours from the same table as it checks against, so a wrong entry there
// would go unnoticed by it. These cases give the values as literals. The frames follow from the
// pose numbers: the leg-side figure's pose 10 is on 49 + 2*10 = 69, the bowler's pose 12 on 18 +
// 2*12 = 42. In the last case frame 24 is pose 3, and stripe4 is not due before frame 26.
INSTANTIATE_TEST_SUITE_P(
    Figures, Spots,
    testing::Values(SpotCase{"BangladeshPadsInTheHelmetsGreen",
                             offSide(),
                             8,
                             {1, 1},
                             {{"legs", 0x329428}, {"pads", 0x222926}, {"helmet", 0x222926}}},
                    SpotCase{"NetherlandsPadsInTheStripesNavy",
                             leave(),
                             9,
                             {51, 60},
                             {{"legs10", 0xD6562E}, {"pads10", 0x1F2E35}, {"stripe10", 0x1F2E35}}},
                    SpotCase{"EnglandsTwoDarks",
                             legSide(),
                             1,
                             {51, 69},
                             {{"helmet10", 0x392E3A},
                              {"stripe10", 0x342D36},
                              {"pads10", 0x342D36},
                              {"shirt10", 0xEB543A}}},
                    SpotCase{"AustraliaInBlackAndGold",
                             offSide(),
                             0,
                             {51, 62},
                             {{"helmet12", 0x111210}, {"stripe12", 0xF0CB56}}},
                    SpotCase{"IndiasBowlerSkin",
                             bowlerFigure(),
                             2,
                             {2, 42},
                             {{"skin12", 0x674D2A}, {"shirt12", 0x4493CF}, {"stripe12", 0xFF5800}}},
                    SpotCase{
                        "TheBowlersFirstPosesHaveNoStripeToPaint",
                        bowlerFigure(),
                        7,
                        {2, 24},
                        {{"skin3", 0x674D2A}, {"shirt3", 0xBE3135}, {"stripe4", std::nullopt}}}),
    [](const testing::TestParamInfo<SpotCase>& info) { return std::string(info.param.what); });

TEST(BowlerSkin, ATeamWithTheDrawnSkinClearsTheColourOfTheOneBefore) {
    // The five teams whose bowlers have no skin colour.
    for (const int neutral : {0, 1, 3, 5, 9}) {
        Sides sides{-1, 2};  // India's bowler first
        auto clip = figures::bowler_mc_209(sides.teams());
        clip->gotoAndPlay(2);
        while (clip->playing()) clip->advance();
        // Shows that there is a colour to clear; without it the check for no tint could pass on a
        // figure that was never painted.
        ASSERT_EQ(clip->child("skin7")->tint(), Tint{0x674D2A});

        sides.bowling = neutral;
        clip->gotoAndPlay(2);
        while (clip->playing()) clip->advance();
        for (int p = 1; p <= 12; ++p) {
            EXPECT_EQ(clip->child("skin" + std::to_string(p))->tint(), std::nullopt)
                << keyOf(neutral) << " pose " << p;
            // The shirt proves that the second delivery did repaint this pose, so the missing skin
            // tint comes from clearing and not from a skipped painting.
            EXPECT_EQ(clip->child("shirt" + std::to_string(p))->tint(),
                      Tint{figures::kKitColours[static_cast<std::size_t>(neutral)].kit.shirt});
        }
    }
}

// --- the non-striker and the start figure -------------------------------------------------------

class StillFigures : public testing::TestWithParam<int> {};

TEST_P(StillFigures, TheNonStrikerWearsTheBattingHelmetAndShirtAlone) {
    const int team = GetParam();
    // The bowling side is set to a different team, so a figure that read it would show the wrong
    // colours.
    Sides sides{team, (team + 1) % 10};
    auto clip = figures::bgd_52(sides.teams());
    // The tints are read only once the script owed for the frame has run, since that is what
    // paints them.
    clip->runOwedScript();
    const Kit& kit = figures::kKitColours[static_cast<std::size_t>(team)].kit;
    for (const auto& child : clip->children()) {
        const std::string& n = child->name();
        // Any other part, kit or not, must have no tint at all.
        const Tint want = n == "helmet1OtherBatsman"  ? Tint{kit.helmet}
                          : n == "shirt1OtherBatsman" ? Tint{kit.shirt}
                                                      : std::nullopt;
        EXPECT_EQ(child->tint(), want) << n;
    }
}

TEST_P(StillFigures, TheStartFiguresBatsmanBatsAndItsFielderFields) {
    const int bowling = GetParam();
    // The two sides are always different teams, five apart: bowling 7 gives batting 2.
    Sides sides{(bowling + 5) % 10, bowling};
    auto clip = figures::start_btn_247(sides.teams());
    const auto check = [&](const std::string& where) {
        // The batting side is read when the check runs, so the second call expects the new one.
        // The fielder's kit comes from the parameter and stays the same.
        const Kit& bat = figures::kKitColours[static_cast<std::size_t>(sides.batting)].kit;
        // Australia's fielder does not wear the team's own row, so its kit is given here as
        // literals.
        const Kit field = bowling == 0
                              ? Kit{0x515514, 0x515514, 0xDE271F, 0x515514, 0x515514}
                              : figures::kKitColours[static_cast<std::size_t>(bowling)].kit;
        for (const auto& [ending, kit] : {std::pair{"1", bat}, std::pair{"1Field", field}}) {
            EXPECT_EQ(clip->child(std::string("helmet") + ending)->tint(), Tint{kit.helmet})
                << where;
            EXPECT_EQ(clip->child(std::string("shirt") + ending)->tint(), Tint{kit.shirt}) << where;
            EXPECT_EQ(clip->child(std::string("stripe") + ending)->tint(), Tint{kit.stripe})
                << where;
            EXPECT_EQ(clip->child(std::string("legs") + ending)->tint(), Tint{kit.legs}) << where;
            EXPECT_EQ(clip->child(std::string("pads") + ending)->tint(), Tint{kit.pads}) << where;
        }
        for (const auto& child : clip->children()) {
            if (!figurestest::isKitName(child->name())) {
                EXPECT_EQ(child->tint(), std::nullopt) << child->name();
            }
        }
    };
    clip->runOwedScript();
    check("made");
    // Another batting side, frame 1 shown again: the fielder's kit does not follow it.
    sides.batting = bowling;
    clip->gotoAndStop(1);
    check("shown again");
}

INSTANTIATE_TEST_SUITE_P(Teams, StillFigures, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(keyOf(info.param));
                         });

// The exception for Australia concerns the fielder alone: when it bats, the start figure uses
// 0x111210, not 0x515514.
TEST(StillFigures, AustraliaBattingWearsItsOwnRowOnTheStartFigure) {
    Sides sides{0, 3};
    auto start = figures::start_btn_247(sides.teams());
    auto nonStriker = figures::bgd_52(sides.teams());
    start->runOwedScript();
    nonStriker->runOwedScript();
    EXPECT_EQ(start->child("helmet1")->tint(), Tint{0x111210});
    EXPECT_EQ(start->child("stripe1")->tint(), Tint{0xF0CB56});
    EXPECT_EQ(nonStriker->child("shirt1OtherBatsman")->tint(), Tint{0x111210});
}

// The two sides are judged separately: batting 10 with bowling 4 must leave the batsman marked and
// still dress the fielder.
TEST(StillFigures, EachSideOutsideTheTenLeavesItsOwnFigureAlone) {
    struct Case {
        int batting, bowling;
        bool batsmanPainted, fielderPainted;
    };
    for (const Case& c :
         {Case{10, 4, false, true}, Case{4, -1, true, false}, Case{-1, 10, false, false}}) {
        Sides sides{c.batting, c.bowling};
        auto start = figures::start_btn_247(sides.teams());
        auto nonStriker = figures::bgd_52(sides.teams());
        // Marking has to come before the owed scripts run; done afterwards it would cover the
        // colours they painted, and each part would look untouched.
        markUnpainted(*start);
        markUnpainted(*nonStriker);
        start->runOwedScript();
        nonStriker->runOwedScript();
        for (const char* kind : {"helmet", "shirt", "stripe", "legs", "pads"}) {
            // Differing from the marker shows only that the part was painted; which colour it got
            // is checked in the tests above.
            EXPECT_EQ(start->child(std::string(kind) + "1")->tint() != Tint{kUnpainted},
                      c.batsmanPainted)
                << kind << " batting " << c.batting;
            EXPECT_EQ(start->child(std::string(kind) + "1Field")->tint() != Tint{kUnpainted},
                      c.fielderPainted)
                << kind << " bowling " << c.bowling;
        }
        // The non-striker follows the batting side, whatever the bowling side is.
        EXPECT_EQ(nonStriker->child("helmet1OtherBatsman")->tint() != Tint{kUnpainted},
                  c.batsmanPainted);
    }
}

// --- the cards ---------------------------------------------------------------------------------

struct CardCase {
    const char* name;
    std::function<std::shared_ptr<stage::Clip>(const Teams&)> make;
};

void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.name;
}

const CardCase kCards[] = {
    {"outscorecard_353", [](const Teams& t) { return figures::outscorecard_353(t); }},
    {"partnership_346", [](const Teams& t) { return figures::partnership_346(t); }},
    {"cele_339", [](const Teams& t) { return figures::cele_339(t); }},
};

class Cards : public testing::TestWithParam<std::tuple<CardCase, int>> {};

// A card has one frame per team, at team index + 1. For India, index 2, frames 1 and 2 must leave
// the marker, frame 3 paints, and frames 4 to 10 must keep what it painted.
TEST_P(Cards, OnlyTheBattingSidesFramePaintsAndOnlyHelmetShirtAndStripe) {
    const int team = std::get<1>(GetParam());
    Sides sides{team, (team + 1) % 10};
    auto card = std::get<0>(GetParam()).make(sides.teams());
    markUnpainted(*card);
    Model model(*card);
    // The part names are the same on each frame, so a frame that painted for the wrong team would
    // overwrite these very parts.
    const Painting kit{
        {"helmet1", Source::Helmet}, {"shirt1", Source::Shirt}, {"stripe1", Source::Stripe}};
    for (int frame = 1; frame <= 10; ++frame) {
        card->gotoAndStop(frame);
        if (frame == team + 1) model.paint(kit, team);
        // The skin parts are the game's to paint, never the card's.
        model.check(std::string(std::get<0>(GetParam()).name) + " frame " + std::to_string(frame));
    }
    // The batting side's frame shown again, and a later frame of the same match: the same kit.
    card->gotoAndStop(team + 1);
    // The second jump must land on another frame than the painting one. For team 9 that is frame
    // 10 itself, so frame 1 is used instead.
    card->gotoAndStop(team == 9 ? 1 : 10);
    model.check("shown again");
}

INSTANTIATE_TEST_SUITE_P(Cards, Cards,
                         testing::Combine(testing::ValuesIn(kCards), testing::Range(0, 10)),
                         [](const testing::TestParamInfo<Cards::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    keyOf(std::get<1>(info.param));
                         });

// Nothing here sends the card to a frame or runs its script by hand: putting it on a stage must be
// enough to paint frame 1, which is Australia's. The clip is not marked, so an unpainted part has
// no tint.
TEST(CardsOnStage, ANewCardPaintsAustraliasKitOnlyWhenAustraliaBats) {
    // Australia, another team, and a value that is no team.
    for (const int batting : {0, 2, 10}) {
        Sides sides{batting, 1};
        // Declared after the sides and so destroyed before them, as the card's callbacks point to
        // them.
        stage::Stage stage;
        stage.defineScreen(1, {"Screen",
                               [&] {
                                   auto root = stage::clip("Screen");
                                   auto card = figures::outscorecard_353(sides.teams());
                                   // The name is what the dotted paths below look the card up by.
                                   card->setName("out_mc");
                                   root->add(card);
                                   return root;
                               },
                               {}});
        stage.gotoScreen(1);
        const Tint want = batting == 0 ? Tint{0x111210} : std::nullopt;
        EXPECT_EQ(stage.at("out_mc.helmet1").tint(), want) << keyOf(batting);
        EXPECT_EQ(stage.at("out_mc.stripe1").tint(), batting == 0 ? Tint{0xF0CB56} : std::nullopt);
    }
}

}  // namespace
