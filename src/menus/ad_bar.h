#pragma once
// The ad bar: a web view over the whole stage showing the ad network's page. The page closes it
// by moving to a "closeappnext://" location and sends store links as "market://" locations;
// the game adds a close control of its own so that a page that never asks to close cannot
// lock the player out.

#include <cstdint>
#include <string>
#include <string_view>

#include "stage/geometry.h"

namespace menus {

// Build settings (CMake cache variables `adServerAddress` and `adPlacementId`).
extern const std::string_view kAdServerAddress;
extern const std::string_view kAdPlacementId;

inline constexpr std::string_view kAdBarPath = "/html5Bar/mobileClosebtn.html";
// Goes out as it stands: the game never puts a device identifier in its place.
inline constexpr std::string_view kAdvertisingIdLiteral = "[ADVERTISING_ID]";
inline constexpr stage::Rect kAdBarArea{0, 0, 480, 800};

inline constexpr std::string_view kStoreMarker = "market://";
inline constexpr std::string_view kCloseMarker = "closeappnext://";
inline constexpr std::string_view kLinkWindowName = "_blank";

// The game's own way out, laid over the page's top-right corner once the page has had its time.
inline constexpr std::string_view kAdBarCloseControl = "adBarClose_btn";
inline constexpr std::int64_t kAdBarCloseDelayMs = 5000;

// The page address: server, path, then `id` and `dId` in that order.
std::string adBarPageAddress(std::string_view server, std::string_view placementId);

// Whether the location holds the marker anywhere, in any mix of capitals.
bool holdsMarker(std::string_view location, std::string_view marker);

// Whether a location is handed to the world outside: it holds the store marker, and its own
// scheme is one a store link may use (market, http or https), so that a page cannot have the
// game open, say, a "javascript:" or "file:" location that merely mentions the marker.
bool opensOutside(std::string_view location);

bool asksToClose(std::string_view location);

}  // namespace menus
