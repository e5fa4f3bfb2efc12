// The free hit that a no-ball gives: used up by the next shot that meets a legal ball.

#include <stdexcept>

#include "core/game_controller.h"
#include "scoring/rules.h"

namespace core {

void GameController::freeHit() {
    freeShotArray();
}

void GameController::freeShotArray() {
    match.freehit = 0;  // used up whatever the result
    switch (ball.ball) {
        case BallLevel::Dangerous:
            switch (ball.shot) {
                case ShotKind::Risky:
                    return freeShotdanRis();
                case ShotKind::Controlled:
                    return freeShotdanCon();
                case ShotKind::Defensive:
                    return freeShotdanDef();
            }
            return;
        case BallLevel::Good:
            switch (ball.shot) {
                case ShotKind::Risky:
                    return freeShotgoodRis();
                case ShotKind::Controlled:
                    return freeShotgoodCon();
                case ShotKind::Defensive:
                    return freeShotgoodDef();
            }
            return;
        case BallLevel::Poor:
            switch (ball.shot) {
                case ShotKind::Risky:
                    return freeShotpoorRis();
                case ShotKind::Controlled:
                    return freeShotpoorCon();
                case ShotKind::Defensive:
                    return freeShotpoorDef();
            }
            return;
        case BallLevel::NoBall:
        case BallLevel::WideBall:
            // Such a delivery never reaches the free hit: it keeps the free hit pending.
            return;
    }
}

void GameController::freeShot(BallLevel level, ShotKind kind) {
    const scoring::FreeShotList* list = scoring::freeShotList(level, kind);
    if (!list) throw std::invalid_argument("no free-hit list for a no-ball or a wide");
    const auto length = static_cast<std::size_t>(scoring::freeShotLength(*list));
    runsOffTheBat(scoring::freeShotRunsAt(*list, stage().random().pick(length)));
}

}  // namespace core
