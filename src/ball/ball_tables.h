#pragma once
// The ball cycle's constant data and the pure rules over it: the delivery lists by weather and
// best bowler rating, the draw for a ball left alone, the bowling order of the overs, the pitch
// reports, and the names of the lights and ball clips that the cycle drives.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/family.h"
#include "core/state.h"
#include "core/types.h"

namespace ballcycle {

// --- delivery lists ---------------------------------------------------------------------------

// How many of a list's 44 entries are of each quality; the other two are one no-ball and one
// wide, so every list bowls either extra once in 44.
struct DeliveryCounts {
    int dangerous;
    int good;
    int poor;
};

// Columns: the best rating among the bowling team's six bowlers, best first.
inline constexpr std::array<core::RatingLevel, 5> kBestRatingColumns{
    core::RatingLevel::High, core::RatingLevel::MediumHigh, core::RatingLevel::Medium,
    core::RatingLevel::LowMedium, core::RatingLevel::Low};

// Rows: the weather, in the order of core::Weather. The cloudier the sky and the better the
// attack, the more dangerous balls.
// clang-format off
inline constexpr std::array<std::array<DeliveryCounts, 5>, 6> kDeliveryCounts{{
    // High        MediumHigh     Medium         LowMedium      Low
    {{{16, 12, 14}, {12, 14, 16}, {8, 16, 18}, {8, 16, 18}, {4, 18, 20}}},    // Sunny
    {{{18, 12, 12}, {14, 14, 14}, {10, 16, 16}, {10, 16, 16}, {6, 18, 18}}},  // S. S. to Sunny
    {{{18, 12, 12}, {14, 14, 14}, {10, 16, 16}, {10, 16, 16}, {6, 18, 18}}},  // Sunny Spells
    {{{21, 11, 10}, {17, 13, 12}, {13, 15, 14}, {9, 17, 16}, {9, 17, 16}}},   // to Overcast
    {{{21, 11, 10}, {17, 13, 12}, {13, 15, 14}, {9, 17, 16}, {9, 17, 16}}},   // to Very Overcast
    {{{26, 13, 3}, {22, 15, 5}, {18, 17, 7}, {14, 19, 9}, {10, 21, 11}}},     // Very Overcast
}};
// clang-format on

inline constexpr std::size_t kDeliveryListLength = 44;

// The best rating that any of the six bowlers holds: the column of the delivery table, the same
// whoever bowls the over.
core::RatingLevel bestBowlerRating(const core::PerBowler<core::Bowler>& bowlers);

// The counts of one cell.
DeliveryCounts deliveryCounts(core::Weather weather, core::RatingLevel best);

// The list a delivery is drawn from, each quality as often as its count, in the order
// Dangerous, Good, Poor, then the no-ball and the wide.
std::vector<core::BallLevel> deliveryList(core::Weather weather, core::RatingLevel best);

// --- a ball left alone ------------------------------------------------------------------------

// Mostly a dot ball; now and then the ball that is not offered a shot hits the stumps.
enum class LeaveResult { Zero, Out };
inline constexpr int kLeaveDots = 42;
inline constexpr int kLeaveOuts = 2;
inline constexpr std::size_t kLeaveListLength = kLeaveDots + kLeaveOuts;
// The entry at `index` of the list that holds the dots first, then the wickets.
LeaveResult leaveResultAt(std::size_t index);

// --- the bowling order ----------------------------------------------------------------------

// The bowler slot of each over by completed overs. Slots 1 to 4 bowl four overs each in a full
// innings, 5 three and 6 only the eleventh; nobody bowls two overs running.
inline constexpr std::array<int, 20> kBowlingOrder{1, 2, 1, 2, 3, 4, 3, 5, 4, 5,
                                                   6, 3, 4, 5, 4, 3, 2, 1, 2, 1};
// The slot of the over that follows `completedOvers`, or none past the twentieth.
std::optional<int> bowlerSlotForOver(int completedOvers);

// --- weather: pitch light, icon and report ---------------------------------------------------

struct PitchReport {
    std::string_view light;   // the pitch light of the pre-ball panel
    std::string_view icon;    // the weather icon of the match intro
    std::string_view report;  // the match intro's sentence on the pitch
};

// By core::Weather. The lights follow the weather points: green where the batting side gets
// its point, red where the bowling side does.
inline constexpr std::array<PitchReport, 6> kPitchReports{{
    {"pitchGreen_mc", "sunny_mc",
     "Very flat pitch. Fantastic for batting nothing in this pitch for the bowlers."},
    {"pitchGreen_mc", "sunny_mc",
     "Great pitch for batting. May be the occasional ball that swings or seams."},
    {"pitchAmber_mc", "sunnyspells_mc",
     "Good even pitch this. You can bat on it but also something there for the bowlers."},
    {"pitchAmber_mc", "sunnyspells_mc",
     "The bowlers might have a slight edge on this pitch but not impossible to score on."},
    {"pitchRed_mc", "overcast_mc",
     "Very Difficult for batting on this pitch. Will need to wait for a bad ball."},
    {"pitchRed_mc", "overcast_mc",
     "This pitch is doing a lot and really difficult for batting. A bowlers paradise!"},
}};
inline constexpr std::array<std::string_view, 3> kPitchLights{"pitchGreen_mc", "pitchAmber_mc",
                                                              "pitchRed_mc"};

// The report of a weather text, or none for a text that is no weather (" " after a match).
const PitchReport* pitchReportOf(std::string_view weather);

// --- the level lights of the pre-ball panel ----------------------------------------------------

// "bat" the striker, "bow" the bowler of the over.
enum class Person { Batsman, Bowler };
// The light that shows a rating: "batRatingGreen_mc" .. "bowRatingRed_mc".
std::string ratingLight(Person who, core::RatingLevel level);
// The lights of confidence and form: "batConfGreen_mc", "bowFormRed_mc", ...
std::string confidenceLight(Person who, core::Level3 level);
std::string formLight(Person who, core::Level3 level);
// All 22, in the order the start press hides them.
const std::vector<std::string>& allLevelLights();

// --- the ball clips ---------------------------------------------------------------------------

// The game speed chosen on the intro menu: the text its speed list holds at the chosen index,
// or the game's own list of speeds when the menu has not built one.
core::GameSpeed gameSpeedOf(const core::RunState& run);
// The clip set a game speed plays; "Fast" and "Classic" share the fast clips.
std::string_view speedSetOf(core::GameSpeed speed);
// "H2slow_mc", "L3fast_mc": the clip of a side, a line (1..3) and a speed.
std::string ballClipName(core::BallSide side, int line, core::GameSpeed speed);
// The twelve clips of one side, every speed and line.
const std::vector<std::string>& ballClipsOfSide(core::BallSide side);

}  // namespace ballcycle
