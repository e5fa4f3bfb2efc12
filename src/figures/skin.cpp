// The skin of the card figures: each card is painted in the tone of the batsman it names.

#include <array>
#include <string>
#include <string_view>

#include "core/game_controller.h"
#include "figures/kit_colours.h"

namespace core {

namespace {

struct CardSkin {
    GameController::Card card;
    std::string_view path;
    std::array<int, 3> parts;  // skin1..skin3 present on the card; 0 for none
};

// The wicket card's figure has no second-shade part of its own: skin1 and skin3 only.
constexpr std::array<CardSkin, 3> kCardSkins{{
    {GameController::Card::Wicket, "out_mc", {1, 3, 0}},
    {GameController::Card::Celebration, "celebration_mc", {1, 2, 3}},
    {GameController::Card::Partnership, "partnership_mc", {1, 2, 3}},
}};

std::string skinPath(std::string_view card, int part) {
    return std::string(card) + ".skin" + std::to_string(part);
}

}  // namespace

void GameController::changeSkinColour(Card card, int battingPosition) {
    const std::array<stage::Rgb, 3>* shades =
        figures::cardSkinShadesOf(run.skinColourBatsman[battingPosition]);
    if (!shades) return;
    for (const CardSkin& skin : kCardSkins) {
        if (skin.card != card) continue;
        for (int part : skin.parts) {
            if (part == 0) continue;
            stage()
                .at(skinPath(skin.path, part))
                .setTint((*shades)[static_cast<std::size_t>(part - 1)]);
        }
    }
    // The opening batsman's brown tone also makes the celebration figure's skin fully opaque,
    // and nothing makes it see-through again.
    if (battingPosition == 1 && run.skinColourBatsman[1] == "brown") {
        for (int part = 1; part <= 3; ++part)
            stage().at(skinPath("celebration_mc", part)).setAlpha(1);
    }
}

}  // namespace core
