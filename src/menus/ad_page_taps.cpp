/*
 * Ties store links to taps: pressed() notes when a gesture starts, and told() spends that tap on
 * the next store location, in time or not.
 */
#include "menus/ad_page_taps.h"

#include <cmath>

#include "menus/ad_bar.h"

namespace menus {

void AdPageTaps::pressed(std::int64_t ms, stage::Point at) {
    const bool sameGesture =
        pressAt_ && ms - *pressAt_ <= gestureMs_ &&
        std::hypot(at.x - pressPoint_.x, at.y - pressPoint_.y) <= gesturePixels_;
    pressAt_ = ms;
    pressPoint_ = at;
    // A continuing press leaves tapAt_ alone, so the second press of a double-click cannot bring
    // back a tap already spent.
    if (!sameGesture) tapAt_ = ms;
}

std::optional<std::string> AdPageTaps::told(std::string_view location, std::int64_t ms) {
    if (!opensOutside(location)) return std::string(location);
    const bool answersATap = tapAt_ && ms - *tapAt_ <= kTapGraceMs;
    tapAt_.reset();
    if (answersATap) return std::string(location);
    if (asksToClose(location)) return std::string(kCloseMarker);
    return std::nullopt;
}

}  // namespace menus
