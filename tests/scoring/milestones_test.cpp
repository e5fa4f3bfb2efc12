// A batsman's 50 and 100 and the partnership card's windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "match_fixture.h"
#include "scoring/scorecard.h"
#include "stage/node.h"

namespace {

using core::GameController;
using scoringtest::kEleven;
using scoringtest::Match;
using scoringtest::Result;

const std::string k50Partnership = "50 partnership up. This could be a platform to win the match";
const std::string k100Partnership = "100 partnership up. These two are in great form";

Result resultFor(int runs) {
    switch (runs) {
        case 0:
            return &GameController::Zero;
        case 1:
            return &GameController::One;
        case 2:
            return &GameController::Two;
        case 3:
            return &GameController::Three;
        case 4:
            return &GameController::Four;
        case 6:
            return &GameController::Six;
        case -1:
            return &GameController::Out;
        default:
            break;
    }
    return nullptr;
}

TEST_F(Match, ABatsmansFiftyBringsHisCard) {
    m.batsmen[1].totalScore = 47;
    m.batsmen[1].total4Balls = 5;
    m.batsmen[1].total6Balls = 1;
    atBall(2);
    bowl(&GameController::Six);
    EXPECT_TRUE(visible("celebration_mc"));
    EXPECT_EQ(text("celebration_mc.celBatsman1_txt"), kEleven[0]);
    EXPECT_EQ(text("celebration_mc.celbatsmanstotalscore_txt"), "53");
    EXPECT_EQ(text("celebration_mc.totalFours_txt"), "5");
    EXPECT_EQ(text("celebration_mc.totalSixes_txt"), "2");
    EXPECT_EQ(text("celebration_mc.TMStext_txt"), "That's the 50 up. Great batting");
    EXPECT_EQ(stage.clipAt("celebration_mc").currentFrame(), scoringtest::kIndia + 1);
    EXPECT_EQ(stage.clipAt("partnership_mc").currentFrame(), scoringtest::kIndia + 1);
    EXPECT_TRUE(m.batsmen[1].reached50);
    EXPECT_TRUE(m.batsmen[1].skinBool);

    tap("celebration_mc");
    EXPECT_FALSE(visible("celebration_mc"));
    bowl(&GameController::Four);
    EXPECT_FALSE(visible("celebration_mc")) << "one fifty card a match";
}

TEST_F(Match, AHundredBringsASecondCardAndNoFiftyAgain) {
    m.batsmen[1].totalScore = 98;
    m.batsmen[1].reached50 = true;
    atBall(3);
    bowl(&GameController::Four);
    EXPECT_TRUE(visible("celebration_mc"));
    EXPECT_EQ(text("celebration_mc.celbatsmanstotalscore_txt"), "102");
    EXPECT_EQ(text("celebration_mc.TMStext_txt"), "That's the 100 up. Amazing innings");
    EXPECT_TRUE(m.batsmen[1].reached100);
    tap("celebration_mc");
    bowl(&GameController::Two);
    EXPECT_FALSE(visible("celebration_mc"));
}

TEST_F(Match, ADotBallNeverShowsACard) {
    m.batsmen[1].totalScore = 50;  // past 50 with no card yet
    m.batsmen[1].partnership = 52;
    m.partnershipTotal = 52;
    atBall(1);
    bowl(&GameController::Zero);
    EXPECT_FALSE(visible("celebration_mc"));
    EXPECT_FALSE(visible("partnership_mc"));
    EXPECT_FALSE(m.batsmen[1].reached50);
}

TEST_F(Match, ByesAndWidesBringNoCardOfTheirOwn) {
    m.batsmen[1].partnership = 49;
    m.partnershipTotal = 49;
    atBall(2);
    bowl(&GameController::byeFour);
    m.freehit = 1;
    wide();
    EXPECT_FALSE(visible("partnership_mc"));
    EXPECT_FALSE(visible("celebration_mc"));
}

// The partnership card over a pair's runs: `runs` are the results in turn (-1 a wicket), and
// `cards` the balls after which the card comes up (the player taps it away each time).
struct WindowCase {
    const char* name;
    int start;
    std::vector<int> runs;
    std::vector<int> cards;  // 1-based ball numbers
};

class PartnershipWindows : public Match, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PartnershipWindows, BringTheCardOncePerWindow) {
    const WindowCase& c = GetParam();
    m.batsmen[1].partnership = c.start;
    m.partnershipTotal = c.start;
    m.batsmen[1].totalScore = c.start;
    m.batsmen[1].reached50 = m.batsmen[1].reached100 = true;  // only the pair's card here
    std::vector<int> shown;
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
        atBall(1 + static_cast<int>(i % 5), static_cast<int>(i / 5));
        bowl(resultFor(c.runs[i]));
        if (visible("partnership_mc")) {
            shown.push_back(static_cast<int>(i) + 1);
            tap("partnership_mc");
        }
    }
    EXPECT_EQ(shown, c.cards);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PartnershipWindows,
    ::testing::Values(
        WindowCase{"SixFrom48", 48, {6}, {1}},
        WindowCase{"StaysInTheWindow", 49, {1, 2, 1, 0, 1, 1}, {1}},
        WindowCase{
            "PastTheWindowAndOnToTheHundred", 45, {6, 4, 6, 6, 6, 6, 6, 6, 6, 4, 1}, {1, 10}},
        WindowCase{"NoCardAfterTheHundred", 104, {6, 6, 6, 6, 6, 6, 6, 6}, {}},
        WindowCase{"ReachesTheHundredOnASix", 96, {6}, {1}},
        WindowCase{
            "TheNextPairAtTheirOwnFifty", 50, {1, -1, 4, 6, 6, 6, 6, 6, 6, 6, 6, 1}, {1, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Match, ThePartnershipCardNamesTheNewStrikerFirst) {
    m.batsmen[2].partnership = 30;
    m.batsmen[1].partnership = 19;
    m.partnershipTotal = 49;
    atBall(2);
    bowl(&GameController::One);  // the opener runs a single: his partner faces next
    EXPECT_TRUE(visible("partnership_mc"));
    EXPECT_EQ(text("partnership_mc.partnershipBatsman1_mc"), kEleven[1]);
    EXPECT_EQ(text("partnership_mc.partnershipBatsman2_mc"), kEleven[0]);
    EXPECT_EQ(text("partnership_mc.celbatsmanstotalscore_txt"), "50");
    EXPECT_EQ(text("partnership_mc.TMStext_txt"), k50Partnership);
    EXPECT_TRUE(m.partnershipreached50);
}

TEST_F(Match, EveryPartnershipCardCarriesTheCommentOfItsOwnMark) {
    // The first pair's hundred, then the next pair's fifty.
    m.batsmen[1].partnership = 98;
    m.partnershipTotal = 98;
    m.batsmen[1].reached50 = true;
    m.batsmen[1].totalScore = 98;
    m.batsmen[1].reached100 = true;
    m.partnershipreached50 = true;
    atBall(1);
    bowl(&GameController::Four);
    EXPECT_EQ(text("partnership_mc.TMStext_txt"), k100Partnership);
    EXPECT_TRUE(m.partnershipreached100);
    tap("partnership_mc");
    bowl(&GameController::Out);
    bowl(&GameController::Four);  // the new pair's first runs arm the card again
    m.batsmen[3].partnership = 47;
    m.partnershipTotal = 47;
    bowl(&GameController::Four);
    EXPECT_TRUE(visible("partnership_mc"));
    EXPECT_EQ(text("partnership_mc.celbatsmanstotalscore_txt"), "51");
    EXPECT_EQ(text("partnership_mc.TMStext_txt"), k50Partnership);
}

TEST_F(Match, ABatsmanAndThePartnershipPassingFiftyOnOneBallShowBothCards) {
    m.batsmen[1].totalScore = 46;
    m.batsmen[1].partnership = 46;
    m.partnershipTotal = 46;
    atBall(3);
    bowl(&GameController::Four);
    EXPECT_TRUE(visible("celebration_mc"));
    EXPECT_TRUE(visible("partnership_mc"));
    EXPECT_EQ(text("partnership_mc.TMStext_txt"), k50Partnership);
}

TEST_F(Match, CardsAreDismissedOnlyByATapOnThem) {
    m.batsmen[1].totalScore = 49;
    m.batsmen[1].partnership = 49;
    m.partnershipTotal = 49;
    atBall(1);
    bowl(&GameController::Two);
    bowl(&GameController::Zero);
    bowl(&GameController::Out);
    EXPECT_TRUE(visible("celebration_mc"));
    EXPECT_TRUE(visible("partnership_mc"));
    tap("partnership_mc");
    EXPECT_FALSE(visible("partnership_mc"));
    EXPECT_TRUE(visible("celebration_mc"));
    EXPECT_TRUE(visible("out_mc"));
}

// The three cards come up on one spot; a finger there reaches the card the player sees on top.
struct CardsOnOneSpot : Match {
    static constexpr const char* kCards[] = {"out_mc", "celebration_mc", "partnership_mc"};

    // The player has tapped the match intro away, as he must before the first ball.
    CardsOnOneSpot() { tap("intro_mc"); }

    std::string onTop() {
        const auto box = stage::stageBounds(stage.at("out_mc"));
        EXPECT_TRUE(box);
        for (const char* card : kCards) {
            EXPECT_EQ(stage::stageBounds(stage.at(card)), box) << card << " lies elsewhere";
        }
        const stage::Point middle{box->x + box->w / 2, box->y + box->h / 2};
        for (const stage::Node* n = stage::hitTest(stage.root(), middle); n; n = n->parent()) {
            for (const char* card : kCards) {
                if (n == &stage.at(card)) return card;
            }
        }
        return "no card";
    }
};

TEST_F(CardsOnOneSpot, TheCardJustShownOrRefilledLiesOverTheOthers) {
    // The opening pair's fifty.
    m.batsmen[1].partnership = 49;
    m.partnershipTotal = 49;
    atBall(1);
    bowl(&GameController::One);
    ASSERT_TRUE(visible("partnership_mc"));
    EXPECT_EQ(onTop(), "partnership_mc");

    // A wicket while that card is open comes up over it.
    bowl(&GameController::Out);
    EXPECT_TRUE(visible("partnership_mc"));
    EXPECT_EQ(onTop(), "out_mc");

    // The next pair's fifty comes up over the open wicket card.
    m.batsmen[strikerPosition()].partnership = 46;
    bowl(&GameController::Two);  // 48: the card is armed again
    ASSERT_FALSE(m.partnershipReachedBoolean);
    bowl(&GameController::Two);
    EXPECT_TRUE(visible("out_mc"));
    EXPECT_EQ(onTop(), "partnership_mc");

    // A second wicket refills the wicket card, which comes back on top; then a batsman's fifty.
    bowl(&GameController::Out);
    EXPECT_EQ(onTop(), "out_mc");
    m.batsmen[strikerPosition()].totalScore = 48;
    bowl(&GameController::Two);
    ASSERT_TRUE(visible("celebration_mc"));
    EXPECT_EQ(onTop(), "celebration_mc");

    // Tapped away one by one, each uncovers the one shown before it.
    tap("celebration_mc");
    EXPECT_EQ(onTop(), "out_mc");
    tap("out_mc");
    EXPECT_EQ(onTop(), "partnership_mc");
}

// Whatever the player meets, the cards keep their place in the screen's paint order: under the
// match summary and every panel laid over them (a card over the summary would cover the end of
// the match), over all that lies under them, and in the order they were last shown, so that the
// card shown last lies on top of the others. Any run of cards shown, refilled and tapped away
// passes through a few dozen orders and visibilities; a seeded walk takes every step from each.
TEST_F(CardsOnOneSpot, NoRunOfCardsShownRefilledOrTappedAwayLiftsOneOverThePanels) {
    const auto& children = stage.root().children();
    std::array<const stage::Node*, 3> cards{};
    for (std::size_t k = 0; k < cards.size(); ++k) {
        cards[k] = &stage.at(kCards[k]);
        ASSERT_EQ(cards[k]->parent(), &stage.root()) << kCards[k];
    }
    const auto place = [&](std::size_t card) {
        return static_cast<std::size_t>(
            std::find_if(children.begin(), children.end(),
                         [&](const auto& c) { return c.get() == cards[card]; }) -
            children.begin());
    };
    const auto allButTheCards = [&] {
        std::vector<const stage::Node*> rest;
        for (const auto& c : children) {
            if (std::find(cards.begin(), cards.end(), c.get()) == cards.end())
                rest.push_back(c.get());
        }
        return rest;
    };

    // The screen as built: the cards lie together, the panels named here over them.
    const std::vector<const stage::Node*> others = allButTheCards();
    const std::size_t under = std::min({place(0), place(1), place(2)});
    ASSERT_EQ(std::max({place(0), place(1), place(2)}), under + 2) << "the cards lie together";
    for (const char* panel :
         {"matchsummary_mc", "table_mc", "intro_mc", "fixturesGroup1_mc", "fixturesGroup2_mc"}) {
        const auto at = std::find(others.begin(), others.end(), &stage.at(panel));
        ASSERT_GE(at - others.begin(), static_cast<std::ptrdiff_t>(under)) << panel;
    }

    // The cards from the one shown longest ago to the one shown last; as built, in paint order.
    std::vector<std::size_t> shown{0, 1, 2};
    std::sort(shown.begin(), shown.end(),
              [&](std::size_t a, std::size_t b) { return place(a) < place(b); });
    const auto showing = [&](std::size_t k) { return cards[k]->visible(); };
    const auto fault = [&]() -> std::string {
        if (allButTheCards() != others) return "the rest of the screen changed its order";
        for (std::size_t k = 0; k < cards.size(); ++k) {
            if (place(k) < under)
                return std::string(kCards[k]) + " went under " + others[under - 1]->name();
            if (place(k) > under + 2)
                return std::string(kCards[k]) + " lies over " + others[under]->name();
        }
        for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
            if (place(shown[i]) > place(shown[i + 1]))
                return std::string(kCards[shown[i + 1]]) + ", shown later, lies under " +
                       kCards[shown[i]];
        }
        std::string top = "no card";
        for (std::size_t k : shown) {
            if (showing(k)) top = kCards[k];
        }
        if (onTop() != top) return "the finger finds " + onTop() + ", not " + top;
        return {};
    };
    const auto bringUp = [&](std::size_t k) {
        shown.erase(std::find(shown.begin(), shown.end(), k));
        shown.push_back(k);
    };

    // The first wicket as play brings it, which also readies the wicket card for a tap.
    std::string steps = " wicket";  // the run so far, for a failure
    atBall(1);
    bowl(&GameController::Out);
    bringUp(0);
    ASSERT_EQ(fault(), "") << steps;

    std::mt19937 draw(20261227);
    std::set<std::pair<unsigned, unsigned>> taken;  // (order and visibility, step)
    for (int n = 0; n < 4000; ++n) {
        unsigned state = 0;
        for (std::size_t k : shown) state = state * 3 + static_cast<unsigned>(k);
        for (std::size_t k = 0; k < cards.size(); ++k) state = state * 2 + (showing(k) ? 1 : 0);
        const bool anyUp = showing(0) || showing(1) || showing(2);
        const unsigned step = std::uniform_int_distribution<unsigned>(0, anyUp ? 3 : 2)(draw);
        taken.emplace(state, step);
        if (step < 3) {
            // Shown, or refilled while it is still up.
            steps += std::string(showing(step) ? " refill " : " show ") + kCards[step];
            scoring::showCard(game, kCards[step]);
            bringUp(step);
        } else {
            // A finger on the spot takes away the card on top.
            const std::string top = onTop();
            steps += " tap " + top;
            const auto box = *stage::stageBounds(*cards[0]);
            const stage::Point middle{box.x + box.w / 2, box.y + box.h / 2};
            stage.pressAt(middle);
            stage.releaseAt(middle);
            ASSERT_FALSE(visible(top)) << top << " stays after a tap:" << steps;
        }
        ASSERT_EQ(fault(), "") << steps;
    }
    // Every step from every order and visibility: 6 orders times 8 visibilities, three shows
    // from each, and a tap from all but the 6 with no card up.
    EXPECT_EQ(taken.size(), 6u * 8u * 3u + 6u * 7u);
}

}  // namespace
