#pragma once
// The ten default squads and the sixty bowler names, by teamIndex.
//
// A squad is fifteen slots, slot 1 first: slots 1-11 are the default eleven in batting order,
// 12-15 the reserves. Each slot names its player (the key of his record) and carries the slot's
// rating, which stays with that player when the user swaps slots.
//
// The bowler names are display texts only: they name the bowler of an over or a wicket while the
// team bowls and are never looked up among the player records.

#include <array>
#include <string_view>

#include "core/types.h"

namespace menus {

inline constexpr int kSquadSize = 15;
inline constexpr int kBowlersPerTeam = 6;

struct SquadSlot {
    std::string_view player;
    core::RatingLevel rating;
};

using Squad = std::array<SquadSlot, kSquadSize>;                    // slot 1 first
using BowlerNames = std::array<std::string_view, kBowlersPerTeam>;  // bowler slot 1 first

// The default squad of the team with this index, or none outside 0..9.
const Squad* squadOf(int teamIndex);

// The six bowler names of the team with this index, or none outside 0..9.
const BowlerNames* bowlersOf(int teamIndex);

}  // namespace menus
