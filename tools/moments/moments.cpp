/*
 * Builds play scripts as a chain of strings, each one the previous moment's script plus the lines
 * that lead on to the next, so every script runs from start-up. screens() pairs them with names
 * and named() looks one up. reach() makes a fresh GameRun and plays the moment's script on it
 * through script::runText, where the first failed check becomes an exception.
 */
#include "moments.h"

#include <sstream>
#include <stdexcept>

#include "core/game_controller.h"
#include "script.h"

namespace moments {
namespace {

// These strings are initialised from top to bottom, so each must stay below the one it extends.
const std::string kMenu = "tap splashIntro.twentyovers_btn\n";
const std::string kSquad = kMenu + "tap introMenuButtons.twentyovers_btn\nexpect screen 3\n";
// The set-up's own draws (the other group results, the forms, the weather, the target and the
// opposition's wickets) held fixed, so that every run meets the same match.
const std::string kMatchIntro = kSquad +
                                "random 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 0.25 "
                                "0.25 0.25 0.25 0.25 0.25 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 "
                                "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.4 0.5 0.5\n"
                                "tap chosenButton_btn\nexpect screen 4\n"
                                "tap fixturesGroup1_mc\ntap fixturesGroup2_mc\n"
                                "expect visible intro_mc\n";
const std::string kPreBall = kMatchIntro + "tap intro_mc\nexpect visible start_btn\n";
// A good ball on the off side left alone hits the stumps.
const std::string kWicket = kPreBall +
                            "random 0.5 0.25 0.1 0.99\npress start_btn\n"
                            "until text outcome_txt \"Out\" 200\nuntil visible out_mc 200\n";
// Two more such balls end the two-wicket innings.
const std::string kSummary = kWicket +
                             "tap out_mc\nuntil visible start_btn 400\n"
                             "random 0.5 0.25 0.1 0.99\npress start_btn\n"
                             "until visible matchsummary_mc 400\n";
const std::string kTables = kSummary + "tap matchsummary_mc\nexpect visible table_mc\n";

}  // namespace

// Continues from a point where start_btn can be pressed, such as the end of kPreBall; 48 gives a
// last line of "frames 48".
std::string deliveryFrom(int frames) {
    return "random 0.5 0.25 0.5\npress start_btn\nframes " + std::to_string(frames) + "\n";
}

const std::vector<Moment>& screens() {
    static const std::vector<Moment> all{
        {"splash", ""},
        {"menu", kMenu},
        {"squad", kSquad},
        {"match-intro", kMatchIntro},
        {"match-pre-ball", kPreBall},
        {"match-delivery", kPreBall + deliveryFrom(48) + "expect visible TLAmberPic\n"},
        {"wicket-card", kWicket},
        {"match-summary", kSummary},
        {"group-tables", kTables},
    };
    return all;
}

// The reference points into the static list in screens(), so it outlives the call.
const Moment& named(std::string_view name) {
    for (const Moment& m : screens()) {
        if (m.name == name) return m;
    }
    throw std::out_of_range("no moment named " + std::string(name));
}

// stage_ is declared before game_, so it exists when the game is made on it and is destroyed after
// the game.
GameRun::GameRun() : game_(core::makeGame(stage_)) {}
GameRun::~GameRun() = default;

void GameRun::play(std::string_view script) {
    std::ostringstream out, err;
    // Printed output is dropped and only the failure text is kept. Lines run before a failed check
    // have already changed the stage, so a run that threw is left part-way.
    if (script::runText(script, stage_, {}, out, err) != script::kExitPassed)
        throw std::runtime_error("the game did not play as the moment expects: " + err.str());
}

std::unique_ptr<GameRun> reach(const Moment& moment) {
    auto run = std::make_unique<GameRun>();
    run->play(moment.script);
    return run;
}

}  // namespace moments
