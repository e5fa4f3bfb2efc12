#include "core/number_format.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace core {
namespace {

constexpr int kMaxDecimals = 6;

std::int64_t powerOfTen(int decimals) {
    std::int64_t p = 1;
    for (int i = 0; i < decimals; ++i) p *= 10;
    return p;
}

// The value in units of the last decimal asked, rounded half up. Numbers shown by the game are
// ratios of small whole numbers, so a half that binary fractions store a hair below the middle
// (10.45 is held as 10.4499999...) must still round up: a relative tolerance far below any
// displayed step absorbs that.
std::int64_t scaledUnits(double value, int decimals) {
    if (!std::isfinite(value)) throw std::invalid_argument("a number shown must be finite");
    if (decimals < 0 || decimals > kMaxDecimals) {
        throw std::invalid_argument("decimals must lie in 0.." + std::to_string(kMaxDecimals));
    }
    const double scaled = value * static_cast<double>(powerOfTen(decimals));
    if (std::fabs(scaled) > 9e15) throw std::invalid_argument("a number too large to show");
    const double tolerance = 1e-9 * std::fmax(1.0, std::fabs(scaled));
    return static_cast<std::int64_t>(std::floor(scaled + 0.5 + tolerance));
}

}  // namespace

double roundHalfUp(double value, int decimals) {
    return static_cast<double>(scaledUnits(value, decimals)) /
           static_cast<double>(powerOfTen(decimals));
}

std::string formatNumber(double value, int decimals) {
    std::int64_t units = scaledUnits(value, decimals);
    const bool negative = units < 0;
    if (negative) units = -units;
    const std::int64_t p = powerOfTen(decimals);
    std::string text = std::to_string(units / p);
    std::int64_t fraction = units % p;
    int digits = decimals;
    while (digits > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    if (digits > 0) {
        std::string tail = std::to_string(fraction);
        text += '.' + std::string(static_cast<std::size_t>(digits) - tail.size(), '0') + tail;
    }
    return negative ? '-' + text : text;
}

}  // namespace core
