#pragma once
// The animated figures and the three cards. Each maker returns a clip with the figure's frames,
// stops and named parts (helmet, shirt, stripe, legs, pads, skin) as separate shapes so that each
// takes its own flat tint. The caller names the instance (`batsman_mc`) and places it.
//
// Figures are drawn in their own coordinates with (0, 0) between the feet on the ground, the
// body upward (negative y); the cards are drawn with (0, 0) at their top-left corner.
//
// Each figure dresses itself: the frame scripts of its painting frames read the sides from
// `Teams` every time such a frame shows and paint its kit parts in that side's colours
// (kit_colours.h). A maker without `Teams` gives a figure that paints nothing and shows its
// drawn colours, for tests and art previews.

#include <functional>
#include <memory>

#include "stage/node.h"

namespace figures {

// Where a figure reads the two sides' team indexes (0..9): the user's side, which always bats,
// and the opponent, which always bowls and fields. An index outside 0..9, or a side not given,
// paints nothing.
struct Teams {
    std::function<int()> batting;
    std::function<int()> bowling;

    int battingNow() const { return batting ? batting() : -1; }
    int bowlingNow() const { return bowling ? bowling() : -1; }
};

// The striker playing to the off side: 62 frames, stance on 1, stops at 50 and 62, twelve stroke
// poses on 51..62. Frame 1 paints the stance in the batting side's kit; frame 51 takes that kit
// afresh and paints pose 1, and each later frame paints its pose in the kit taken at 51.
std::shared_ptr<stage::Clip> newbatsman_MC_55(const Teams& teams);
std::shared_ptr<stage::Clip> newbatsman_MC_55();
// The striker playing to the leg side: 70 frames, nothing before 51, stops at 50 and 70, ten
// stroke poses on 51, 53, .., 69. Paints nothing while waiting; frame 51 takes the batting
// side's kit for the whole stroke.
std::shared_ptr<stage::Clip> newbatsmanLEG_MC_116(const Teams& teams);
std::shared_ptr<stage::Clip> newbatsmanLEG_MC_116();
// The striker leaving the ball: 60 frames, stance on 1, stops at 50 and 60, ten poses on 51..60;
// painted as the off-side striker is.
std::shared_ptr<stage::Clip> newbatsmanLEAVE_MC_167(const Teams& teams);
std::shared_ptr<stage::Clip> newbatsmanLEAVE_MC_167();
// The bowler: 43 frames, at rest on 1 (stops there), run-up and delivery from 2, twelve poses
// on 20, 22, .., 42, stops at 43. Frame 2 dresses the run-up's two strides (poses 1 and 2) in
// the bowling side's shirt and bowler skin; frame 20 takes the side's shirt, stripe and bowler
// skin for the whole delivery.
std::shared_ptr<stage::Clip> bowler_mc_209(const Teams& teams);
std::shared_ptr<stage::Clip> bowler_mc_209();
// The non-striker at the bowler's end: frame 1 paints his helmet and shirt in the batting kit.
std::shared_ptr<stage::Clip> bgd_52(const Teams& teams);
std::shared_ptr<stage::Clip> bgd_52();
// The press-to-play figure: frame 1 paints its batsman in the batting kit and its fielder in
// the bowling kit (olive and red against Australia).
std::shared_ptr<stage::Clip> start_btn_247(const Teams& teams);
std::shared_ptr<stage::Clip> start_btn_247();

// The cards: ten frames, one per team (frame k for team index k - 1), each stopping by itself;
// frame k paints the figure's helmet, shirt and stripe only when the batting side is team k - 1.
// Their skin is painted by the game (`changeSkinColour`), never by the cards.
std::shared_ptr<stage::Clip> outscorecard_353(const Teams& teams);  // the wicket card
std::shared_ptr<stage::Clip> outscorecard_353();
std::shared_ptr<stage::Clip> partnership_346(const Teams& teams);  // the partnership card
std::shared_ptr<stage::Clip> partnership_346();
std::shared_ptr<stage::Clip> cele_339(const Teams& teams);  // the 50 / 100 card
std::shared_ptr<stage::Clip> cele_339();

}  // namespace figures
