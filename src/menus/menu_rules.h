#pragma once
// The menus' small rules that need no screen, and the lookups their operations share.

#include <stdexcept>
#include <string>
#include <string_view>

#include "stage/node.h"

namespace menus {

// --- cyclic selectors ---------------------------------------------------------------------

enum class Step { Back, Forward };

// The next index of a list of `size` entries, wrapping at both ends.
inline int stepIndex(int index, int size, Step step) {
    if (size <= 0) return 0;
    if (step == Step::Back) return index <= 0 ? size - 1 : index - 1;
    return index >= size - 1 ? 0 : index + 1;
}

// --- elements -------------------------------------------------------------------------------
// An element that is not where the logic looks is a fault in the art: say which one.

inline stage::Node& nodeIn(const stage::Node& parent, std::string_view path) {
    if (stage::Node* n = parent.find(path)) return *n;
    throw std::out_of_range("no element " + std::string(path) + " under " + parent.name());
}

inline stage::Text& textIn(const stage::Node& parent, std::string_view path) {
    stage::Node& n = nodeIn(parent, path);
    if (n.kind() != stage::NodeKind::Text) {
        throw std::out_of_range("element " + std::string(path) + " is no text field");
    }
    return static_cast<stage::Text&>(n);
}

}  // namespace menus
