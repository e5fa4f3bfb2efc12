// The colour tables the figures and cards are painted from, against the kit the game's teams
// wear, and the look-ups the painting goes through.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string_view>

#include "core/types.h"
#include "figures/kit_colours.h"

namespace {

using figures::Kit;
using figures::KitPart;
using stage::Rgb;

// The values are spelled out as literals instead of being read from the figures' tables, so a
// changed table entry fails here unless its row is changed too.
struct Row {
    std::string_view team;
    std::string_view key;
    Kit kit;                  // helmet, shirt, stripe, legs, pads
    std::optional<Rgb> skin;  // the bowler's; none for the neutral tint
};

// Five rows share this value. The other five hold nullopt, which means no colour of their own and
// is not the same as black.
constexpr Rgb kSkin = 0x674D2A;

// The kit of each team, by team index, as the teams wear it.
constexpr std::array<Row, 10> kExpected{{
    {"Australia", "Aus", {0x111210, 0x111210, 0xF0CB56, 0x111210, 0x111210}, std::nullopt},
    {"England", "Eng", {0x392E3A, 0xEB543A, 0x342D36, 0x342D36, 0x342D36}, std::nullopt},
    {"India", "Ind", {0x2F354D, 0x4493CF, 0xFF5800, 0x4493CF, 0x4493CF}, kSkin},
    {"New Zealand", "NZ", {0x2E343C, 0x2E343C, 0xF0F4FD, 0x2E343C, 0x2E343C}, std::nullopt},
    {"Pakistan", "Pak", {0x2B461F, 0x2B461F, 0xE3B87A, 0x2B461F, 0x2B461F}, kSkin},
    {"South Africa", "SA", {0x343F45, 0xEBBF06, 0x106D6A, 0x106D6A, 0x106D6A}, std::nullopt},
    {"Sri Lanka", "Sri", {0x212030, 0x0A548C, 0xFEC81F, 0x0A548C, 0x0A548C}, kSkin},
    {"West Indies", "WI", {0xBE3135, 0xBE3135, 0xA9D8F5, 0xBE3135, 0xBE3135}, kSkin},
    {"Bangladesh", "Bang", {0x222926, 0x329428, 0xDE271F, 0x329428, 0x222926}, kSkin},
    {"Netherlands", "Neth", {0x23313C, 0xD6562E, 0x1F2E35, 0xD6562E, 0x1F2E35}, std::nullopt},
}};

class TeamKits : public testing::TestWithParam<int> {
  protected:
    // The parameter is a team index and the array access is unchecked, so the suite's range must
    // stay within the ten rows.
    const Row& expected() const { return kExpected[static_cast<std::size_t>(GetParam())]; }
};

// The name check comes first and is fatal: if the teams were in another order, the comparisons
// after it would set one team's row against another's. The null checks are fatal too, because the
// next line dereferences the pointer.
TEST_P(TeamKits, EachTeamWearsItsOwnRow) {
    const int t = GetParam();
    ASSERT_EQ(core::kTeams[static_cast<std::size_t>(t)].name, expected().team) << "team order";
    EXPECT_EQ(figures::kKitColours[static_cast<std::size_t>(t)].key, expected().key);
    ASSERT_NE(figures::kitOf(t), nullptr);
    EXPECT_EQ(*figures::kitOf(t), expected().kit);
    ASSERT_NE(figures::bowlerSkinOf(t), nullptr);
    // Two levels of absence meet here: a null pointer means there is no such team, while a pointer
    // to an empty optional means a real team whose bowler keeps the neutral tint.
    EXPECT_EQ(*figures::bowlerSkinOf(t), expected().skin);
}

// Comparing whole kits cannot show whether the index operator picks the right field. Many kits
// repeat a colour, so it takes several teams to tell the parts apart: mixed-up legs and pads would
// show only for Bangladesh (0x329428 against 0x222926) and the Netherlands (0xD6562E against
// 0x1F2E35).
TEST_P(TeamKits, EachKitPartReadsItsOwnColour) {
    const Kit& kit = expected().kit;
    const Kit& table = *figures::kitOf(GetParam());
    EXPECT_EQ(table[KitPart::Helmet], kit.helmet);
    EXPECT_EQ(table[KitPart::Shirt], kit.shirt);
    EXPECT_EQ(table[KitPart::Stripe], kit.stripe);
    EXPECT_EQ(table[KitPart::Legs], kit.legs);
    EXPECT_EQ(table[KitPart::Pads], kit.pads);
}

TEST_P(TeamKits, TheStartFiguresFielderDepartsForAustraliaAlone) {
    const int t = GetParam();
    ASSERT_NE(figures::fielderKitOf(t), nullptr);
    // Index 0 is Australia, whose fielder wears 0x515514 where its own row has 0x111210, and a
    // 0xDE271F stripe in place of 0xF0CB56.
    if (t == 0) {
        EXPECT_EQ(*figures::fielderKitOf(t),
                  (Kit{0x515514, 0x515514, 0xDE271F, 0x515514, 0x515514}));
    } else {
        EXPECT_EQ(*figures::fielderKitOf(t), expected().kit);
    }
}

// The upper bound is exclusive, giving teams 0 to 9. The short key names the test because test
// names may not hold spaces, as "New Zealand" does.
INSTANTIATE_TEST_SUITE_P(Teams, TeamKits, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(
                                 kExpected[static_cast<std::size_t>(info.param)].key);
                         });

TEST(KitColours, PadsFollowTheLegsButForBangladeshAndTheNetherlands) {
    for (int t = 0; t < 10; ++t) {
        const Kit& k = *figures::kitOf(t);
        // Bangladesh: legs 0x329428, but pads and helmet both 0x222926.
        if (t == 8) {
            EXPECT_NE(k.pads, k.legs);
            EXPECT_EQ(k.pads, k.helmet);
        } else if (t == 9) {
            // The Netherlands: legs 0xD6562E, but pads and stripe both 0x1F2E35.
            EXPECT_NE(k.pads, k.legs);
            EXPECT_EQ(k.pads, k.stripe);
        } else {
            EXPECT_EQ(k.pads, k.legs) << t;
        }
    }
}

// The helmet is 0x392E3A and the three other dark parts are 0x342D36, close enough to be mistaken
// for one colour and merged.
TEST(KitColours, EnglandsHelmetIsADarkOfItsOwn) {
    const Kit& england = *figures::kitOf(1);
    EXPECT_NE(england.helmet, england.stripe);
    EXPECT_EQ(england.stripe, england.legs);
    EXPECT_EQ(england.legs, england.pads);
}

TEST(KitColours, OneSkinColourServesTheFiveTeamsThatHaveOne) {
    std::set<int> withSkin;
    for (int t = 0; t < 10; ++t) {
        // The condition asks whether the optional holds a value, not whether the colour is
        // non-zero.
        if (const auto& skin = *figures::bowlerSkinOf(t)) {
            withSkin.insert(t);
            EXPECT_EQ(*skin, kSkin);
        }
    }
    EXPECT_EQ(withSkin, (std::set<int>{2, 4, 6, 7, 8}));
}

// These are the values on either side of the valid range, 0 to 9, and some further out. A negative
// index has to be refused before it is turned into an unsigned one, where -1 would become huge.
TEST(KitColours, NoTeamOutsideTheTenHasAKit) {
    for (const int t : {-1, 10, 11, 1000}) {
        EXPECT_EQ(figures::kitOf(t), nullptr) << t;
        EXPECT_EQ(figures::fielderKitOf(t), nullptr) << t;
        EXPECT_EQ(figures::bowlerSkinOf(t), nullptr) << t;
    }
}

// --- the card figures' skin ---------------------------------------------------------------------

// Perceived lightness, enough to order shades of one tone.
int lightness(Rgb c) {
    // The weights add up to 1000, so the result is at most 255000 and integers suffice. For
    // 0xA58471 it is 299*165 + 587*132 + 114*113 = 139701.
    return 299 * stage::red(c) + 587 * stage::green(c) + 114 * stage::blue(c);
}

TEST(CardSkinShades, EachToneHasItsThreeShades) {
    using Shades = std::array<Rgb, 3>;
    ASSERT_NE(figures::cardSkinShadesOf("white"), nullptr);
    ASSERT_NE(figures::cardSkinShadesOf("brown"), nullptr);
    EXPECT_EQ(*figures::cardSkinShadesOf("white"), (Shades{0xA58471, 0x80645C, 0x8B6F60}));
    EXPECT_EQ(*figures::cardSkinShadesOf("brown"), (Shades{0x573A32, 0x533730, 0x472B22}));
}

// Two comparisons fix the full order of each set, and the sets differ in which shade is darkest.
// White gives 139701, 107460 and 117662, so its second is darkest; brown gives 65759, 62574 and
// 50346, so its third is.
TEST(CardSkinShades, ShadeOneIsTheLightestOfEachTone) {
    const auto& white = *figures::cardSkinShadesOf("white");
    const auto& brown = *figures::cardSkinShadesOf("brown");
    EXPECT_GT(lightness(white[0]), lightness(white[2]));
    EXPECT_GT(lightness(white[2]), lightness(white[1])) << "the white set's second shade is darker";
    EXPECT_GT(lightness(brown[0]), lightness(brown[1]));
    EXPECT_GT(lightness(brown[1]), lightness(brown[2])) << "the brown set's third shade is darkest";
}

// The look-up is an exact match: another case, a trailing space or an empty name finds nothing.
TEST(CardSkinShades, AnyOtherToneHasNone) {
    for (const std::string_view tone : {"", "White", "BROWN", "black", "white "}) {
        EXPECT_EQ(figures::cardSkinShadesOf(tone), nullptr) << '"' << tone << '"';
    }
}

}  // namespace
