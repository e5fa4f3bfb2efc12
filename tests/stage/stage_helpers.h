#pragma once
// Small pieces shared by the display layer's tests: art that draws and can be hit, a screen
// made from a lambda, and readable boxes in failure messages.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "stage/stage.h"

namespace stage {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
}  // namespace stage

namespace stagetest {

// A filled box: the simplest art that draws, has bounds and takes input.
inline std::shared_ptr<stage::Shape> block(std::string name, double x, double y, double w,
                                           double h) {
    return stage::shape(std::move(name), {stage::rect(x, y, w, h, stage::solid(0x808080))});
}

// Frames that draw every part where it stands, so only frame numbers and scripts matter.
inline std::vector<stage::Frame> plainFrames(int n, std::vector<int> stopFrames = {}) {
    std::vector<stage::Frame> frames(static_cast<std::size_t>(n), stage::Frame{{}, true, false});
    for (int s : stopFrames) frames[static_cast<std::size_t>(s - 1)].stop = true;
    return frames;
}

// Defines screen `number` from a lambda that fills in its fresh root, and moves to it.
inline void enterScreen(stage::Stage& st, int number, std::function<void(stage::Clip&)> fill,
                        std::function<void()> setUp = {}, std::string name = "TestScreen") {
    st.defineScreen(number, {std::move(name),
                             [fill] {
                                 auto root = stage::clip();
                                 if (fill) fill(*root);
                                 return root;
                             },
                             std::move(setUp)});
    st.gotoScreen(number);
}

inline ::testing::AssertionResult sameBox(const std::optional<stage::Rect>& actual,
                                          const std::optional<stage::Rect>& expected) {
    auto text = [](const std::optional<stage::Rect>& r) {
        if (!r) return std::string("no bounds");
        std::ostringstream s;
        s << '{' << r->x << ", " << r->y << ", " << r->w << ", " << r->h << '}';
        return s.str();
    };
    const bool same =
        actual.has_value() == expected.has_value() &&
        (!actual ||
         (std::abs(actual->x - expected->x) < 1e-9 && std::abs(actual->y - expected->y) < 1e-9 &&
          std::abs(actual->w - expected->w) < 1e-9 && std::abs(actual->h - expected->h) < 1e-9));
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << text(actual) << ", expected " << text(expected);
}

// Whether drawList(root) paints `node`.
inline bool draws(const stage::Node& root, const stage::Node& node) {
    for (const stage::DrawItem& item : stage::drawList(root)) {
        if (item.node == &node) return true;
    }
    return false;
}

}  // namespace stagetest
