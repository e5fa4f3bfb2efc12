#pragma once
// How the ball cycle reaches the match screen (the shared helpers of core/elements.h) and the
// names of the elements it drives together.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/elements.h"

namespace ballcycle {

using core::clipAt;
using core::hide;
using core::show;
using core::write;
using core::writeNumber;
inline void hideAll(core::GameController& game, std::initializer_list<std::string_view> paths) {
    for (std::string_view p : paths) hide(game, p);
}
inline void showAll(core::GameController& game, std::initializer_list<std::string_view> paths) {
    for (std::string_view p : paths) show(game, p);
}
inline stage::Clip& clip(core::GameController& game, std::string_view path) {
    return clipAt(game, path);
}

// The delivery's light and its three captions.
inline constexpr std::array<std::string_view, 3> kBallLights{"TLRedPic", "TLAmberPic",
                                                             "TLGreenPic"};
inline constexpr std::array<std::string_view, 3> kDeliveryCaptions{
    "battingButtons_txt", "bowlingButtons_txt", "ballDifficulty_txt"};

// The shot buttons: the Right three play to the leg side, the Left three to the off side.
inline constexpr std::array<std::string_view, 3> kRightButtons{"greenRight_btn", "orangeRight_btn",
                                                               "redRight_btn"};
inline constexpr std::array<std::string_view, 3> kLeftButtons{"greenLeft_btn", "orangeLeft_btn",
                                                              "redLeft_btn"};
inline constexpr std::array<std::string_view, 2> kShotHints{"notesHittingLeft_mc",
                                                            "notesHittingRight_mc"};
// The striker's three figures.
inline constexpr std::array<std::string_view, 3> kStrikerFigures{"batsman_mc", "batsmanLeave_mc",
                                                                 "batsmanLeg_mc"};

template <std::size_t N>
void hideAll(core::GameController& game, const std::array<std::string_view, N>& paths) {
    for (std::string_view p : paths) hide(game, p);
}
template <std::size_t N>
void showAll(core::GameController& game, const std::array<std::string_view, N>& paths) {
    for (std::string_view p : paths) show(game, p);
}

// The press, the per-frame check and the tick handler are known by these keys.
inline constexpr std::string_view kStartPressKey = "startButton";
inline constexpr std::string_view kHitWindowKey = "handleCollision";
inline constexpr std::string_view kCountdownKey = "bowlingCountdown";

}  // namespace ballcycle
