#pragma once
// A match started the way the player starts one: the menu's choices, the squad screen, and the
// confirm that runs the real match set-up, with the numbers that the set-up draws queued so that
// the weather, the target, the forms and the other group results come out as chosen. A team of
// the test's choosing is met as a semi-final opponent, which the between-matches screen sets.

#include <functional>
#include <optional>
#include <vector>

#include "core/game_controller.h"
#include "core/types.h"
#include "tournament/tables.h"

namespace tournamenttest {

struct MatchChoice {
    int battingTeam = 1;  // England
    // A semi-final against this team; none: the tournament's own next match.
    std::optional<int> knockOutOpponent{};
    core::OversSetting overs = core::OversSetting::Twenty;
    core::GameSpeed speed = core::GameSpeed::Medium;
    int competition = 0;  // "Ardentia"
    int difficulty = 3;   // "Full": nothing off the target
    core::Weather weather = core::Weather::SunnySpells;
    std::optional<int> target{};         // after the cut; none: the first of the list
    std::optional<int> targetWickets{};  // none: the first of the list
    core::Level3 batsmanForm = core::Level3::Medium;
    core::Level3 bowlerForm = core::Level3::Medium;
    // The winner of each group match drawn at the first match; none: its first team.
    std::function<int(const tournament::Fixture&)> fixtureWinner{};
};

// The number that draws entry `index` of a list of `length`.
double drawOf(std::size_t index, std::size_t length);

// The menu's five choices, as its selectors leave them, and the move to the squad screen.
void chooseInMenu(core::GameController& game, const MatchChoice& choice);

// The numbers that the set-up draws, in its order, for the match the run stands at: at the
// first group match the sixteen other group results, then the six bowlers' forms, the eleven
// batsmen's, the weather, the target and the opposition's wickets. Throws
// std::invalid_argument for a choice that no draw gives (a target outside the list).
std::vector<double> setUpDraws(const core::GameController& game, const MatchChoice& choice);

// On the squad screen: queues the set-up's draws and confirms the eleven. Throws
// std::runtime_error unless the match screen came up having drawn exactly those numbers.
void confirmEleven(core::GameController& game, const MatchChoice& choice);

// chooseInMenu, then a knock-out's opponent and stage, then confirmEleven.
void startMatch(core::GameController& game, const MatchChoice& choice);

}  // namespace tournamenttest
