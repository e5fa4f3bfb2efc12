// crease-script FILE.play [--png-dir DIR]: plays a script against the game on a headless stage.

#include "core/game_controller.h"
#include "script.h"

int main(int argc, char** argv) {
    return script::runMain(argc, argv, core::makeGame);
}
