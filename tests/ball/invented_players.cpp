/*
 * Holds the made-up players of a test match in constant tables and hands them out by number. One
 * eleven serves whichever team bats, while bowlers differ by team in rating and in the initial
 * before their surname. Batting positions and bowler slots count from 1 and are shifted to the
 * tables' 0, but team numbers are used as they are. The match set-up reads these functions to fill
 * the squad, the bowling sides and the ratings.
 */
#include <array>

#include "match_set_up_stand_in.h"

namespace balltest {

using core::RatingLevel;

namespace {

// Invented players, in batting order.
constexpr std::array<Player, 11> kEleven{{
    {"Rowan Askew", "11", "Top Order", "Top Order", RatingLevel::High},
    {"Callum Threlfall", "23", "Top Order", "Top Order", RatingLevel::High},
    {"Idris Mawby", "7", "Top Order", "Top Order", RatingLevel::MediumHigh},
    {"Jonah Pickersgill", "18", "Top Order", "Top Order", RatingLevel::MediumHigh},
    {"Felix Ormerod", "4", "Level Two", "Level Two", RatingLevel::Medium},
    {"Lewin Castell", "31", "Level Two", "Top Order", RatingLevel::Medium},
    {"Barnaby Quilter", "9", "Level Three", "Level Three", RatingLevel::Medium},
    {"Theo Wragge", "66", "Level Four", "Level Four", RatingLevel::LowMedium},
    {"Ansel Dunmore", "2", "Level Four", "Level Four", RatingLevel::LowMedium},
    {"Caspar Hollins", "15", "Level Four", "Level Four", RatingLevel::LowMedium},
    {"Ewan Stirk", "99", "Level Six", "Top Order", RatingLevel::LowMedium},
}};

// One set of surnames serves all the teams, so two teams whose names begin with the same letter
// have bowlers of the same names.
constexpr std::array<std::string_view, 6> kBowlerSurnames{"Brennock", "Tallis",   "Quayle",
                                                          "Merriden", "Oakshott", "Vance"};

using H = RatingLevel;
// The six bowlers' ratings by team, as the set-up gives them.
constexpr std::array<std::array<RatingLevel, 6>, 10> kBowlerRatings{{
    {H::High, H::High, H::MediumHigh, H::MediumHigh, H::Medium, H::Medium},          // AUS
    {H::High, H::MediumHigh, H::MediumHigh, H::MediumHigh, H::Medium, H::Medium},    // ENG
    {H::High, H::High, H::MediumHigh, H::MediumHigh, H::Medium, H::Medium},          // IND
    {H::High, H::High, H::MediumHigh, H::MediumHigh, H::Medium, H::Medium},          // NZ
    {H::High, H::High, H::MediumHigh, H::High, H::Medium, H::Medium},                // PAK
    {H::High, H::High, H::MediumHigh, H::MediumHigh, H::MediumHigh, H::Medium},      // SA
    {H::High, H::High, H::MediumHigh, H::MediumHigh, H::Medium, H::Medium},          // SRI
    {H::High, H::High, H::MediumHigh, H::MediumHigh, H::Medium, H::Medium},          // WI
    {H::MediumHigh, H::High, H::MediumHigh, H::Medium, H::Medium, H::Medium},        // BAN
    {H::MediumHigh, H::MediumHigh, H::MediumHigh, H::Medium, H::Medium, H::Medium},  // NED
}};

}  // namespace

// The position must be 1 to 11, as the array index is not range-checked. The reference points into
// a constant table and stays valid for the whole run.
const Player& player(int position) {
    return kEleven[static_cast<std::size_t>(position - 1)];
}

std::string batsmanName(int position) {
    return std::string(player(position).name);
}

// Joins the first letter of the team's name to the slot's surname: team 0, Australia, with slot 1
// gives "A. Brennock".
std::string bowlerName(int team, int slot) {
    return std::string(1, core::kTeams[static_cast<std::size_t>(team)].name[0]) + ". " +
           std::string(kBowlerSurnames[static_cast<std::size_t>(slot - 1)]);
}

// The team counts from 0 and the slot from 1, so team 8 with slot 2 reads the second entry of the
// BAN row, High.
RatingLevel bowlerRating(int team, int slot) {
    return kBowlerRatings[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot - 1)];
}

}  // namespace balltest
