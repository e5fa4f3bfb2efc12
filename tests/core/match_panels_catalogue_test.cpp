// The match screen's panels, scoreboards, cards, intro, fixtures, summary and tables: every
// element the game addresses at its path with its kind, the cards' frames and parts, and the
// state the screen starts in.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/art/kit.h"
#include "core/art/screens.h"
#include "stage/node.h"

namespace {

using stage::NodeKind;

// Checks the match screen against a hand-written list of paths and against the layout that the
// panels need. catalogue() yields each expected path with its kind, and the MatchPanels fixture
// calls buildMatchScreen() anew for each test, so a test may hide panels or move a card's frames
// without upsetting the next one. Paths are resolved from that root, mostly through at(), which
// throws when nothing lies there. The tests go from presence and kind to the state at entry and
// paint order, then to the cards' frames, and last to positions and taps.
struct Element {
    std::string path;
    NodeKind kind;
};

// Writes the number without padding, so the first bowler's text is pos1Bowler_txt and the tenth
// wicket's is fallofWkt10_txt.
std::string n(int i) {
    return std::to_string(i);
}

// Each panel is listed before the parts inside it. The test that walks this list stops at the
// first path it can't find, so a lost panel is reported under its own name and not as one of its
// texts.
std::vector<Element> catalogue() {
    std::vector<Element> e;
    const auto add = [&](std::string path, NodeKind kind) { e.push_back({std::move(path), kind}); };
    // Puts the panel's path in front of each name, so "out_mc" with "TMStext_txt" becomes
    // out_mc.TMStext_txt. Everything passed through here is expected to be a Text, so clips,
    // buttons and shapes have to go through add.
    const auto texts = [&](const std::string& panel, const std::vector<std::string>& names) {
        for (const std::string& name : names) add(panel + "." + name, NodeKind::Text);
    };

    // The batting scoreboard.
    const std::string bat = "scoreboardBatting_mc";
    add(bat, NodeKind::Clip);
    for (int i = 1; i <= 11; ++i) {
        // The capitals differ from name to name: batsman 3 has scoreboardBatsman3_txt but
        // scoreboardbatsmans3totalscore_txt. Keep each spelling as it is, since it is part of the
        // path looked up.
        texts(bat,
              {"scoreboardBatsman" + n(i) + "_txt", "scoreboardbatsmans" + n(i) + "totalscore_txt",
               "scoreboardbatsmans" + n(i) + "totalballs_txt", "scoreboardBowler" + n(i) + "_txt",
               "batsmans" + n(i) + "StrikeRate_txt"});
        add(bat + ".batsmanIn" + n(i) + "_mc", NodeKind::Clip);
    }
    // The ending of a name doesn't settle its kind. The two team names end in _mc and are still
    // expected as Text, here and in the bowling scoreboard and the summary.
    texts(bat,
          {"scoreboardTeamNameBatting_mc", "scoreboardTeamNameBowling_mc", "venueandweather_txt",
           "partnershipInfo_txt", "partnershipTotal_txt", "scoreboardtotalscore_txt",
           "totalwickets_txt", "totalwicketsHyphen_txt", "target_txt", "targetWickets_txt",
           "targetWicketsHyphen_txt", "over_txt", "totalballs_txt", "requiredrr_txt", "mytext",
           "scoreboardwidetotalscore_txt", "scoreboardnbtotalscore_txt",
           "scoreboardbyetotalscore_txt", "scoreboardlegbyetotalscore_txt"});

    // The bowling scoreboard.
    const std::string bowl = "scoreboardBowling_mc";
    add(bowl, NodeKind::Clip);
    for (int k = 1; k <= 6; ++k) {
        texts(bowl,
              {"pos" + n(k) + "Bowler_txt", "totalballsBowler" + n(k) + "_txt",
               "overBowler" + n(k) + "_txt", "pos" + n(k) + "MDNS_txt", "pos" + n(k) + "RunsAg_txt",
               "pos" + n(k) + "Wickets_txt", "pos" + n(k) + "Economy_txt"});
    }
    // Ten wickets end an innings, and the twenty over texts below are enough for a 20-over one.
    for (int w = 1; w <= 10; ++w) texts(bowl, {"fallofWkt" + n(w) + "_txt"});
    for (int o = 1; o <= 20; ++o) texts(bowl, {"scorePerOver" + n(o) + "_txt"});
    texts(bowl, {"scoreboardTeamNameBatting_mc", "scoreboardTeamNameBowling_mc",
                 "scoreboardtotalscore_txt", "totalwickets_txt", "totalwicketsHyphen_txt",
                 "totalFours_txt", "totalSixes_txt"});

    // The scorecard button and its two choices.
    add("scorecard_mc", NodeKind::Clip);
    add("scorecard_mc.scorecardBatting_btn", NodeKind::Button);
    add("scorecard_mc.scorecardBowling_btn", NodeKind::Button);

    // The three cards, their texts and their tinted parts.
    add("out_mc", NodeKind::Clip);
    texts("out_mc",
          {"outBatsman1_txt", "outbatsmans1totalscore_txt", "outBowler1_txt", "totalFours_txt",
           "totalSixes_txt", "totalscore_txt", "totalwickets_txt", "TMStext_txt"});
    add("celebration_mc", NodeKind::Clip);
    texts("celebration_mc", {"celBatsman1_txt", "celbatsmanstotalscore_txt", "totalFours_txt",
                             "totalSixes_txt", "TMStext_txt"});
    add("partnership_mc", NodeKind::Clip);
    texts("partnership_mc", {"partnershipBatsman1_mc", "partnershipBatsman2_mc",
                             "celbatsmanstotalscore_txt", "TMStext_txt"});
    for (const char* c : {"out_mc", "celebration_mc", "partnership_mc"}) {
        // These five parts are common to all three cards, which makes 15 shapes. The part skin2 is
        // added apart for two of them, because the wicket card must not have it.
        for (const char* part : {"helmet1", "shirt1", "stripe1", "skin1", "skin3"}) {
            add(std::string(c) + "." + part, NodeKind::Shape);
        }
    }
    add("celebration_mc.skin2", NodeKind::Shape);
    add("partnership_mc.skin2", NodeKind::Shape);

    // The match intro.
    add("intro_mc", NodeKind::Clip);
    texts("intro_mc",
          {"introstage_txt", "teamname1_txt", "teamname2_txt", "venue_txt", "TMStext_txt"});
    for (const char* stem : {"aus", "eng", "ind", "nz", "pak", "sa", "sri", "wi", "ban", "ire"}) {
        add("intro_mc." + std::string(stem) + "Left_mc", NodeKind::Clip);
        add("intro_mc." + std::string(stem) + "Right_mc", NodeKind::Clip);
    }
    for (const char* icon : {"sunny_mc", "sunnyspells_mc", "overcast_mc"}) {
        add("intro_mc." + std::string(icon), NodeKind::Clip);
    }

    // The fixture panels and their notes.
    add("fixturesGroup1_mc", NodeKind::Clip);
    // The two panels share out matches 13 to 32 with no number in both, ten to each. That is the
    // range over which the controller's test reads run.matchResult, so a match moved to the other
    // panel must leave this list and join the other.
    for (int m : {14, 15, 18, 19, 21, 22, 25, 26, 29, 30}) {
        add("fixturesGroup1_mc.match" + n(m) + "_txt", NodeKind::Text);
    }
    add("fixturesGroup2_mc", NodeKind::Clip);
    for (int m : {13, 16, 17, 20, 23, 24, 27, 28, 31, 32}) {
        add("fixturesGroup2_mc.match" + n(m) + "_txt", NodeKind::Text);
    }
    add("fixtureNotes_mc", NodeKind::Clip);

    // The match summary.
    add("matchsummary_mc", NodeKind::Clip);
    texts("matchsummary_mc",
          {"matchsummarystage_txt", "winner_txt", "scoreboardTeamNameBatting_mc",
           "scoreboardTeamNameBowling_mc", "scoreboardtotalscore_txt", "totalwickets_txt",
           "totalwicketsHyphen_txt", "target_txt", "targetWickets_txt", "targetWicketsHyphen_txt",
           "over_txt", "totalballs_txt"});
    for (int k = 1; k <= 4; ++k) {
        texts("matchsummary_mc", {"pos" + n(k) + "Batsman_txt", "pos" + n(k) + "Runs_txt",
                                  "pos" + n(k) + "Bowler_txt", "pos" + n(k) + "Wickets_txt"});
    }

    // The group tables.
    add("table_mc", NodeKind::Clip);
    // Two groups of five places with six columns give 60 texts. Place 1 of group 2 has its points
    // at table_mc.pos1PtsGroup2_txt.
    for (int g = 1; g <= 2; ++g) {
        for (int k = 1; k <= 5; ++k) {
            for (const char* col : {"Team", "Pts", "Gms", "Wins", "Lost", "GlDif"}) {
                add("table_mc.pos" + n(k) + col + "Group" + n(g) + "_txt", NodeKind::Text);
            }
        }
    }
    return e;
}

class MatchPanels : public ::testing::Test {
  protected:
    std::shared_ptr<stage::Clip> root = core::art::buildMatchScreen();

    stage::Node& at(const std::string& path) {
        stage::Node* node = root->find(path);
        // Throwing ends the test with the path in the message, so callers can use the reference
        // without a check of their own.
        if (!node) throw std::runtime_error("nothing at " + path);
        return *node;
    }
    stage::Clip& clipAt(const std::string& path) {
        stage::Node& node = at(path);
        EXPECT_EQ(node.kind(), NodeKind::Clip) << path;
        return static_cast<stage::Clip&>(node);
    }
    // Whether a tap at the middle of `face` (by default the whole object) lands on the object
    // or on something it holds.
    bool tapReaches(const std::string& path, const stage::Node* face = nullptr) {
        stage::Node& target = at(path);
        const auto box = stage::stageBounds(face ? *face : target);
        // An object that draws nothing has no box and so no middle to tap, which counts as not
        // reached.
        if (!box) return false;
        // The hit test starts at the root, not at the target, so a panel lying on top takes the
        // tap as it would in play. A box at x 100 that is 40 wide is tapped at x 120.
        stage::Node* hit = stage::hitTest(*root, {box->x + box->w / 2, box->y + box->h / 2});
        // The hit may be a shape or text deep inside the panel, so the walk goes up through the
        // parents until it meets the target or runs out.
        for (stage::Node* p = hit; p; p = p->parent()) {
            if (p == &target) return true;
        }
        return false;
    }
};

TEST_F(MatchPanels, EveryElementLiesAtItsPathWithItsKind) {
    for (const Element& e : catalogue()) {
        const stage::Node* node = root->find(e.path);
        ASSERT_NE(node, nullptr) << e.path;
        EXPECT_EQ(node->kind(), e.kind) << e.path << " is a " << stage::kindName(node->kind());
    }
}

TEST_F(MatchPanels, TheWicketCardHasNoMiddleSkinPart) {
    // The catalogue can only say what must be there, so this absence needs its own check.
    EXPECT_EQ(root->find("out_mc.skin2"), nullptr);
}

TEST_F(MatchPanels, StartsWithOnlyTheIntroFixturesNotesAndScorecardButtonUp) {
    const std::vector<std::pair<std::string, bool>> states{
        {"intro_mc", true},
        {"fixturesGroup1_mc", true},
        {"fixturesGroup2_mc", true},
        {"fixtureNotes_mc", true},
        {"scorecard_mc", true},
        {"scorecard_mc.scorecardBatting_btn", false},
        {"scorecard_mc.scorecardBowling_btn", false},
        {"scoreboardBatting_mc", false},
        {"scoreboardBowling_mc", false},
        {"out_mc", false},
        {"celebration_mc", false},
        {"partnership_mc", false},
        {"matchsummary_mc", false},
        {"table_mc", false},
        // The summary gives the target alone, never the opposition's wickets.
        {"matchsummary_mc.targetWickets_txt", false},
        {"matchsummary_mc.targetWicketsHyphen_txt", false},
    };
    for (const auto& [path, shown] : states) EXPECT_EQ(at(path).showing(), shown) << path;
}

TEST_F(MatchPanels, PanelsLieInPaintOrderOverTheGround) {
    const std::array<const char*, 12> order{
        "scorecard_mc",   "scoreboardBatting_mc", "scoreboardBowling_mc", "out_mc",
        "celebration_mc", "partnership_mc",       "matchsummary_mc",      "table_mc",
        "intro_mc",       "fixturesGroup1_mc",    "fixturesGroup2_mc",    "fixtureNotes_mc"};
    const auto& kids = root->children();
    auto previous = kids.begin();
    for (const char* name : order) {
        // Later children are painted over earlier ones, so the list runs from bottom to top. Other
        // children may lie between two panels: places 40, 41 and 43 pass, while 40 followed by 39
        // fails.
        const auto it = std::find_if(kids.begin(), kids.end(),
                                     [&](const auto& c) { return c->name() == name; });
        ASSERT_NE(it, kids.end()) << name << " is not on the screen's root";
        EXPECT_TRUE(it >= previous) << name << " lies under the panel listed before it";
        previous = it;
    }
    // Nothing of the ground lies over the panels.
    EXPECT_EQ(kids.back()->name(), "fixtureNotes_mc");
}

TEST_F(MatchPanels, EachCardHasTenTeamFramesThatStopWithEveryPartOnEach) {
    struct Card {
        const char* path;
        std::vector<std::string> parts;
    };
    const std::vector<Card> cards{
        {"out_mc",
         {"helmet1", "shirt1", "stripe1", "skin1", "skin3", "outBatsman1_txt",
          "outbatsmans1totalscore_txt", "outBowler1_txt", "totalFours_txt", "totalSixes_txt",
          "totalscore_txt", "totalwickets_txt", "TMStext_txt"}},
        {"celebration_mc",
         {"helmet1", "shirt1", "stripe1", "skin1", "skin2", "skin3", "celBatsman1_txt",
          "celbatsmanstotalscore_txt", "totalFours_txt", "totalSixes_txt", "TMStext_txt"}},
        {"partnership_mc",
         {"helmet1", "shirt1", "stripe1", "skin1", "skin2", "skin3", "partnershipBatsman1_mc",
          "partnershipBatsman2_mc", "celbatsmanstotalscore_txt", "TMStext_txt"}},
    };
    for (const Card& card : cards) {
        stage::Clip& c = clipAt(card.path);
        // The loop below indexes frames 1 to 10, so a card with another count has to stop the test
        // here.
        ASSERT_EQ(c.frameCount(), 10) << card.path;
        for (int k = 1; k <= 10; ++k) {
            EXPECT_TRUE(c.frames()[static_cast<std::size_t>(k - 1)].stop) << card.path << " " << k;
            // Asking the card to play, not to stop, is what proves that the frame's own stop holds
            // it. Without that stop a card would run on into the next team's colours.
            c.gotoAndPlay(k);
            EXPECT_FALSE(c.playing()) << card.path << " plays on from frame " << k;
            EXPECT_EQ(c.currentFrame(), k);
            for (const std::string& part : card.parts) {
                const stage::Node& p = at(std::string(card.path) + "." + part);
                // Two separate questions: whether the frame includes the part at all, and whether
                // the part then has anything to draw. The cards are hidden at entry, so the bounds
                // are expected whether or not the card is up.
                EXPECT_TRUE(c.showsChild(p))
                    << card.path << " frame " << k << " leaves out " << part;
                EXPECT_TRUE(stage::stageBounds(p).has_value())
                    << card.path << "." << part << " draws nothing on frame " << k;
            }
        }
    }
}

TEST_F(MatchPanels, CardsLieOnTheGround) {
    const stage::Rect ground = core::art::kGroundArea;
    for (const char* path : {"out_mc", "celebration_mc", "partnership_mc"}) {
        const auto box = stage::stageBounds(at(path));
        ASSERT_TRUE(box) << path;
        EXPECT_GE(box->x, ground.x) << path;
        EXPECT_LE(box->right(), ground.right()) << path;
        EXPECT_GE(box->y, ground.y) << path;
        EXPECT_LE(box->bottom(), ground.bottom()) << path;
    }
}

TEST_F(MatchPanels, TheScorecardButtonAndItsChoicesStayClearOfTheScoreBox) {
    // Both choices are opened first, so the positions are checked in the state where the button
    // and its choices are all up. Screen y grows downwards, so a top edge at or past the score
    // box's bottom means below it.
    at("scorecard_mc.scorecardBatting_btn").show();
    at("scorecard_mc.scorecardBowling_btn").show();
    for (const char* path : {"scorecard_mc", "scorecard_mc.scorecardBatting_btn",
                             "scorecard_mc.scorecardBowling_btn"}) {
        const auto box = stage::stageBounds(at(path));
        ASSERT_TRUE(box) << path;
        EXPECT_GE(box->y, core::art::kScoreBoxArea.bottom()) << path;
        EXPECT_GE(box->x, 0) << path;
        EXPECT_LE(box->right(), core::art::kWholeStage.right()) << path;
    }
    EXPECT_FALSE(stage::overlaps(at("scorecard_mc.scorecardBatting_btn"),
                                 at("scorecard_mc.scorecardBowling_btn")));
}

TEST_F(MatchPanels, IntroShowsOnePairOfFlagsAndOneWeatherIconEachStackedOnItsSpot) {
    const std::array<const char*, 10> stems{"aus", "eng", "ind", "nz",  "pak",
                                            "sa",  "sri", "wi",  "ban", "ire"};
    for (const char* side : {"Left_mc", "Right_mc"}) {
        int shown = 0;
        const stage::Node& first = at("intro_mc." + std::string(stems[0]) + side);
        for (const char* stem : stems) {
            const stage::Node& flag = at("intro_mc." + std::string(stem) + side);
            shown += flag.visible() ? 1 : 0;
            // Flags on one side replace each other, so their boxes must be equal. Two empty
            // results also compare equal, which is why the later assertion that the aus flags have
            // boxes matters for the whole stack.
            EXPECT_EQ(stage::stageBounds(flag), stage::stageBounds(first)) << stem << side;
        }
        EXPECT_EQ(shown, 1) << side;
    }
    const auto left = stage::stageBounds(at("intro_mc.ausLeft_mc"));
    const auto right = stage::stageBounds(at("intro_mc.ausRight_mc"));
    ASSERT_TRUE(left && right);
    EXPECT_LE(left->right(), right->x) << "the left flags lie left of the right ones";

    int icons = 0;
    const auto spot = stage::stageBounds(at("intro_mc.sunny_mc"));
    ASSERT_TRUE(spot);
    for (const char* icon : {"sunny_mc", "sunnyspells_mc", "overcast_mc"}) {
        const auto box = stage::stageBounds(at("intro_mc." + std::string(icon)));
        ASSERT_TRUE(box) << icon;
        // The icons differ in outline, so they only have to overlap the sunny one and need not
        // match its box.
        EXPECT_TRUE(box->intersects(*spot)) << icon << " is not on the weather spot";
        icons += at("intro_mc." + std::string(icon)).visible() ? 1 : 0;
    }
    EXPECT_EQ(icons, 1);
}

// Every panel is closed by a tap on it, so a tap on its middle must reach it, whatever it is
// drawn with, once the panels above it are away.
TEST_F(MatchPanels, ATapOnAShownPanelReachesIt) {
    const std::vector<std::string> overlays{
        "scoreboardBatting_mc", "scoreboardBowling_mc", "out_mc",   "celebration_mc",
        "partnership_mc",       "matchsummary_mc",      "table_mc", "intro_mc",
        "fixturesGroup1_mc",    "fixturesGroup2_mc"};
    for (const std::string& panel : overlays) {
        // Leaves one overlay up at a time, so a failure points at that panel's own drawing and not
        // at one covering it. The notes aren't in the list but are painted topmost, so they are
        // hidden separately.
        for (const std::string& other : overlays) at(other).setVisible(other == panel);
        at("fixtureNotes_mc").hide();
        EXPECT_TRUE(tapReaches(panel)) << panel;
    }
}

// The scorecard pill lies under every overlay; with them away, a tap on the pill (not on its
// hidden choices) reaches it, and once shown each choice takes its own taps.
TEST_F(MatchPanels, TheScorecardPillAndItsChoicesTakeTaps) {
    for (const char* overlay :
         {"intro_mc", "fixturesGroup1_mc", "fixturesGroup2_mc", "fixtureNotes_mc"}) {
        at(overlay).hide();
    }
    // The first child serves as the pill's own face. The middle of the whole clip could fall
    // elsewhere once the choices are counted in.
    EXPECT_TRUE(tapReaches("scorecard_mc", at("scorecard_mc").children().front().get()));
    for (const char* choice :
         {"scorecard_mc.scorecardBatting_btn", "scorecard_mc.scorecardBowling_btn"}) {
        // The same spot is tapped before and after showing, so only visibility can change the
        // answer. The first choice stays up while the second is tried, so one covering the other's
        // middle would fail too.
        EXPECT_FALSE(tapReaches(choice)) << choice << " takes taps while hidden";
        at(choice).show();
        EXPECT_TRUE(tapReaches(choice)) << choice;
    }
}

TEST_F(MatchPanels, AtEntryEachFixturePanelTakesItsOwnTaps) {
    // Nothing is hidden here: the intro and the notes are up as well, and neither may take the tap
    // at a fixture panel's middle.
    EXPECT_TRUE(tapReaches("fixturesGroup1_mc"));
    EXPECT_TRUE(tapReaches("fixturesGroup2_mc"));
    EXPECT_FALSE(stage::overlaps(at("fixturesGroup1_mc"), at("fixturesGroup2_mc")));
}

}  // namespace
