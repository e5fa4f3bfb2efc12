// crease-script-teststage FILE.play [--png-dir DIR]: the script driver on the tests' own
// two-screen program, so that the driver's scripts do not depend on the game's screens.

#include "script.h"
#include "support/test_stage.h"

int main(int argc, char** argv) {
    return script::runMain(argc, argv, test_support::makeTestProgram);
}
