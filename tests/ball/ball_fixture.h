#pragma once
// A match on the real match screen, set up by the real set-up from the squad screen's confirm,
// with helpers that bowl a delivery of a chosen quality, side and line by queueing the numbers
// its draws take.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ball/ball_tables.h"
#include "core/game_controller.h"
#include "match_start.h"
#include "stage/stage.h"

namespace balltest {

using core::BallLevel;
using core::BallSide;

// The match a test plays: the user's team bats against a team of the test's choosing (met in a
// semi-final, the stage that lets the test choose the opponent).
struct MatchOptions {
    int battingTeam = 1;  // England
    int bowlingTeam = 0;  // Australia
    core::Weather weather = core::Weather::SunnySpells;
    core::OversSetting overs = core::OversSetting::Twenty;
    std::optional<int> target{};  // none: the lowest the weather gives
    core::GameSpeed speed = core::GameSpeed::Medium;
    int competition = 0;  // 0 "Ardentia", 1 "Ardentia 16"
    core::Level3 batsmanForm = core::Level3::Medium;
    core::Level3 bowlerForm = core::Level3::Medium;
};

class BallCycle : public ::testing::Test {
  protected:
    stage::Stage stage;
    core::GameController game{stage};
    MatchOptions options;

    void start() {
        tournamenttest::startMatch(game, {.battingTeam = options.battingTeam,
                                          .knockOutOpponent = options.bowlingTeam,
                                          .overs = options.overs,
                                          .speed = options.speed,
                                          .competition = options.competition,
                                          .weather = options.weather,
                                          .target = options.target,
                                          .batsmanForm = options.batsmanForm,
                                          .bowlerForm = options.bowlerForm});
    }
    void start(const MatchOptions& o) {
        options = o;
        start();
    }

    stage::Node& at(std::string_view path) { return stage.at(path); }
    stage::Clip& clip(std::string_view path) { return stage.clipAt(path); }
    bool shown(std::string_view path) { return stage.at(path).visible(); }
    std::string text(std::string_view path) { return stage.textAt(path).text(); }
    std::string stripSlot(int k) {
        const std::string n = std::to_string(k);
        return text("scoreBox_mc.overScore_mc.scoreBall" + n + "_mc.scoreBall" + n + "_txt");
    }

    // The number that draws the first entry of `level` from the match's delivery list.
    double drawOf(BallLevel level) {
        const auto list = ballcycle::deliveryList(*core::kWeather.parse(game.match.weather),
                                                  ballcycle::bestBowlerRating(game.match.bowlers));
        const auto i = std::find(list.begin(), list.end(), level) - list.begin();
        return (static_cast<double>(i) + 0.5) / static_cast<double>(list.size());
    }
    static double drawOf(BallSide side) { return side == BallSide::Offside ? 0.25 : 0.75; }
    static double lineDraw(int line) { return (line - 0.5) / 3; }

    // Queues the draws of one delivery and presses the start button. An extra draws its own
    // clip's side (off here) before the ball's side.
    void bowl(BallLevel level, BallSide side = BallSide::Offside, int line = 1) {
        std::vector<double> draws{drawOf(level)};
        if (level == BallLevel::WideBall || level == BallLevel::NoBall) draws.push_back(0.25);
        draws.push_back(drawOf(side));
        draws.push_back(lineDraw(line));
        stage.random().queue(draws);
        press();
    }
    void press() {
        ASSERT_TRUE(shown("start_btn"));
        stage.pressOn(at("start_btn"));
    }
    void tap(std::string_view button) {
        ASSERT_TRUE(shown(button)) << button << " is hidden";
        stage.tapOn(at(button));
    }

    bool armed() { return at("greenLeft_btn").hasHandler(stage::InputKind::Tap); }
    // The judgement is what starts the countdown.
    bool judged() { return game.match.bowlingTimer && game.match.bowlingTimer->running(); }

    bool advanceUntil(const std::function<bool()>& holds, int frames = 600) {
        for (int i = 0; i < frames && !holds(); ++i) stage.advanceFrames(1);
        return holds();
    }
    void toWindow() {
        ASSERT_TRUE(advanceUntil([this] { return armed(); })) << "the window never opened";
    }
    void toJudgement() {
        ASSERT_TRUE(advanceUntil([this] { return judged(); })) << "never judged";
    }
    // The four seconds of the countdown.
    void countdown() { stage.advanceMs(4000); }

    // A legal ball left alone for a dot ball, through its countdown.
    void dotBall() {
        bowl(BallLevel::Good);
        stage.random().queue({0.0});  // the leave: a dot ball
        toJudgement();
        countdown();
    }

    const core::Batsman& striker() {
        for (const core::Batsman& b : game.match.batsmen) {
            if (b.name == game.match.batsmanScoringEnd) return b;
        }
        ADD_FAILURE() << "no striker";
        return game.match.batsmen[1];
    }
};

}  // namespace balltest
