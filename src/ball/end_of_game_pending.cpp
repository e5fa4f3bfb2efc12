#include "core/game_controller.h"

namespace core {

// The tournament's end of the match replaces this when it lands.
void GameController::endOfGame() {}

}  // namespace core
