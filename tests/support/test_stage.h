#pragma once
// A small program of two screens for tests that need a running stage but not the game: every
// element is there to be tapped, waited on or checked by name.
//
// HomeScreen (1):
//   status_txt "Ready"              panel_mc.go_btn (shape child face_shp): tap -> "Tapped"
//   spinner_mc  5 frames of blade_shp, frame 4 stops; spin_btn plays it from frame 1.
//               Frame 2 binds a tap on catch_btn (-> status_txt "Caught"), frame 4 unbinds it
//               and writes "stopped" into spin_txt ("idle" before).
//   count_btn   starts a 1000 ms timer of 3 repeats writing "3", "2", "1" into count_txt.
//   random_btn  writes the next random draw into random_txt (formatDraw).
//   press_btn   press only -> input_txt "pressed";  release_btn  release only -> "released".
//   secret_mc   hidden, holding inner_txt "Psst" and secret_btn.
//   tinted_shp  tinted 0x3366CC.
//   next_btn    moves to screen 2.
// OtherScreen (2):
//   title_txt "Other", back_btn moves to screen 1.

#include <memory>
#include <string>
#include <string_view>

#include "stage/stage.h"

namespace test_support {

enum TestScreen { HomeScreen = 1, OtherScreen = 2 };

constexpr stage::Rgb kTestTint = 0x3366CC;

class TestProgram : public stage::Program {
  public:
    // Defines both screens and enters HomeScreen.
    explicit TestProgram(stage::Stage& stage);

    // How random_txt shows a draw: the shortest text that reads back as the same number.
    static std::string formatDraw(double r);

  private:
    std::shared_ptr<stage::Clip> buildHome();
    std::shared_ptr<stage::Clip> buildOther();
    void setText(std::string_view path, std::string text);

    stage::Stage& stage_;
    std::shared_ptr<stage::Timer> countdown_;
};

std::unique_ptr<stage::Program> makeTestProgram(stage::Stage& stage);

}  // namespace test_support
