#pragma once
// How the tournament reaches the screen that is up: every element by its path from the root. A
// missing element is a fault in the art, so each helper throws std::out_of_range naming it.

#include <string>
#include <string_view>

#include "core/game_controller.h"
#include "core/number_format.h"

namespace tournament {

inline void show(core::GameController& game, std::string_view path) {
    game.stage().at(path).show();
}
inline void hide(core::GameController& game, std::string_view path) {
    game.stage().at(path).hide();
}
inline void setVisible(core::GameController& game, std::string_view path, bool visible) {
    game.stage().at(path).setVisible(visible);
}
inline void write(core::GameController& game, std::string_view path, std::string text) {
    game.stage().textAt(path).setText(std::move(text));
}
// A number in its shortest form, to `decimals` places at most.
inline void writeNumber(core::GameController& game, std::string_view path, double value,
                        int decimals = 0) {
    write(game, path, core::formatNumber(value, decimals));
}

using Handler = void (core::GameController::*)(const stage::InputEvent&);
// Binds one of the controller's handlers to an element under the handler's own name, so that a
// second binding changes nothing.
inline void wire(core::GameController& game, std::string_view path, stage::InputKind kind,
                 const char* key, Handler handler) {
    game.stage().at(path).bind(
        kind, key, [&game, handler](const stage::InputEvent& e) { (game.*handler)(e); });
}

inline std::string num(int value) {
    return std::to_string(value);
}

}  // namespace tournament
