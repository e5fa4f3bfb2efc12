#pragma once
// A numbered family of fields held as one array under its stem and indexed as the game numbers
// it: batting positions 1..11, bowler slots 1..6, ball slots 1..6, match numbers 13..32, teams
// by index 0..9. A number outside the family is a fault in the caller, never a silent read of a
// neighbour, so indexing checks it.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace core {

template <class T, int Count, int First = 1>
class Family {
public:
    static constexpr int first = First;
    static constexpr int last = First + Count - 1;
    static constexpr int count = Count;

    static constexpr bool holds(int n) { return n >= First && n <= last; }

    T& operator[](int n) { return items_[slot(n)]; }
    const T& operator[](int n) const { return items_[slot(n)]; }

    // Every member gets `value`.
    void fill(const T& value) { items_.fill(value); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t slot(int n) {
        if (!holds(n)) {
            throw std::out_of_range("member " + std::to_string(n) + " of a family numbered " +
                                    std::to_string(First) + ".." + std::to_string(last));
        }
        return static_cast<std::size_t>(n - First);
    }

    std::array<T, static_cast<std::size_t>(Count)> items_{};
};

// Families numbered by the game's own counts.
template <class T>
using PerBatsman = Family<T, 11>;  // battingPosition 1..11
template <class T>
using PerBowler = Family<T, 6>;  // bowlerSlot 1..6
template <class T>
using PerTeam = Family<T, 10, 0>;  // teamIndex 0..9

}  // namespace core
