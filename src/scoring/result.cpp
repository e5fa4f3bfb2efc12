// The scoring result that an outcome row draws, played under its own name.

#include "core/game_controller.h"

namespace core {

void GameController::playScoringResult(outcomes::ScoringResult result) {
    using outcomes::ScoringResult;
    switch (result) {
        case ScoringResult::Six:
            return Six();
        case ScoringResult::Four:
            return Four();
        case ScoringResult::Three:
            return Three();
        case ScoringResult::Two:
            return Two();
        case ScoringResult::One:
            return One();
        case ScoringResult::Zero:
            return Zero();
        case ScoringResult::Bye:
            return Bye();
        case ScoringResult::Out:
            return Out();
    }
}

}  // namespace core
