#pragma once
// The scoring's rules that need no screen: the hold-strike rule, the wicket comments, the
// innings limits, the over's total and maiden, the milestone windows and the constant lists
// that results are drawn from.

#include <array>
#include <optional>
#include <string_view>

#include "core/family.h"
#include "core/game_controller.h"
#include "core/state.h"
#include "core/types.h"

namespace scoring {

// --- runs off the bat ----------------------------------------------------------------------

// 0, 1, 2, 3, 4 and 6 are the runs a ball can score off the bat.
bool isRunsOffTheBat(int runs);
// "Zero", "One", "Two", "Three", "Four", "Six".
std::string_view runsWord(int runs);

// The runs a result off the bat scores on ball `ballOfOver` of the over when the striker asked
// to keep the strike: before the sixth ball an odd single or three loses a run so the ends
// stay; on the sixth a two loses one, so that the change of ends at the over's end cancels the
// single's. Each rule is applied once: the result that takes over does not look again.
int heldRuns(int runs, int ballOfOver, bool holdStrike);

// --- byes and leg byes ------------------------------------------------------------------------

using ByeKind = core::GameController::ByeKind;

// The result text of n byes or leg byes (n = 1, 2 or 4).
std::string_view byeText(ByeKind kind, int runs);
// Whether a bye of `runs` under hold strike is scored as a dot ball instead.
bool byeHeldAsDot(int runs, int ballOfOver, bool holdStrike);

struct ByeWeight {
    int runs;
    int weight;
};
// One list for byes and one, equal, for leg byes: 1 run six times, 2 runs four times, 4 once.
inline constexpr std::array<ByeWeight, 3> kByeWeights{{{1, 6}, {2, 4}, {4, 1}}};
// The kinds as the draw holds them.
inline constexpr std::array<ByeKind, 2> kByeKinds{ByeKind::Bye, ByeKind::LegBye};

// --- free hits --------------------------------------------------------------------------------

// The runs of the free-hit lists, in the lists' column order.
inline constexpr std::array<int, 6> kFreeShotRuns{0, 1, 2, 3, 4, 6};

struct FreeShotList {
    core::BallLevel ball;
    core::ShotKind shot;
    std::array<int, 6> weights;  // of kFreeShotRuns
};
// The nine free-hit lists. Only the ball's level changes the weights: the weaker the ball, the
// more boundaries.
inline constexpr std::array<FreeShotList, 9> kFreeShotLists{{
    {core::BallLevel::Dangerous, core::ShotKind::Risky, {1, 3, 3, 3, 2, 2}},
    {core::BallLevel::Dangerous, core::ShotKind::Controlled, {1, 3, 3, 3, 2, 2}},
    {core::BallLevel::Dangerous, core::ShotKind::Defensive, {1, 3, 3, 3, 2, 2}},
    {core::BallLevel::Good, core::ShotKind::Risky, {1, 2, 2, 2, 3, 3}},
    {core::BallLevel::Good, core::ShotKind::Controlled, {1, 2, 2, 2, 3, 3}},
    {core::BallLevel::Good, core::ShotKind::Defensive, {1, 2, 2, 2, 3, 3}},
    {core::BallLevel::Poor, core::ShotKind::Risky, {1, 1, 1, 1, 4, 4}},
    {core::BallLevel::Poor, core::ShotKind::Controlled, {1, 1, 1, 1, 4, 4}},
    {core::BallLevel::Poor, core::ShotKind::Defensive, {1, 1, 1, 1, 4, 4}},
}};

// The list for this ball and shot, or none for a no-ball or a wide.
const FreeShotList* freeShotList(core::BallLevel ball, core::ShotKind shot);
// The runs at index `i` of the list held as each value as often as its weight.
int freeShotRunsAt(const FreeShotList& list, std::size_t i);
int freeShotLength(const FreeShotList& list);

// --- dismissals ---------------------------------------------------------------------------------

struct CommentBand {
    int from;  // runs, inclusive
    int to;    // runs, inclusive
    std::string_view text;
};
// The wicket card's comment by the dismissed batsman's runs; the last band has no end.
inline constexpr std::array<CommentBand, 5> kWicketComments{{
    {0, 9, "Rubbish. My Gran could ave done better"},
    {10, 23, "Never got going. Batting's all about grafting"},
    {24, 48, "Should have made a big score from there. Poor technique"},
    {49, 49, "That was just stupid! Getting out on fourty nine"},
    {50, 1 << 30, "Great innings from the lad. What a player!"},
}};
std::string_view wicketComment(int runs);

struct InningsLimit {
    std::string_view oversSelected;
    int overs;
    int wickets;
};
inline constexpr std::array<InningsLimit, 3> kInningsLimits{{
    {"5 Overs", 5, 2},
    {"10 Overs", 10, 4},
    {"20 Overs", 20, 10},
}};
// The limits of an innings length, or none for a text that is no innings length.
const InningsLimit* inningsLimit(std::string_view oversSelected);

// --- the over
// -------------------------------------------------------------------------------------

// Whether a strip of six legal balls leaves no runs: dot balls and wickets only.
bool stripIsMaiden(const core::Family<core::BallMark, 6>& strip);
// The over's total: the runs in the strip (a wicket counts none) and one per wide and no-ball.
int overTotal(const core::Family<core::BallMark, 6>& strip, int extras);

// --- milestones
// -------------------------------------------------------------------------------------

// A partnership that enters 50..55 or 100..105 brings its card, once per window.
bool inPartnershipWindow(int partnership);
// 1..49 and 56..99 arm the card again; 0 and past 105 leave it as it is.
bool rearmsPartnershipCard(int partnership);

inline constexpr std::string_view kFiftyComment = "That's the 50 up. Great batting";
inline constexpr std::string_view kHundredComment = "That's the 100 up. Amazing innings";
inline constexpr std::string_view kFiftyPartnershipComment =
    "50 partnership up. This could be a platform to win the match";
inline constexpr std::string_view kHundredPartnershipComment =
    "100 partnership up. These two are in great form";

// --- names and words
// --------------------------------------------------------------------------------

// "bowler1" .. "bowler6" name bowler slots 1..6.
std::optional<int> bowlerSlotOf(std::string_view slotWord);
// "b3" .. "b11" name batting positions 3..11, the batsmen still to come in.
std::optional<int> incomingPositionOf(std::string_view word);
// The index of the team with this name.
std::optional<int> teamIndexOf(std::string_view teamName);
// The batting position whose batsman has this name, looked for from 1 to 11.
std::optional<int> battingPositionOf(const core::MatchState& match, std::string_view name);

}  // namespace scoring
