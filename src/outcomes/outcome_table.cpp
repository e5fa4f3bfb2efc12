#include "outcomes/outcome_table.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace outcomes {

namespace {

constexpr OutcomeRow kRows[] = {
#include "outcomes/outcome_rows.inc"
};

constexpr std::size_t kCellCount = 3 * 3 * kDifferenceRowCount * kCategoryPart.size();

// Every cell of the table, levels outside the three excluded.
constexpr std::size_t cellOf(const OutcomeKey& key) {
    return ((static_cast<std::size_t>(key.shot) * 3 + static_cast<std::size_t>(key.ball)) *
                kDifferenceRowCount +
            static_cast<std::size_t>(key.row)) *
               kCategoryPart.size() +
           static_cast<std::size_t>(key.category);
}

// The row of every cell, worked out while compiling: a transcribed name that names no cell, or
// two rows in one cell, or a row where the table has none, stops the build.
constexpr auto kRowOfCell = [] {
    std::array<std::int16_t, kCellCount> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const auto key = parseRowName(kRows[i].name);
        if (!key) throw "a transcribed row name that names no cell";
        if (!hasRow(*key)) throw "a transcribed row where the table has none";
        if (index[cellOf(*key)] != -1) throw "two transcribed rows in one cell";
        index[cellOf(*key)] = static_cast<std::int16_t>(i);
    }
    return index;
}();

static_assert(std::size(kRows) == 540, "the table holds 540 rows");

bool playableLevel(core::BallLevel ball) {
    return ball == core::BallLevel::Poor || ball == core::BallLevel::Good ||
           ball == core::BallLevel::Dangerous;
}

}  // namespace

std::span<const OutcomeRow> allRows() { return kRows; }

std::string rowName(const OutcomeKey& key) {
    if (!playableLevel(key.ball)) return {};
    std::string name(kShotKindPart(key.shot));
    name += kBallLevelPart[static_cast<std::size_t>(key.ball)];
    name += kDifferenceRowPart(key.row);
    name += kCategoryPart(key.category);
    return name;
}

const OutcomeRow* findRow(const OutcomeKey& key) {
    if (!hasRow(key)) return nullptr;
    const std::int16_t i = kRowOfCell[cellOf(key)];
    return i < 0 ? nullptr : &kRows[static_cast<std::size_t>(i)];
}

const OutcomeRow* findRow(std::string_view name) {
    const auto key = parseRowName(name);
    return key ? findRow(*key) : nullptr;
}

ScoringResult resultAt(const OutcomeRow& row, int index) {
    if (index >= 0) {
        int end = 0;
        for (std::size_t r = 0; r < kScoringResultCount; ++r) {
            end += row.counts[r];
            if (index < end) return static_cast<ScoringResult>(r);
        }
    }
    throw std::out_of_range("index " + std::to_string(index) + " of the row " +
                            std::string(row.name) + " of " + std::to_string(row.length()));
}

ScoringResult draw(const OutcomeRow& row, double r) {
    const int n = row.length();
    // r lies in [0, 1), so floor(r * n) is already an index; the clamp only keeps a number that
    // broke that promise from reading past the list.
    const double i = std::floor(r * n);
    return resultAt(row, !(i >= 0) ? 0 : i >= n ? n - 1 : static_cast<int>(i));
}

}  // namespace outcomes
