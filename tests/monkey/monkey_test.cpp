// The monkey's own checks: each scorecard rule catches the fault it is there for, and a seed
// plays the same stream on every run, so that a failure can be played again.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "match_start.h"
#include "monkey.h"
#include "scoring/scorecard_view.h"
#include "stage/stage.h"

namespace {

// A five-over match (two wickets) just set up, as the player sets one up.
struct FreshMatch {
    // Sets the match up through startMatch, so a test begins with the state a player would have
    // and then spoils it through game.
    FreshMatch() {
        tournamenttest::MatchChoice five;
        five.overs = core::OversSetting::Five;
        tournamenttest::startMatch(game, five);
    }
    // Returns an empty optional when the rules hold. The number of checks goes out through the
    // pointer, which may be left null.
    std::optional<monkey::Broken> check(int screen, int* checks = nullptr) const {
        std::optional<monkey::Broken> broken;
        const int made = monkey::checkScorecard(scoring::ScorecardView(game), screen, broken);
        if (checks) *checks = made;
        return broken;
    }

    // The stage must stay declared above the game: members are built in this order, and the game
    // is constructed with a reference to the stage.
    stage::Stage stage;
    core::GameController game{stage};
};

TEST(ScorecardRules, AFreshMatchKeepsEveryRule) {
    const FreshMatch m;
    int checks = 0;
    const std::optional<monkey::Broken> broken = m.check(core::MatchScreen, &checks);
    // The streamed message is evaluated only when the expectation fails, so the empty optional is
    // not dereferenced on a pass.
    EXPECT_FALSE(broken) << broken->rule << ": " << broken->detail;
    EXPECT_EQ(checks, 11);  // screen, total, the over, six bowlers, wickets, overs
}

TEST(ScorecardRules, EachRuleCatchesItsFault) {
    // Each case breaks one thing and names the rule that must answer. The first three score faults
    // each move a different term of total = batsmen + wides, so the equation is tested from all
    // sides.
    const struct {
        const char* fault;
        std::function<void(core::GameController&)> spoil;
        int screen;
        const char* rule;
        // A part of the detail text that must appear, so the check has to report the offending
        // numbers and not just the rule.
        const char* says;
    } cases[] = {
        {"no screen", [](core::GameController&) {}, 0, monkey::kRules[0], "screen 0"},
        {"a seventh screen", [](core::GameController&) {}, 7, monkey::kRules[0], "screen 7"},
        {"a run nobody scored", [](core::GameController& g) { g.match.totalScore += 1; }, 4,
         monkey::kRules[1], "total 1, but batsmen 0 + wides 0"},
        {"a striker's run left off the total",
         [](core::GameController& g) { g.match.batsmen[1].totalScore += 4; }, 4,
         monkey::kRules[1], "= 4"},
        {"a wide counted twice", [](core::GameController& g) { g.match.totalScoreWide += 1; }, 4,
         monkey::kRules[1], "wides 1"},
        {"a seventh ball in the over", [](core::GameController& g) { g.match.totalBalls = 7; },
         4, monkey::kRules[2], "7 balls"},
        {"a ball taken back twice", [](core::GameController& g) { g.match.totalBalls = -1; }, 4,
         monkey::kRules[2], "-1 balls"},
        {"a bowler's seventh ball",
         [](core::GameController& g) { g.match.bowlers[3].totalBalls = 7; }, 4,
         monkey::kRules[3], "bowler 3 has 7"},
        {"a third wicket in five overs", [](core::GameController& g) { g.match.totalWickets = 3; },
         4, monkey::kRules[4], "3 wickets in 5 Overs (at most 2)"},
        {"a sixth over in five", [](core::GameController& g) { g.match.totalOver = 6; }, 4,
         monkey::kRules[5], "6 overs in 5 Overs"},
    };
    for (const auto& c : cases) {
        // A new match for each case keeps one fault from carrying over and tripping an earlier
        // rule in the next.
        FreshMatch m;
        c.spoil(m.game);
        const std::optional<monkey::Broken> broken = m.check(c.screen);
        // This has to be an ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(broken) << c.fault;
        EXPECT_EQ(broken->rule, c.rule) << c.fault;
        EXPECT_NE(broken->detail.find(c.says), std::string::npos) << c.fault << ": " << broken->detail;
    }
}

TEST(MonkeyRun, ASeedPlaysTheSameStreamEveryTime) {
    for (const monkey::Mode mode : {monkey::Mode::Random, monkey::Mode::Steered}) {
        monkey::Options options;
        options.seed = 11;
        options.events = 500;
        options.mode = mode;
        // Tracing from the first event makes the compared text cover the whole stream, not just
        // its tail.
        options.traceFrom = 1;
        std::ostringstream first, again, shorter;
        const monkey::Result a = monkey::run(options, first);
        const monkey::Result b = monkey::run(options, again);
        ASSERT_FALSE(a.failure) << a.failure->rule << ": " << a.failure->detail;
        EXPECT_EQ(a.tally.events, 500);
        EXPECT_GT(a.tally.gameMs, 0);
        EXPECT_EQ(first.str(), again.str());
        EXPECT_EQ(a.tally.gameMs, b.tally.gameMs);
        EXPECT_EQ(a.tally.checks, b.tally.checks);
        // A run told to stop at an event has played exactly the longer run's stream up to it.
        options.events = 450;
        monkey::run(options, shorter);
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means the shorter trace is a prefix of the longer one.
        EXPECT_EQ(first.str().rfind(shorter.str(), 0), 0u);
        EXPECT_GT(first.str().size(), shorter.str().size());
    }
}

TEST(MonkeyRun, AStallIsCaughtAndNamed) {
    const struct {
        const char* fault;
        // Handed to the run as options.meddle, so it works on the live game and must cope with
        // whatever state it finds there.
        std::function<void(core::GameController&)> spoil;
        const char* rule;
    } cases[] = {
        {"a countdown that stops",
         [](core::GameController& g) {
             // The timer may be absent or already stopped, so both are tested before it is
             // stopped.
             if (g.match.bowlingTimer && g.match.bowlingTimer->running()) g.match.bowlingTimer->stop();
         },
         monkey::kRules[6]},
        {"a squad screen with nothing to tap",
         [](core::GameController& g) {
             // Hiding the root only on the squad screen leaves the other screens playable, so the
             // run can get that far.
             if (g.stage().currentScreen() == core::SquadScreen) g.stage().root().hide();
         },
         monkey::kRules[7]},
    };
    for (const auto& c : cases) {
        monkey::Options options;
        options.seed = 11;
        options.events = 5000;
        options.mode = monkey::Mode::Steered;
        options.meddle = c.spoil;
        std::ostringstream trace;
        const monkey::Result r = monkey::run(options, trace);
        ASSERT_TRUE(r.failure) << c.fault;
        EXPECT_EQ(r.failure->rule, c.rule) << c.fault << ": " << r.failure->detail;
        // The count of events played equals the number of the failing event, so the run ends at
        // the failure.
        EXPECT_EQ(r.tally.events, r.failure->event) << c.fault;
        EXPECT_LT(r.failure->event, options.events) << c.fault;
    }
}

TEST(MonkeyRun, TheReplayNamesTheSeedTheEventAndTheMode) {
    monkey::Options options;
    options.seed = 7;
    options.mode = monkey::Mode::Steered;
    // The trace begins 40 events before the end: 12345 - 40 = 12305.
    EXPECT_EQ(monkey::replayCommand(options, 12345),
              "crease-monkey --seed 7 --events 12345 --steer --trace-from 12305");
    options.mode = monkey::Mode::Random;
    // Here 10 - 40 would be negative, so the start is held at event 1. Random mode adds no mode
    // flag.
    EXPECT_EQ(monkey::replayCommand(options, 10), "crease-monkey --seed 7 --events 10 --trace-from 1");
}

}  // namespace
