#pragma once
// The animated figures and the three cards. Each maker returns a clip with the figure's frames,
// stops and named parts (helmet, shirt, stripe, legs, pads, skin) as separate shapes so that each
// takes its own flat tint. The caller names the instance (`batsman_mc`) and places it.
//
// Figures are drawn in their own coordinates with (0, 0) between the feet on the ground, the
// body upward (negative y); the cards are drawn with (0, 0) at their top-left corner.

#include <memory>

#include "stage/node.h"

namespace figures {

// The striker playing to the off side: 62 frames, stance on 1, stops at 50 and 62, twelve stroke
// poses on 51..62.
std::shared_ptr<stage::Clip> newbatsman_MC_55();
// The striker playing to the leg side: 70 frames, nothing before 51, stops at 50 and 70, ten
// stroke poses on 51, 53, .., 69.
std::shared_ptr<stage::Clip> newbatsmanLEG_MC_116();
// The striker leaving the ball: 60 frames, stance on 1, stops at 50 and 60, ten poses on 51..60.
std::shared_ptr<stage::Clip> newbatsmanLEAVE_MC_167();
// The bowler: 43 frames, at rest on 1 (stops there), run-up and delivery from 2, twelve poses
// on 20, 22, .., 42, stops at 43.
std::shared_ptr<stage::Clip> bowler_mc_209();
// The non-striker at the bowler's end.
std::shared_ptr<stage::Clip> bgd_52();
// The press-to-play figure: a batsman and a fielder.
std::shared_ptr<stage::Clip> start_btn_247();

// The cards: ten frames, one per team (frame k for team index k - 1), each stopping by itself.
std::shared_ptr<stage::Clip> outscorecard_353();  // the wicket card
std::shared_ptr<stage::Clip> partnership_346();   // the partnership card
std::shared_ptr<stage::Clip> cele_339();          // the 50 / 100 card

}  // namespace figures
