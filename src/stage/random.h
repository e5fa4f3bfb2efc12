#pragma once
// The one source of uniform numbers in [0, 1). The game draws with a seeded generator; tests and
// play scripts queue exact numbers or pin every draw to one value.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

namespace stage {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : engine_(seed) {}

    // The next number: a queued one first, else the pinned value, else the generator.
    double next();
    // floor(next() * length): the index of a uniform draw from a list of `length` entries.
    std::size_t pick(std::size_t length);

    // The generator restarts from `seed`; a pinned value is released, queued numbers stay.
    void seed(std::uint64_t seed);
    // Queues exact numbers, each in [0, 1); throws std::invalid_argument otherwise.
    void queue(const std::vector<double>& numbers);
    // Every draw returns `value` (in [0, 1)) until the next seed() or pinAll().
    void pinAll(double value);
    std::size_t queued() const { return queue_.size(); }
    std::uint64_t draws() const { return draws_; }

private:
    std::mt19937_64 engine_;
    std::deque<double> queue_;
    std::optional<double> pinned_;
    std::uint64_t draws_ = 0;
};

}  // namespace stage
