#pragma once
// How the game's operations reach the screen that is up: every element by its dotted path from
// the screen's root. A missing element is a fault in the art, so each helper throws
// std::out_of_range naming the path (from Stage::at) rather than acting on nothing.

#include <string>
#include <string_view>

#include "core/game_controller.h"
#include "core/number_format.h"

namespace core {

inline stage::Node& element(GameController& game, std::string_view path) {
    return game.stage().at(path);
}
inline stage::Clip& clipAt(GameController& game, std::string_view path) {
    return game.stage().clipAt(path);
}
inline void show(GameController& game, std::string_view path) { element(game, path).show(); }
inline void hide(GameController& game, std::string_view path) { element(game, path).hide(); }
inline void setVisible(GameController& game, std::string_view path, bool visible) {
    element(game, path).setVisible(visible);
}
inline void write(GameController& game, std::string_view path, std::string_view text) {
    game.stage().textAt(path).setText(std::string(text));
}
// A number in its shortest form, to `decimals` places at most.
inline void writeNumber(GameController& game, std::string_view path, double value,
                        int decimals = 0) {
    write(game, path, formatNumber(value, decimals));
}

using Handler = void (GameController::*)(const stage::InputEvent&);
// Binds one of the controller's handlers to an element under the handler's own name, so that a
// second binding changes nothing.
inline void wire(GameController& game, std::string_view path, stage::InputKind kind,
                 const char* key, Handler handler) {
    element(game, path).bind(kind, key, [&game, handler](const stage::InputEvent& e) {
        (game.*handler)(e);
    });
}

}  // namespace core
