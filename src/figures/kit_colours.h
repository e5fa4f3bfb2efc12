#pragma once
// The colours the cricketers wear: each team's kit, the bowlers' skin, the one fielder who
// dresses apart, and the skin shades of the card figures. Every figure and card paints its
// named parts from these tables with a flat tint, so a part shows its team's colour whole.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "stage/art.h"

namespace figures {

// The parts of a cricketer that take a team's colour. A part's name starts with its kind in
// lower case (`helmet3`, `shirt1OtherBatsman`); the bowler's skin is painted too, but its colour
// comes from `kBowlerSkin`, not from the kit.
enum class KitPart { Helmet, Shirt, Stripe, Legs, Pads };
inline constexpr std::array<KitPart, 5> kKitParts{KitPart::Helmet, KitPart::Shirt, KitPart::Stripe,
                                                  KitPart::Legs, KitPart::Pads};
// "helmet", "shirt", "stripe", "legs", "pads": the start of the part's name.
std::string_view kitPartName(KitPart part);

// One team's kit, by kit part.
struct Kit {
    stage::Rgb helmet, shirt, stripe, legs, pads;

    constexpr stage::Rgb operator[](KitPart part) const {
        switch (part) {
            case KitPart::Helmet:
                return helmet;
            case KitPart::Shirt:
                return shirt;
            case KitPart::Stripe:
                return stripe;
            case KitPart::Legs:
                return legs;
            case KitPart::Pads:
                return pads;
        }
        return helmet;
    }
    friend constexpr bool operator==(const Kit&, const Kit&) = default;
};

struct TeamKit {
    std::string_view key;  // the short key a team's kit goes by
    Kit kit;
};

// By team index 0..9 (Australia .. Netherlands). Most teams wear their pads in their trousers'
// colour; Bangladesh wear them in the helmet's near-black and the Netherlands in the stripe's navy.
inline constexpr std::array<TeamKit, 10> kKitColours{{
    {"Aus", {0x111210, 0x111210, 0xF0CB56, 0x111210, 0x111210}},
    {"Eng", {0x392E3A, 0xEB543A, 0x342D36, 0x342D36, 0x342D36}},
    {"Ind", {0x2F354D, 0x4493CF, 0xFF5800, 0x4493CF, 0x4493CF}},
    {"NZ", {0x2E343C, 0x2E343C, 0xF0F4FD, 0x2E343C, 0x2E343C}},
    {"Pak", {0x2B461F, 0x2B461F, 0xE3B87A, 0x2B461F, 0x2B461F}},
    {"SA", {0x343F45, 0xEBBF06, 0x106D6A, 0x106D6A, 0x106D6A}},
    {"Sri", {0x212030, 0x0A548C, 0xFEC81F, 0x0A548C, 0x0A548C}},
    {"WI", {0xBE3135, 0xBE3135, 0xA9D8F5, 0xBE3135, 0xBE3135}},
    {"Bang", {0x222926, 0x329428, 0xDE271F, 0x329428, 0x222926}},
    {"Neth", {0x23313C, 0xD6562E, 0x1F2E35, 0xD6562E, 0x1F2E35}},
}};

// The bowler's skin by team: one colour for the five teams that have one; none means the
// neutral tint, which shows the skin as it is drawn.
inline constexpr stage::Rgb kBowlerSkinColour = 0x674D2A;
inline constexpr std::array<std::optional<stage::Rgb>, 10> kBowlerSkin{{
    std::nullopt,       // Australia
    std::nullopt,       // England
    kBowlerSkinColour,  // India
    std::nullopt,       // New Zealand
    kBowlerSkinColour,  // Pakistan
    std::nullopt,       // South Africa
    kBowlerSkinColour,  // Sri Lanka
    kBowlerSkinColour,  // West Indies
    kBowlerSkinColour,  // Bangladesh
    std::nullopt,       // Netherlands
}};

// The start figure's fielder does not field in Australia's black and gold but in olive with a
// red stripe; every other figure of Australia wears the table's row.
inline constexpr Kit kAustraliaFielderKit{0x515514, 0x515514, 0xDE271F, 0x515514, 0x515514};

// The card figures' skin: three shades of each tone, shade k for the part numbered k
// (`skin1` .. `skin3`).
struct SkinShades {
    std::string_view tone;  // the tone a player record carries: "white" or "brown"
    std::array<stage::Rgb, 3> shades;
};
inline constexpr std::array<SkinShades, 2> kCardSkinShades{{
    {"white", {0xA58471, 0x80645C, 0x8B6F60}},
    {"brown", {0x573A32, 0x533730, 0x472B22}},
}};

// --- look-ups: a team index outside 0..9 finds nothing, and then nothing is painted ----------

const Kit* kitOf(int team);
// The start figure's fielder: Australia's departure, else the team's kit.
const Kit* fielderKitOf(int team);
// The bowler's skin entry (a colour, or empty for the neutral tint); null outside 0..9.
const std::optional<stage::Rgb>* bowlerSkinOf(int team);
// The shades of a tone, or none for any text but "white" and "brown".
const std::array<stage::Rgb, 3>* cardSkinShadesOf(std::string_view tone);

}  // namespace figures
