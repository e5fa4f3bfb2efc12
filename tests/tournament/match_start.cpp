/*
 * Turns a test's match choices into a running match by writing them into the run state and feeding
 * the set-up chosen random numbers. The choices must be in the run before the draws are worked
 * out, because the batting team and match number decide which draws there are. The draws are then
 * queued and the confirm tapped, and the random source's counters show whether the set-up used
 * exactly that queue.
 */
#include "match_start.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "stage/stage.h"

namespace tournamenttest {

namespace {

// The first match wins when a value is repeated: 2 in {1, 1, 2, 2} has index 2 and gives 2.5 / 4 =
// 0.625. An empty list throws here, so drawOf is not reached with length zero.
template <class T>
double drawOfValue(const std::vector<T>& list, const T& value, const char* what) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) throw std::invalid_argument(std::string("no draw gives that ") + what);
    return drawOf(static_cast<std::size_t>(it - list.begin()), list.size());
}

}  // namespace

// Aims at the middle of the entry's equal share of 0 to 1, away from rounding at the edges: index
// 2 of 5 gives 0.5. The length must not be zero.
double drawOf(std::size_t index, std::size_t length) {
    return (static_cast<double>(index) + 0.5) / static_cast<double>(length);
}

void chooseInMenu(core::GameController& game, const MatchChoice& choice) {
    core::RunState& run = game.run;
    run.iLeague1 = choice.battingTeam;
    run.iOversSelection = static_cast<int>(choice.overs);
    run.gameLeague = static_cast<int>(choice.speed);
    run.ardentiaLeague = choice.competition;
    run.difficultyLeague = choice.difficulty;
    game.stage().gotoScreen(core::SquadScreen);
}

std::vector<double> setUpDraws(const core::GameController& game, const MatchChoice& choice) {
    std::vector<double> draws;
    if (game.run.gameNumber == 1) {
        for (const tournament::Fixture& f : tournament::kFixtures) {
            if (tournament::plays(f, game.run.iLeague1)) continue;
            const int winner = choice.fixtureWinner ? choice.fixtureWinner(f) : f.first;
            // The midpoints of a two-entry list. Any winner other than the first team counts as
            // the second.
            draws.push_back(winner == f.first ? 0.25 : 0.75);
        }
    }
    // Each list is searched separately since the same form stands at different places. High
    // throws, as the fifth and sixth lists do not hold it.
    for (const tournament::FormList& list : tournament::kBowlerFormLists) {
        draws.push_back(drawOfValue(list.list(), choice.bowlerForm, "bowler form"));
    }
    for (int p = 1; p <= 11; ++p) {
        draws.push_back(
            drawOfValue(tournament::kBatsmanFormList.list(), choice.batsmanForm, "batsman form"));
    }
    draws.push_back(drawOf(static_cast<std::size_t>(choice.weather), core::kWeather.size()));

    const std::vector<int> targets = tournament::targetList(choice.weather, choice.overs);
    const int cut = tournament::difficultyCut(
        choice.difficulty, choice.speed == core::GameSpeed::Classic, choice.overs);
    // The list holds totals before the cut, so the cut is added back: a wanted 150 with a cut of
    // 30 is looked up as 180.
    draws.push_back(choice.target ? drawOfValue(targets, *choice.target + cut, "target")
                                  : drawOf(0, targets.size()));
    const std::vector<int> wickets = tournament::wicketsList(choice.overs);
    draws.push_back(choice.targetWickets ? drawOfValue(wickets, *choice.targetWickets, "wickets")
                                         : drawOf(0, wickets.size()));
    return draws;
}

void confirmEleven(core::GameController& game, const MatchChoice& choice) {
    stage::Stage& stage = game.stage();
    const std::vector<double> draws = setUpDraws(game, choice);
    const std::uint64_t before = stage.random().draws();
    stage.random().queue(draws);
    stage.tapOn(stage.at("chosenButton_btn"));
    if (stage.currentScreen() != core::MatchScreen) {
        throw std::runtime_error("the confirm did not reach the match screen");
    }
    // The count catches a set-up that drew too many or too few; the queue check catches numbers
    // left over.
    if (stage.random().draws() - before != draws.size() || stage.random().queued() != 0) {
        throw std::runtime_error("the set-up drew " +
                                 std::to_string(stage.random().draws() - before) +
                                 " numbers, not " + std::to_string(draws.size()));
    }
}

void startMatch(core::GameController& game, const MatchChoice& choice) {
    chooseInMenu(game, choice);
    if (choice.knockOutOpponent) {
        // Set before confirmEleven, so that setUpDraws sees a knock-out and leaves out the group
        // results.
        game.run.gameNumber = tournament::kSemiFinal;
        game.run.iLeague2 = *choice.knockOutOpponent;
    }
    confirmEleven(game, choice);
}

}  // namespace tournamenttest
