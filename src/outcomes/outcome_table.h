#pragma once
// The shot outcome table: 540 constant weighted lists of scoring results, one per shot kind,
// ball level, difference row and batsman category.
//
// A row is held as its eight counts rather than as a list of entries: a drawn index walks the
// counts in column order, which gives every result exactly its count of indexes.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/types.h"

namespace outcomes {

// The eight scoring results, in the table's column order.
enum class ScoringResult { Six, Four, Three, Two, One, Zero, Bye, Out };
inline constexpr std::size_t kScoringResultCount = 8;
inline constexpr core::Texts<ScoringResult, kScoringResultCount> kScoringResult{
    {"Six", "Four", "Three", "Two", "One", "Zero", "Bye", "Out"}};

// The strength difference folded onto the table's twelve rows, from the largest lead of the
// batting side to its largest deficit.
enum class DifferenceRow {
    Seven,
    Six,
    Five,
    Four,
    Three,
    Two,
    One,
    Zero,
    Minus1,
    Minus2,
    Minus3,
    Minus4
};
inline constexpr std::size_t kDifferenceRowCount = 12;

// The parts that a row's name is joined from: kind + level + difference row + category.
inline constexpr core::Texts<core::ShotKind, 3> kShotKindPart{{"def", "con", "ris"}};
inline constexpr std::array<std::string_view, 3> kBallLevelPart{"Green", "Amber", "Red"};
inline constexpr core::Texts<DifferenceRow, kDifferenceRowCount> kDifferenceRowPart{
    {"Seven", "Six", "Five", "Four", "Three", "Two", "One", "Zero", "Minus1", "Minus2", "Minus3",
     "Minus4"}};
inline constexpr core::Texts<core::BatsmanCategory, 6> kCategoryPart{
    {"Top", "AllRounderBatsman", "AllRounderBowler", "Bowler", "NumberEleven", "Special"}};

// Which cell of the table: only the three levels a delivery can be played at (Poor, Good,
// Dangerous) have rows.
struct OutcomeKey {
    core::ShotKind shot = core::ShotKind::Defensive;
    core::BallLevel ball = core::BallLevel::Poor;
    DifferenceRow row = DifferenceRow::Zero;
    core::BatsmanCategory category = core::BatsmanCategory::TopOrder;
    friend constexpr bool operator==(const OutcomeKey&, const OutcomeKey&) = default;
};

struct OutcomeRow {
    std::string_view name;
    std::array<int, kScoringResultCount> counts;  // in ScoringResult order
    int entries;                                  // the length as the tables state it

    constexpr int count(ScoringResult r) const { return counts[static_cast<std::size_t>(r)]; }
    // The length of the weighted list: the sum of the counts.
    constexpr int length() const {
        int n = 0;
        for (int c : counts) n += c;
        return n;
    }
};

// All 540 rows, in the order of the tables they were transcribed from.
std::span<const OutcomeRow> allRows();

// Rows Seven, Six and Five exist only for Top Order and Level Six batsmen.
constexpr bool hasRow(const OutcomeKey& key) {
    const bool level = key.ball == core::BallLevel::Poor || key.ball == core::BallLevel::Good ||
                       key.ball == core::BallLevel::Dangerous;
    const bool topRows = key.category == core::BatsmanCategory::TopOrder ||
                         key.category == core::BatsmanCategory::LevelSix;
    const bool aboveFour = key.row == DifferenceRow::Seven || key.row == DifferenceRow::Six ||
                           key.row == DifferenceRow::Five;
    return level && (topRows || !aboveFour);
}

// The row's name, e.g. "defGreenSevenTop"; empty for a ball level without rows.
std::string rowName(const OutcomeKey& key);

// The cell a name stands for, whether or not the table has a row there; none for anything that
// is not kind + level + difference row + category, exactly and case included.
constexpr std::optional<OutcomeKey> parseRowName(std::string_view name) {
    const auto takePrefix = [&name](std::string_view part) {
        if (name.substr(0, part.size()) != part) return false;
        name.remove_prefix(part.size());
        return true;
    };
    OutcomeKey key;
    bool found = false;
    for (std::size_t i = 0; i < 3 && !found; ++i) {
        if (takePrefix(kShotKindPart.texts[i])) {
            key.shot = static_cast<core::ShotKind>(i);
            found = true;
        }
    }
    if (!found) return std::nullopt;
    found = false;
    for (std::size_t i = 0; i < kBallLevelPart.size() && !found; ++i) {
        if (takePrefix(kBallLevelPart[i])) {
            key.ball = static_cast<core::BallLevel>(i);
            found = true;
        }
    }
    if (!found) return std::nullopt;
    found = false;
    for (std::size_t i = 0; i < kDifferenceRowCount && !found; ++i) {
        if (takePrefix(kDifferenceRowPart.texts[i])) {
            key.row = static_cast<DifferenceRow>(i);
            found = true;
        }
    }
    if (!found) return std::nullopt;
    const auto category = kCategoryPart.parse(name);
    if (!category) return std::nullopt;
    key.category = *category;
    return key;
}

// The row of this cell; none where the table has no row (rows Seven, Six and Five of the four
// middle categories, or a level other than Poor, Good and Dangerous).
const OutcomeRow* findRow(const OutcomeKey& key);
const OutcomeRow* findRow(std::string_view name);

// The result at `index` (0 .. length - 1) of the list laid out in column order; throws
// std::out_of_range outside it.
ScoringResult resultAt(const OutcomeRow& row, int index);

// One draw from the row with one uniform number r in [0, 1): the entry floor(r * length).
ScoringResult draw(const OutcomeRow& row, double r);

}  // namespace outcomes
