#pragma once
// The fixed player records: one record for every player the game knows, the 150 of the ten
// squads and 153 more. The squad screen rebuilds `batsmenList` from them at every entry, and
// every reader reaches a player's details through his name alone.

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/state.h"

namespace menus {

inline constexpr std::size_t kPlayerCount = 303;

// The whole record table, as the squad screen builds it; the order means nothing.
std::vector<core::PlayerRecord> makePlayerRecords();

// The first record of `list` whose name is exactly `name` (case included), or none.
const core::PlayerRecord* findRecord(const std::vector<core::PlayerRecord>& list,
                                     std::string_view name);

}  // namespace menus
