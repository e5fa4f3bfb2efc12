/*
 * Spells an over-strip mark; only Runs leaves the switch to print its count.
 */
#include "core/state.h"

namespace core {

std::string BallMark::text() const {
    switch (kind) {
        case Wicket:
            return "w";
        case Wide:
            return "e";
        case Runs:
            break;
    }
    return std::to_string(runs);
}

}  // namespace core
