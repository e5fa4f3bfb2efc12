#pragma once
// How the tournament reaches the screen that is up: the shared helpers of core/elements.h.

#include <string>
#include <string_view>

#include "core/elements.h"

namespace tournament {

using core::Handler;
using core::hide;
using core::setVisible;
using core::show;
using core::wire;
using core::write;
using core::writeNumber;

inline std::string num(int value) {
    return std::to_string(value);
}

}  // namespace tournament
