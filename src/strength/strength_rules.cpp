/*
 * Turns match figures into strength points and picks the outcome cell for a shot, keeping no state
 * between calls. Confidence levels come first, from runs for a batsman and from overs and economy
 * for a bowler. They join rating and form as points, which are summed with the weather and team
 * points. The difference between two such totals then enters selectRow, which combines it with
 * category, ball and shot into a table key.
 */
#include "strength/strength_rules.h"

#include <array>

namespace strength {

namespace {

struct Band {
    int from;
    int to;  // both ends included
};

// The three lists never overlap; a score in none of them is Low.
constexpr std::array<Band, 6> kLowBands{{{47, 58}, {97, 108}, {147, 158}, {197, 208},
                                         {247, 258}, {297, 308}}};
constexpr std::array<Band, 6> kMediumBands{{{7, 28}, {59, 74}, {109, 128}, {159, 174},
                                            {309, 328}, {359, 374}}};
constexpr std::array<Band, 6> kHighBands{{{29, 46}, {75, 96}, {129, 146}, {175, 196},
                                          {229, 246}, {275, 296}}};

template <std::size_t N>
bool inAny(const std::array<Band, N>& bands, int runs) {
    for (const Band& b : bands) {
        if (runs >= b.from && runs <= b.to) return true;
    }
    return false;
}

}  // namespace

// Looks the score up band by band: 58 is Low, 59 Medium, 75 High and 97 Low again. Negative scores
// are caught by the first test.
core::Level3 batsmanConfidence(int runs) {
    if (runs <= 6 || inAny(kLowBands, runs)) return core::Level3::Low;
    if (inAny(kMediumBands, runs)) return core::Level3::Medium;
    if (inAny(kHighBands, runs)) return core::Level3::High;
    return core::Level3::Low;
}

std::optional<core::Level3> bowlerConfidence(int completedOvers, double economy) {
    // No completed over: confident whatever the economy field holds (it may be no number yet).
    if (completedOvers == 0) return core::Level3::High;
    // Stays empty unless a test below matches, so an economy of 2.5 reaches the three-argument
    // overload as no value and the previous level is returned.
    std::optional<core::Level3> level;
    if (economy <= 2) level = core::Level3::High;
    if (economy >= 3 && economy <= 6) level = core::Level3::Medium;
    if (economy >= 7) level = core::Level3::Low;
    return level;
}

core::Level3 bowlerConfidence(int completedOvers, double economy, core::Level3 previous) {
    return bowlerConfidence(completedOvers, economy).value_or(previous);
}

// The points are the enumerator values themselves, so reordering or renumbering the enum shifts
// the totals.
int ratingPoints(core::RatingLevel level) { return static_cast<int>(level); }

int levelPoints(core::Level3 level) { return static_cast<int>(level); }

Points pointsOf(core::RatingLevel rating, core::Level3 confidence, core::Level3 form) {
    return {ratingPoints(rating), levelPoints(confidence), levelPoints(form)};
}

int strengthTotal(const Points& points, int weatherPoint, int teamPoint) {
    return points.rating + points.confidence + points.form + weatherPoint + teamPoint;
}

outcomes::DifferenceRow differenceRow(int difference) {
    using outcomes::DifferenceRow;
    if (difference >= 7) return DifferenceRow::Seven;
    if (difference <= -4) return DifferenceRow::Minus4;
    // 6 .. -3 each have a row of their own, in order from Six.
    return static_cast<DifferenceRow>(static_cast<int>(DifferenceRow::Six) + (6 - difference));
}

outcomes::DifferenceRow rowForCategory(outcomes::DifferenceRow row,
                                       core::BatsmanCategory category) {
    using outcomes::DifferenceRow;
    const bool hasTopRows = category == core::BatsmanCategory::TopOrder ||
                            category == core::BatsmanCategory::LevelSix;
    if (!hasTopRows &&
        (row == DifferenceRow::Seven || row == DifferenceRow::Six || row == DifferenceRow::Five)) {
        return DifferenceRow::Four;
    }
    return row;
}

// The no-ball flag counts only while a free hit is pending: with freehit 0 the result is Select
// whatever noBallBool holds.
Gate freeHitGate(int freehit, bool noBallBool, int shotHitCheck) {
    if (shotHitCheck != 0 && shotHitCheck != 1) return Gate::Nothing;
    if (freehit == 1 && !noBallBool) return Gate::FreeHit;
    if (freehit == 0) return Gate::Select;
    return Gate::Nothing;
}

std::optional<outcomes::OutcomeKey> selectRow(int difference, std::string_view batsmanNumber,
                                              core::BallLevel ball, core::ShotKind shot) {
    const auto category = core::kBatsmanCategory.parse(batsmanNumber);
    if (!category) return std::nullopt;
    if (ball != core::BallLevel::Poor && ball != core::BallLevel::Good &&
        ball != core::BallLevel::Dangerous) {
        return std::nullopt;
    }
    // The difference is clamped before the category folds it: 9 becomes Seven, then Four for a
    // category without the top rows.
    return outcomes::OutcomeKey{shot, ball, rowForCategory(differenceRow(difference), *category),
                                *category};
}

}  // namespace strength
