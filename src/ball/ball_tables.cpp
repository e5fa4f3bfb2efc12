/*
 * Turns match state into the table rows, delivery lists and clip names that drive one ball. The
 * bowlers' best rating picks a column and the weather a row; the counts found there are laid out
 * as a list of deliveries. Other functions build clip names from a person and a level, or from a
 * side, line and speed, so the spelling of each name is kept in one place. Nothing here changes
 * game state: the results are values, or references and pointers to constant data that callers
 * don't own.
 */
#include "ball/ball_tables.h"

namespace ballcycle {

using core::BallLevel;
using core::BallSide;
using core::GameSpeed;
using core::Level3;
using core::RatingLevel;

// The outer loop runs over ratings, so the order of kBestRatingColumns decides what counts as
// best, and the order of the bowlers doesn't matter.
RatingLevel bestBowlerRating(const core::PerBowler<core::Bowler>& bowlers) {
    for (RatingLevel level : kBestRatingColumns) {
        for (const core::Bowler& b : bowlers) {
            if (b.rating == level) return level;
        }
    }
    return RatingLevel::Low;  // every bowler holds one of the five, so this is not reached
}

// The search stops only on a match, so `best` must be one of kBestRatingColumns, as the result of
// bestBowlerRating is.
DeliveryCounts deliveryCounts(core::Weather weather, RatingLevel best) {
    std::size_t column = 0;
    while (kBestRatingColumns[column] != best) ++column;
    return kDeliveryCounts[static_cast<std::size_t>(weather)][column];
}

// The list is grouped by kind, not shuffled, and whatever the counts, it ends with exactly one
// no-ball and one wide.
std::vector<BallLevel> deliveryList(core::Weather weather, RatingLevel best) {
    const DeliveryCounts c = deliveryCounts(weather, best);
    std::vector<BallLevel> list;
    list.reserve(kDeliveryListLength);
    list.insert(list.end(), static_cast<std::size_t>(c.dangerous), BallLevel::Dangerous);
    list.insert(list.end(), static_cast<std::size_t>(c.good), BallLevel::Good);
    list.insert(list.end(), static_cast<std::size_t>(c.poor), BallLevel::Poor);
    list.push_back(BallLevel::NoBall);
    list.push_back(BallLevel::WideBall);
    return list;
}

LeaveResult leaveResultAt(std::size_t index) {
    return index < static_cast<std::size_t>(kLeaveDots) ? LeaveResult::Zero : LeaveResult::Out;
}

// Zero completed overs gives the first entry of the bowling order; a negative count or one past
// its end gives none.
std::optional<int> bowlerSlotForOver(int completedOvers) {
    if (completedOvers < 0 || completedOvers >= static_cast<int>(kBowlingOrder.size())) {
        return std::nullopt;
    }
    return kBowlingOrder[static_cast<std::size_t>(completedOvers)];
}

// Null when the text doesn't parse as a weather; otherwise a pointer into the constant table,
// which the caller must not free.
const PitchReport* pitchReportOf(std::string_view weather) {
    const auto w = core::kWeather.parse(weather);
    return w ? &kPitchReports[static_cast<std::size_t>(*w)] : nullptr;
}

namespace {

std::string_view personStem(Person who) {
    return who == Person::Batsman ? "bat" : "bow";
}

// Green always marks the low end: a three-step level uses the two ends and the middle colour.
core::LightColour colourOf(Level3 level) {
    switch (level) {
        case Level3::Low:
            return core::LightColour::Green;
        case Level3::Medium:
            return core::LightColour::Amber;
        case Level3::High:
            return core::LightColour::Red;
    }
    return core::LightColour::Green;
}

std::string lightName(Person who, std::string_view measure, core::LightColour colour) {
    return std::string(personStem(who)) + std::string(measure) +
           std::string(core::kLightColour(colour)) + "_mc";
}

}  // namespace

// The cast carries the number across, so reordering either enum would light the wrong lamp.
std::string ratingLight(Person who, RatingLevel level) {
    // The five ratings and the five colours run in the same order, low to high.
    return lightName(who, "Rating", static_cast<core::LightColour>(level));
}

std::string confidenceLight(Person who, Level3 level) {
    return lightName(who, "Conf", colourOf(level));
}

std::string formLight(Person who, Level3 level) {
    return lightName(who, "Form", colourOf(level));
}

// Built on the first call and kept, so the reference stays good.
const std::vector<std::string>& allLevelLights() {
    static const std::vector<std::string> lights = [] {
        std::vector<std::string> out;
        for (Person who : {Person::Bowler, Person::Batsman}) {
            for (Level3 l : {Level3::Low, Level3::Medium, Level3::High}) {
                out.push_back(confidenceLight(who, l));
            }
            for (RatingLevel r : kBestRatingColumns) out.push_back(ratingLight(who, r));
            for (Level3 l : {Level3::Low, Level3::Medium, Level3::High}) {
                out.push_back(formLight(who, l));
            }
        }
        return out;
    }();
    return lights;
}

GameSpeed gameSpeedOf(const core::RunState& run) {
    const int i = run.gameLeague;
    if (i >= 0 && static_cast<std::size_t>(i) < run.gameArray.size()) {
        if (const auto speed = core::kGameSpeed.parse(run.gameArray[static_cast<std::size_t>(i)])) {
            return *speed;
        }
    }
    // When the array has no readable speed at this index, the index itself is taken as the speed's
    // enum value; outside that range, Beginner is used.
    if (i >= 0 && static_cast<std::size_t>(i) < core::kGameSpeed.size()) {
        return static_cast<GameSpeed>(i);
    }
    return GameSpeed::Beginner;
}

std::string_view speedSetOf(GameSpeed speed) {
    switch (speed) {
        case GameSpeed::Beginner:
            return "beginner";
        case GameSpeed::Slow:
            return "slow";
        case GameSpeed::Medium:
            return "medium";
        case GameSpeed::Fast:
        case GameSpeed::Classic:
            return "fast";
    }
    return "fast";
}

std::string ballClipName(BallSide side, int line, GameSpeed speed) {
    return std::string(side == BallSide::Offside ? "H" : "L") + std::to_string(line) +
           std::string(speedSetOf(speed)) + "_mc";
}

// Four speeds by three lines make twelve names a side. Classic is left out because its names would
// repeat those of Fast.
const std::vector<std::string>& ballClipsOfSide(BallSide side) {
    static const auto make = [](BallSide s) {
        std::vector<std::string> out;
        for (GameSpeed speed :
             {GameSpeed::Fast, GameSpeed::Medium, GameSpeed::Slow, GameSpeed::Beginner}) {
            for (int line = 1; line <= 3; ++line) out.push_back(ballClipName(s, line, speed));
        }
        return out;
    };
    static const std::vector<std::string> off = make(BallSide::Offside);
    static const std::vector<std::string> leg = make(BallSide::Legside);
    return side == BallSide::Offside ? off : leg;
}

}  // namespace ballcycle
