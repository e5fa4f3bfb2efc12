// The card figures' skin: each card in the tone of the batsman it names.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "match_fixture.h"

namespace {

using core::GameController;
// The card skin shades, part k in shade k.
constexpr std::array<stage::Rgb, 3> kSkinColourMakeBrown{0x573A32, 0x533730, 0x472B22};
// Arrays count from 0 and card parts from 1, so shade k of a tone sits at index k - 1.
constexpr std::array<stage::Rgb, 3> kSkinColourMakeWhite{0xA58471, 0x80645C, 0x8B6F60};
using scoringtest::Match;

struct Skin : Match {
    Skin() {
        // Tones are indexed by batting position, 1 to 11. Only 2 and 5 are brown, so a card that
        // picks the wrong batsman usually shows the wrong tone.
        for (int n = 1; n <= 11; ++n) game.run.skinColourBatsman[n] = "white";
        game.run.skinColourBatsman[2] = "brown";
        game.run.skinColourBatsman[5] = "brown";
    }
    // An empty result means the part carries no tint at all, which differs from being tinted with
    // some colour.
    std::optional<stage::Rgb> tint(const std::string& path) const { return stage.at(path).tint(); }

    // Every skin part of `card` shows the shades of `shades`, part k in shade k.
    void expectShades(const std::string& card, const std::array<stage::Rgb, 3>& shades,
                      bool hasSkin2) {
        EXPECT_EQ(tint(card + ".skin1"), shades[0]) << card;
        // A card without a second part still takes the third shade for skin3; the shades do not
        // move up.
        if (hasSkin2) {
            EXPECT_EQ(tint(card + ".skin2"), shades[1]) << card;
        }
        EXPECT_EQ(tint(card + ".skin3"), shades[2]) << card;
    }
};

TEST_F(Skin, TheWicketCardShowsTheDismissedBatsmanWhoeverFellBefore) {
    atBall(1);
    bowl(&GameController::Out);  // 1 (white); 3 comes in
    bowl(&GameController::Out);  // 3 (white); 4 comes in
    expectShades("out_mc", kSkinColourMakeWhite, false);
    // The single is needed to change the ends: the first two wickets fell at the striker's end, so
    // number 2 has not yet faced.
    bowl(&GameController::One);  // 2 (brown) on strike
    bowl(&GameController::Out);
    EXPECT_EQ(text("out_mc.outBatsman1_txt"), scoringtest::kEleven[1]);
    expectShades("out_mc", kSkinColourMakeBrown, false);
    EXPECT_EQ(stage.find("out_mc.skin2"), nullptr) << "the wicket card has no second shade";
    // All three dismissed batsmen remain flagged, so the flags alone cannot tell which of them the
    // card is for.
    EXPECT_TRUE(m.batsmen[1].skinBool && m.batsmen[2].skinBool && m.batsmen[3].skinBool);
}

TEST_F(Skin, TheCelebrationCardShowsTheBatsmanOfTheMilestone) {
    // Position 5 (brown) is out before the opener (white) reaches his hundred.
    m.batsmanScoringEnd = m.batsmen[5].name;
    atBall(1);
    bowl(&GameController::Out);
    m.batsmanScoringEnd = m.batsmen[1].name;
    m.batsmen[1].totalScore = 96;
    // Marks the fifty as already passed, so that 96 + 6 = 102 brings up the hundred card.
    m.batsmen[1].reached50 = true;
    bowl(&GameController::Six);
    EXPECT_EQ(text("celebration_mc.TMStext_txt"), "That's the 100 up. Amazing innings");
    expectShades("celebration_mc", kSkinColourMakeWhite, true);

    // The brown number 2's fifty, with position 5 still flagged.
    m.batsmanScoringEnd = m.batsmen[2].name;
    // 48 + 2 reaches exactly 50, which is enough for the milestone.
    m.batsmen[2].totalScore = 48;
    bowl(&GameController::Two);
    expectShades("celebration_mc", kSkinColourMakeBrown, true);
}

TEST_F(Skin, ThePartnershipCardShowsTheStrikerFromTheFirstCard) {
    m.batsmanScoringEnd = m.batsmen[2].name;
    m.batsmanNonScoringEnd = m.batsmen[1].name;
    // The striker's share and the pair's total both start at 48, so the four carries the stand
    // past fifty to 52.
    m.batsmen[2].partnership = 48;
    m.partnershipTotal = 48;
    atBall(1);
    bowl(&GameController::Four);  // nobody flagged yet in the match
    EXPECT_TRUE(visible("partnership_mc"));
    expectShades("partnership_mc", kSkinColourMakeBrown, true);
}

TEST_F(Skin, PaintingOneCardLeavesTheOthersAsTheyWere) {
    // A colour outside both tones, so any repainting of these two cards would be seen.
    for (const char* part : {"celebration_mc.skin1", "partnership_mc.skin1"})
        stage.at(part).setTint(0x123456);
    atBall(1);
    bowl(&GameController::Out);
    EXPECT_EQ(tint("celebration_mc.skin1"), stage::Rgb{0x123456});
    EXPECT_EQ(tint("partnership_mc.skin1"), stage::Rgb{0x123456});
}

TEST_F(Skin, AToneOfNoKnownKindPaintsNothing) {
    game.run.skinColourBatsman[1] = "";
    // One part starts tinted and the other bare, which catches both a tint overwritten and a tint
    // newly added.
    stage.at("out_mc.skin1").setTint(0x123456);
    stage.at("out_mc.skin3").clearTint();
    atBall(1);
    bowl(&GameController::Out);
    EXPECT_EQ(tint("out_mc.skin1"), stage::Rgb{0x123456});
    EXPECT_EQ(tint("out_mc.skin3"), std::nullopt);
}

TEST_F(Skin, TheOpenersBrownToneMakesTheCelebrationSkinOpaque) {
    for (int k = 1; k <= 3; ++k) stage.at("celebration_mc.skin" + std::to_string(k)).setAlpha(0.5);
    // The card passed is the wicket card, yet the opacity checked is the celebration card's. That
    // side effect depends on the position as well as the tone: brown at position 2 leaves 0.5,
    // brown at position 1 sets all three parts to 1.
    game.changeSkinColour(GameController::Card::Wicket, 2);
    EXPECT_DOUBLE_EQ(stage.at("celebration_mc.skin1").alpha(), 0.5) << "brown, but not the opener";
    game.run.skinColourBatsman[1] = "brown";
    game.changeSkinColour(GameController::Card::Wicket, 1);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(stage.at("celebration_mc.skin" + std::to_string(k)).alpha(), 1) << k;
    }
}

}  // namespace
