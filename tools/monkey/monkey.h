#pragma once
// The monkey: the whole game on a headless stage, fed a seeded stream of random input (presses,
// releases, taps and drags at random stage points and, more often, on the controls that show)
// and random advances of the clock, with every rule a scorecard keeps checked after every event.
// The stream depends on the seed and the mode alone, so a failure at event E of seed S is played
// again exactly by running seed S to event E.
//
// Random mode plays as a careless player would and the game's own generator draws. Steered mode
// plays to win: it taps the controls that move play on, keeps its steps short enough to meet the
// ball, and queues the game's draws low, which favour the batting side (sixes first in the
// outcome lists, the lowest targets, the first team named in the other group results), so that
// semi-finals, finals and the winners' banner are reached too.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/game_controller.h"
#include "scoring/scorecard_view.h"

namespace monkey {

enum class Mode { Random, Steered };

// A rule that does not hold, and what broke it.
struct Broken {
    std::string rule;
    std::string detail;
};

// When an observer is called: after a display frame the monkey advanced, or after an event
// (the frames it advanced have each been observed by then).
enum class Moment { Frame, Event };

struct Options {
    std::uint64_t seed = 1;
    std::int64_t events = 100000;
    Mode mode = Mode::Random;
    // Every event from this one on is written to the trace, with what the monkey saw after it.
    std::optional<std::int64_t> traceFrom;
    // Where the number of the event under way is kept, when someone wants to know it.
    volatile std::int64_t* progress = nullptr;
    // Runs before every event; the monkey's own tests spoil the game through it, to see the
    // rules catch the fault.
    std::function<void(core::GameController&)> meddle;
    // Watches what the game shows, as a window would: called after every display frame and after
    // every event with the stage and the number of the event under way. What it returns counts as
    // a broken rule, and the run stops there as at any other. The monkey's stream is the same
    // with an observer or without.
    std::function<std::optional<Broken>(stage::Stage&, Moment, std::int64_t event)> observe;
    // Ends the run before the next event when it returns true (an observer that has seen enough).
    std::function<bool()> enough;
};

// What a run went through.
struct Tally {
    std::int64_t events = 0;
    std::int64_t checks = 0;  // rule checks made, summed over every event
    std::int64_t balls = 0;   // deliveries started
    std::int64_t gameMs = 0;  // game time played
    int matches = 0, won = 0, lost = 0;
    int semiFinals = 0, finals = 0;
    int tournaments = 0;  // end screens reached
    int banners = 0;      // end screens that showed the winners' banner
    // The longest time from a ball's start to the next start badge or the match's summary.
    std::int64_t longestBallMs = 0;
};

struct Failure {
    std::int64_t event = 0;  // 1-based: the event after which the rule broke
    std::string rule;
    std::string detail;
    std::string lastEvent;  // the event as the trace writes it
};

struct Result {
    Tally tally;
    std::optional<Failure> failure;
};

// --- the rules ----------------------------------------------------------------------------------

// The most a ball may take, from the press that starts it to the next start badge or the match
// summary, whatever the player does: the slowest flight, its four-second countdown and room to
// spare. A ball that takes longer has stalled.
constexpr std::int64_t kLongestBallMs = 15000;
// The most game time the player may go without a single control that a finger can reach.
constexpr std::int64_t kLongestWithoutControlMs = 30000;

// The rules every scorecard keeps, and the rules of the run's flow; the names are what a failure
// reports.
inline constexpr const char* kRules[] = {
    "the screen is one of the six",
    "the total is the batsmen's runs plus wides, no-balls, byes and leg byes",
    "at most 6 legal balls in the over",
    "at most 6 legal balls in each bowler's over",
    "wickets never above the innings' limit",
    "overs never above the innings' limit",
    "a ball ends within 15 s of game time",
    "a control to tap within 30 s of game time",
    "the game never throws",
};

// Checks the scorecard's rules on `card` and the screen number; returns how many checks were made
// and, in `broken`, the first rule that does not hold.
int checkScorecard(const scoring::ScorecardView& card, int screen, std::optional<Broken>& broken);

// --- running ------------------------------------------------------------------------------------

// Plays `options.events` events of the stream of `options.seed`, or until a rule breaks.
Result run(const Options& options, std::ostream& trace);

// The command that plays a failure again, with its trace from a little before it.
std::string replayCommand(const Options& options, std::int64_t event);

}  // namespace monkey
