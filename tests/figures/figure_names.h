#pragma once
// The names the kit painting addresses inside a figure: a kit part's kind, its pose number and
// the figure's own ending (`helmet3`, `shirt1OtherBatsman`, `pads1Field`, `skin12`).

#include <string_view>

namespace figurestest {

inline bool isKitName(std::string_view name) {
    for (const std::string_view ending : {"OtherBatsman", "Field"}) {
        if (name.ends_with(ending)) name.remove_suffix(ending.size());
    }
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.remove_suffix(1);
    for (const std::string_view kind : {"helmet", "shirt", "stripe", "legs", "pads", "skin"}) {
        if (name == kind) return true;
    }
    return false;
}

}  // namespace figurestest
