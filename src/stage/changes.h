#pragma once
// What changed in the picture between two display frames, told from the draw lists of the two:
// the display layer's answer to "what must be painted again?". A still screen (clips playing
// frames that look alike, timers ticking, texts set to what they already say) changes nothing.

#include <cstddef>
#include <optional>
#include <vector>

#include "stage/node.h"

namespace stage {

struct Change {
    std::optional<std::size_t> before;  // its index in the earlier list, if it showed there
    std::optional<std::size_t> after;   // its index in the later list, if it shows there
};

// Every item that appeared, went, looks different (art, place, alpha, tint) or now lies under
// something it lay over before. Repainting the boxes of these, where they were and where they
// are, gives the later picture from the earlier one.
std::vector<Change> compare(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);

// The boxes, in stage coordinates, of what changed: for each change the box it covered and the
// box it covers now.
std::vector<Rect> changedBoxes(const std::vector<DrawItem>& before,
                               const std::vector<DrawItem>& after);

}  // namespace stage
