#pragma once
// How a figure's frame scripts paint its named parts: each part a flat tint of its colour.

#include <optional>
#include <string>
#include <string_view>

#include "figures/kit_colours.h"
#include "stage/node.h"

namespace figures::paint {

// The figure's own part of that name; a frame script that names a part the art lacks is a
// fault of the art, so it throws std::logic_error naming it.
stage::Node& part(stage::Clip& figure, std::string_view name);

// A flat tint of `colour` on the part, or the neutral tint (the drawn colours) for none.
void tint(stage::Clip& figure, std::string_view name, std::optional<stage::Rgb> colour);

// Paints the parts named <kind><ending> (e.g. "helmet3", "shirt1Field") of the given kinds,
// in the order given, each with the kit's colour of its own kind.
template <class Kinds>
void kit(stage::Clip& figure, const Kit& kit, std::string_view ending, const Kinds& kinds) {
    for (const KitPart kind : kinds) {
        std::string name(kitPartName(kind));
        name += ending;
        tint(figure, name, kit[kind]);
    }
}
// All five: helmet, shirt, stripe, legs and pads.
inline void kit(stage::Clip& figure, const Kit& k, std::string_view ending) {
    kit(figure, k, ending, kKitParts);
}

}  // namespace figures::paint
