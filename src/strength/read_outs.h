#pragma once
// Writing a number into a text field of the current screen. The strength read-outs are
// diagnostics: a screen whose art lacks the field simply shows nothing.

#include <string>
#include <string_view>

#include "stage/stage.h"

namespace strength {

inline void writeReadOut(stage::Stage& stage, std::string_view path, int value) {
    if (auto* field = dynamic_cast<stage::Text*>(stage.find(path))) {
        field->setText(std::to_string(value));
    }
}

inline void writeReadOut(stage::Stage& stage, std::string_view path, const std::string& text) {
    if (auto* field = dynamic_cast<stage::Text*>(stage.find(path))) field->setText(text);
}

}  // namespace strength
