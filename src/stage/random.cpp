#include "stage/random.h"

#include <stdexcept>
#include <string>

namespace stage {

double RandomSource::next() {
    ++draws_;
    if (!queue_.empty()) {
        const double r = queue_.front();
        queue_.pop_front();
        return r;
    }
    if (pinned_) return *pinned_;
    // 53 random bits: every double of the form k / 2^53, so never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::size_t RandomSource::pick(std::size_t length) {
    if (length == 0) throw std::invalid_argument("a draw from an empty list");
    const auto i = static_cast<std::size_t>(next() * static_cast<double>(length));
    return i < length ? i : length - 1;  // guards the rounding of r * length for r just below 1
}

void RandomSource::seed(std::uint64_t seed) {
    engine_.seed(seed);
    pinned_.reset();
}

namespace {
void checkUnit(double r) {
    if (!(r >= 0.0 && r < 1.0))
        throw std::invalid_argument("a random number must lie in [0, 1), not " + std::to_string(r));
}
}  // namespace

void RandomSource::queue(const std::vector<double>& numbers) {
    for (double r : numbers) checkUnit(r);
    queue_.insert(queue_.end(), numbers.begin(), numbers.end());
}

void RandomSource::pinAll(double value) {
    checkUnit(value);
    pinned_ = value;
}

}  // namespace stage
