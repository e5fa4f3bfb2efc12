/*
 * Turns a team index or skin tone into colours from the constant tables, and puts colours on a
 * figure's named parts. Look-ups answer an unknown key with null, so callers test the pointer
 * before painting; a missing part throws instead.
 */
#include "figures/kit_colours.h"

#include <stdexcept>
#include <string>

#include "figures/kit_paint.h"

namespace figures {

std::string_view kitPartName(KitPart part) {
    switch (part) {
        case KitPart::Helmet:
            return "helmet";
        case KitPart::Shirt:
            return "shirt";
        case KitPart::Stripe:
            return "stripe";
        case KitPart::Legs:
            return "legs";
        case KitPart::Pads:
            return "pads";
    }
    // Reached only by a value outside the enumerators; falls back to the helmet as
    // `Kit::operator[]` does, so name and colour still agree.
    return "helmet";
}

namespace {
bool isTeam(int team) {
    // A side not given reads as -1 and fails here, before the callers' casts to an unsigned index.
    return team >= 0 && team < static_cast<int>(kKitColours.size());
}
}  // namespace

const Kit* kitOf(int team) {
    return isTeam(team) ? &kKitColours[static_cast<std::size_t>(team)].kit : nullptr;
}

const Kit* fielderKitOf(int team) {
    return team == 0 ? &kAustraliaFielderKit : kitOf(team);
}

const std::optional<stage::Rgb>* bowlerSkinOf(int team) {
    // Team 0 gives a pointer to an empty entry, which `tint` takes as neutral; team 10 gives null,
    // which must not be dereferenced.
    return isTeam(team) ? &kBowlerSkin[static_cast<std::size_t>(team)] : nullptr;
}

const std::array<stage::Rgb, 3>* cardSkinShadesOf(std::string_view tone) {
    for (const SkinShades& s : kCardSkinShades) {
        // The match is exact, so "White" finds nothing.
        if (s.tone == tone) return &s.shades;
    }
    return nullptr;
}

namespace paint {

stage::Node& part(stage::Clip& figure, std::string_view name) {
    stage::Node* found = figure.child(name);
    if (!found) {
        throw std::logic_error("the figure '" + figure.name() + "' has no part '" +
                               std::string(name) + "' to paint");
    }
    return *found;
}

void tint(stage::Clip& figure, std::string_view name, std::optional<stage::Rgb> colour) {
    stage::Node& p = part(figure, name);
    if (colour) {
        p.setTint(*colour);
    } else {
        // Clearing removes a tint left by an earlier paint.
        p.clearTint();
    }
}

}  // namespace paint

}  // namespace figures
