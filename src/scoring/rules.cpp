/*
 * Answers the questions of scoring from its arguments and constant tables alone: it keeps no state
 * and changes nothing in the match. Look-ups that may find nothing return null or an empty
 * optional for the caller to test, while a run count that no ball can give throws. A free hit
 * takes three calls in order: freeShotList() finds the list, freeShotLength() gives the bound for
 * the random pick, and freeShotRunsAt() turns the pick into runs.
 */
#include "scoring/rules.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace scoring {

// Must name the same counts as runsWord(), which throws for the others.
bool isRunsOffTheBat(int runs) {
    return runs == 0 || runs == 1 || runs == 2 || runs == 3 || runs == 4 || runs == 6;
}

std::string_view runsWord(int runs) {
    switch (runs) {
        case 0:
            return "Zero";
        case 1:
            return "One";
        case 2:
            return "Two";
        case 3:
            return "Three";
        case 4:
            return "Four";
        case 6:
            return "Six";
        default:
            break;
    }
    throw std::invalid_argument("no ball scores " + std::to_string(runs) + " runs off the bat");
}

// An odd count changes ends, and so does the end of the over. To keep the strike, a 3 on ball 2
// becomes 2, while a 2 on ball 6 becomes 1; a 4 or a 6 is never cut.
int heldRuns(int runs, int ballOfOver, bool holdStrike) {
    if (!holdStrike) return runs;
    const bool lastBall = ballOfOver == 6;
    if (runs == 1 && !lastBall) return 0;
    if (runs == 3 && !lastBall) return 2;
    if (runs == 2 && lastBall) return 1;
    return runs;
}

std::string_view byeText(ByeKind kind, int runs) {
    const bool bye = kind == ByeKind::Bye;
    switch (runs) {
        case 1:
            return bye ? "One Bye scored" : "One LegBye scored";
        case 2:
            return bye ? "Two Byes scored" : "Two LegByes scored";
        case 4:
            return bye ? "Four Byes scored" : "Four LegByes scored";
        default:
            break;
    }
    throw std::invalid_argument("no bye scores " + std::to_string(runs) + " runs");
}

// On ball 6 the single stands, because the change at the over's end brings the same batsman back
// on strike.
bool byeHeldAsDot(int runs, int ballOfOver, bool holdStrike) {
    return holdStrike && runs == 1 && ballOfOver != 6;
}

// Returns a pointer into the table, or null for a pair without a list, which freeShot() turns into
// an exception.
const FreeShotList* freeShotList(core::BallLevel ball, core::ShotKind shot) {
    for (const FreeShotList& list : kFreeShotLists) {
        if (list.ball == ball && list.shot == shot) return &list;
    }
    return nullptr;
}

int freeShotLength(const FreeShotList& list) {
    int n = 0;
    for (int w : list.weights) n += w;
    return n;
}

// Walks the weights as if the list were written out. With weights 2 and 3, index 4 passes the
// first column, becomes 2 and falls in the second. A column of weight 0 is never chosen.
int freeShotRunsAt(const FreeShotList& list, std::size_t i) {
    for (std::size_t c = 0; c < list.weights.size(); ++c) {
        const auto w = static_cast<std::size_t>(list.weights[c]);
        if (i < w) return kFreeShotRuns[c];
        i -= w;
    }
    throw std::out_of_range("past the end of a free-hit list");
}

std::string_view wicketComment(int runs) {
    for (const CommentBand& band : kWicketComments) {
        if (runs >= band.from && runs <= band.to) return band.text;
    }
    // Runs are never negative; should one be, the lowest band says what needs saying.
    return kWicketComments.front().text;
}

const InningsLimit* inningsLimit(std::string_view oversSelected) {
    for (const InningsLimit& limit : kInningsLimits) {
        if (limit.oversSelected == oversSelected) return &limit;
    }
    return nullptr;
}

// A ball not yet bowled may be marked as 0 runs and passes too, so the caller must check that the
// over has its six balls.
bool stripIsMaiden(const core::Family<core::BallMark, 6>& strip) {
    return std::none_of(strip.begin(), strip.end(), [](const core::BallMark& m) {
        return m.kind == core::BallMark::Runs && m.runs != 0;
    });
}

// Marks of other kinds add nothing: runs of 1, 0, 4, 2 and 0 with a wicket and 1 extra make 8.
int overTotal(const core::Family<core::BallMark, 6>& strip, int extras) {
    int total = extras;
    for (const core::BallMark& m : strip) {
        if (m.kind == core::BallMark::Runs) total += m.runs;
    }
    return total;
}

// Each window is six wide, so that a six from 49 or 99 still lands inside, on 55 or 105.
bool inPartnershipWindow(int p) {
    return (p >= 50 && p <= 55) || (p >= 100 && p <= 105);
}

// A partnership of 0 is left out, so after a wicket the flag stays as it was until the new pair
// scores.
bool rearmsPartnershipCard(int p) {
    return (p >= 1 && p <= 49) || (p >= 56 && p <= 99);
}

namespace {
// Accepts one spelling for each number: with prefix "bowler" and range 1 to 6, "bowler4" gives 4,
// while "bowler04", "bowler4x" and "bowler7" give nothing.
std::optional<int> numberAfter(std::string_view word, std::string_view prefix, int lo, int hi) {
    if (word.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = word.substr(prefix.size());
    int n = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Overflow shows up in `err`, and text after the digits in `end`.
    if (err != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    if (digits.front() == '0' || n < lo || n > hi) return std::nullopt;
    return n;
}
}  // namespace

std::optional<int> bowlerSlotOf(std::string_view slotWord) {
    return numberAfter(slotWord, "bowler", 1, 6);
}

std::optional<int> incomingPositionOf(std::string_view word) {
    return numberAfter(word, "b", 3, 11);
}

std::optional<int> teamIndexOf(std::string_view teamName) {
    for (const core::Team& t : core::kTeams) {
        if (t.name == teamName) return t.index;
    }
    return std::nullopt;
}

// Positions count from 1, and if two batsmen share a name the lower position is returned.
std::optional<int> battingPositionOf(const core::MatchState& match, std::string_view name) {
    for (int n = 1; n <= 11; ++n) {
        if (match.batsmen[n].name == name) return n;
    }
    return std::nullopt;
}

}  // namespace scoring
