#pragma once
// Until the tournament's match set-up lands, this stands in for it: on the match screen as the
// art lays it, it sets every field the ball cycle reads as the set-up would, in the set-up's
// order (confidences while the previous match's runs stand, the countdown timer made and reset,
// the weather drawn, then the intro's weather and the first ball), and the fields the set-up
// resets only after the first ball's set-up. It draws no random number: the forms, weather and
// target are given, so that a test's queued numbers all go to the ball.
//
// The eleven and the bowlers carry invented names; the bowler ratings are each team's own.

#include <string>
#include <string_view>

#include "core/game_controller.h"
#include "core/types.h"

namespace balltest {

struct MatchOptions {
    int battingTeam = 1;  // England
    int bowlingTeam = 0;  // Australia
    std::string weather = "Sunny Spells";
    std::string overs = "20 Overs";
    int target = 150;
    core::GameSpeed speed = core::GameSpeed::Medium;
    int competition = 0;  // 0 "Ardentia", 1 "Ardentia 16"
    core::Level3 batsmanForm = core::Level3::Medium;
    core::Level3 bowlerForm = core::Level3::Medium;
};

struct Player {
    std::string_view name;
    std::string_view shirt;
    std::string_view category;
    std::string_view categoryAlt;
    core::RatingLevel rating;  // his slot rating
};
// The user's eleven in batting order, position 1 first.
const Player& player(int position);
std::string batsmanName(int position);
// Bowler slot k (1..6) of team `team`.
std::string bowlerName(int team, int slot);
// The rating the set-up gives the bowler in slot k of team `team`.
core::RatingLevel bowlerRating(int team, int slot);

// The set-up's work on the match screen that is up now.
void standInMatchSetUp(core::GameController& game, const MatchOptions& options);

// Enters the match screen and sets the match up as above.
void startMatch(core::GameController& game, const MatchOptions& options);

}  // namespace balltest
