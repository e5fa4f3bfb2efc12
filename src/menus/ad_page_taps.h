#pragma once
// The player's taps on the ad bar's page, and which of the page's moves they answer.
//
// A page can change its address as often as it likes, by itself (its history, its hash, a
// navigation every few milliseconds, a redirect), and each store location would open the
// desktop's browser. So a store location goes out only in answer to the player, as a browser
// lets a page open a pop-up only so soon after a user gesture: within kTapGraceMs of a tap on
// the page, and once for each tap. One gesture is one tap however many presses it takes: a
// double-click on a store link opens one store page. A move that is not the player's is not
// kept for a later tap; one that also asks to close the bar still closes it. Every other
// location is the page's own business and spends no tap.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stage/geometry.h"

namespace menus {

inline constexpr std::int64_t kTapGraceMs = 5000;

class AdPageTaps {
  public:
    // Presses closer together than `gestureMs` and `gesturePixels` continue one gesture (the
    // platform's double-click interval and distance).
    AdPageTaps(std::int64_t gestureMs, double gesturePixels)
        : gestureMs_(gestureMs), gesturePixels_(gesturePixels) {}

    // A finger or the mouse went down on the page at `at` (window pixels), `ms` into a steady
    // clock.
    void pressed(std::int64_t ms, stage::Point at);

    // What the game is told of the page's move to `location` at `ms`: the location itself, the
    // close marker alone (a store location that is not the player's but asks to close), or
    // nothing at all.
    std::optional<std::string> told(std::string_view location, std::int64_t ms);

  private:
    std::int64_t gestureMs_;
    double gesturePixels_;
    // The player's last tap, while it has not been spent.
    std::optional<std::int64_t> tapAt_;
    // The last press, whether it began a tap or continued one.
    std::optional<std::int64_t> pressAt_;
    stage::Point pressPoint_;
};

}  // namespace menus
