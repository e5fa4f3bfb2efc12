#pragma once
// The house style of the game's art and the small makers every screen is drawn with, so that
// all six screens share one look: a floodlit night ground, deep navy panels with gold edges,
// white and gold type in DejaVu Sans.

#include <memory>
#include <string>
#include <vector>

#include "stage/node.h"
#include "stage/stage.h"

namespace core::art {

// --- palette --------------------------------------------------------------------------------
namespace colour {
inline constexpr stage::Rgb kNight = 0x0B1622;       // behind everything
inline constexpr stage::Rgb kPanel = 0x12263A;       // panel body
inline constexpr stage::Rgb kPanelDeep = 0x0A1826;   // panel gradient bottom
inline constexpr stage::Rgb kPanelLine = 0x2C4A66;   // rules and cell edges
inline constexpr stage::Rgb kGold = 0xF2C14E;        // accents, headings
inline constexpr stage::Rgb kWhite = 0xFFFFFF;
inline constexpr stage::Rgb kMuted = 0xA9B8C8;       // secondary text
inline constexpr stage::Rgb kGrass = 0x2F7D32;
inline constexpr stage::Rgb kGrassDark = 0x1E5E23;
inline constexpr stage::Rgb kPitch = 0xD8C48E;
inline constexpr stage::Rgb kLightGreen = 0x2ECC40;  // traffic lights
inline constexpr stage::Rgb kLightGreenAmber = 0x9BD13A;
inline constexpr stage::Rgb kLightAmber = 0xFFB000;
inline constexpr stage::Rgb kLightAmberRed = 0xFF7A1A;
inline constexpr stage::Rgb kLightRed = 0xE8322B;
inline constexpr stage::Rgb kButtonGreen = 0x2E9E44;  // the shot buttons by kind
inline constexpr stage::Rgb kButtonOrange = 0xF08A24;
inline constexpr stage::Rgb kButtonRed = 0xD63A2F;
}  // namespace colour

// --- the stage's regions (stage coordinates) --------------------------------------------------
// Match screen: the score box runs along the top, the ground fills the middle and the shot
// buttons sit on the deck at the bottom; overlays (scoreboards, summary, tables, the match
// intro) cover the whole stage.
inline constexpr stage::Rect kScoreBoxArea{0, 0, 480, 96};
inline constexpr stage::Rect kGroundArea{0, 96, 480, 538};
inline constexpr stage::Rect kDeckArea{0, 634, 480, 166};
inline constexpr stage::Rect kWholeStage{0, 0, 480, 800};

// --- makers ---------------------------------------------------------------------------------

stage::TextStyle textStyle(double size, stage::Rgb colour = colour::kWhite, bool bold = false,
                           stage::Align align = stage::Align::Left);

// A text field at (x, y) of size (w, h) within its parent.
std::shared_ptr<stage::Text> label(std::string name, stage::Rect box, stage::TextStyle style,
                                   std::string content = {});

// A panel (a clip without frame art) at (x, y).
std::shared_ptr<stage::Clip> panel(std::string name, double x = 0, double y = 0);

// An unnamed shape: decoration that takes no input of its own but lets it reach its panel.
std::shared_ptr<stage::Shape> decor(std::vector<stage::Primitive> items);

// A navy card with a gold edge and soft shading, as the backdrop of a panel.
std::shared_ptr<stage::Shape> card(stage::Rect box, double radius = 14);

// A rounded button face in `fill` with a centred caption; `name` ends in _btn.
std::shared_ptr<stage::Button> captionButton(std::string name, stage::Rect box, stage::Rgb fill,
                                             std::string caption, double textSize = 18);

// Frame art for a clip of `count` frames on each of which every part shows where it stands;
// the frames listed in `stops` halt a playing clip.
std::vector<stage::Frame> plainFrames(int count, const std::vector<int>& stops = {});

// A round traffic light of `diameter` in `lit` colour, named e.g. batRatingGreen_mc: a clip that
// shows it on every frame.
std::shared_ptr<stage::Clip> light(std::string name, double x, double y, double diameter,
                                   stage::Rgb lit);

// A floodlight pylon with its lamp bank centred on `cx` (the bank's top at `top`, the pylon's foot
// at `foot`) and the glow around the lamps: the night grounds of every screen.
inline constexpr stage::Rgb kFloodlight = 0xFFF3C8;
std::vector<stage::Primitive> floodlightTower(double cx, double top, double foot);

// A linear gradient fill from top to bottom of a box.
stage::Fill shade(const stage::Rect& box, stage::Rgb top, stage::Rgb bottom);

}  // namespace core::art
