#pragma once
// The one way a number reaches the screen: rounded half up to the decimals asked and written in
// its shortest form, so 8 is "8" (never "8.0") and 7.75 to one decimal is "7.8".

#include <string>

namespace core {

// `value` rounded to `decimals` places (0..6), halves upward: roundHalfUp(0.25, 1) is 0.3 and
// roundHalfUp(-0.25, 1) is -0.2. Throws std::invalid_argument for a non-finite value or a
// count of decimals outside 0..6.
double roundHalfUp(double value, int decimals);

// The text of `value` rounded as roundHalfUp does, without trailing zeros or a trailing point.
std::string formatNumber(double value, int decimals = 0);

}  // namespace core
