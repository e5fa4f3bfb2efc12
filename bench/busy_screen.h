/*
 * Builds a crowded stage tree for painting benchmarks from loop indices alone, with no random
 * draws, so each call yields a new tree with the same content. busyScreen makes the root and fills
 * it in layers, taking moving clips from fielder and static outlines from piece, then adding
 * panels and loose texts itself. Remainders of the index vary position, colour, style and shape,
 * so changing a loop count or a modulus changes the workload and makes timings incomparable with
 * earlier ones.
 */
#pragma once
// A made-up screen busier than any the game shows: about 500 objects spread over the whole stage —
// playing clips whose frames move their parts, panels, shaded shapes (some tinted) and texts.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "stage/stage.h"

namespace bench {

constexpr int kFielders = 40;  // playing clips of 3 parts each
constexpr int kFrames = 12;

inline stage::Fill shaded(double top, double bottom, stage::Rgb light, stage::Rgb dark) {
    return stage::vertical(top, bottom, light, dark);
}

inline std::shared_ptr<stage::Clip> fielder(int i) {
    auto c = stage::clip("fielder" + std::to_string(i) + "_mc");
    c->add(
        stage::shape("body", {stage::ellipse(-12, -20, 24, 40, shaded(-20, 20, 0xF0F0F0, 0x909090),
                                             stage::pen(0x202020, 1.5))}));
    c->add(stage::shape("cap", {stage::roundRect(-8, -30, 16, 10, 3, stage::solid(0x1040A0))}));
    c->add(stage::shape("bat",
                        {stage::polygon({{0, 0}, {4, 0}, {5, 30}, {-1, 30}},
                                        shaded(0, 30, 0xE8C888, 0x8A6A30), stage::pen(0x403010))}));
    std::vector<stage::Frame> frames;
    for (int f = 0; f < kFrames; ++f) {
        // Runs from -60 at f = 0 to 50 at f = 11, while body and cap sink together by half a unit
        // a frame.
        const double swing = -60 + 10.0 * f;
        // The names must match the shapes added above.
        frames.push_back(
            {{{"body", 0, f * 0.5}, {"cap", 0, f * 0.5}, {"bat", 10, -5, swing}}, false, false});
    }
    c->setFrames(std::move(frames));
    c->setPosition(30 + (i % 8) * 55, 60 + (i / 8) * 140);
    if (i % 3 == 0) c->setTint(0xC02020);
    // Follows setFrames, so the frame it starts from exists. Starts are staggered: i = 0 begins at
    // 1, i = 11 at 12, i = 12 at 1 again.
    c->gotoAndPlay(1 + i % kFrames);
    return c;
}

// The default points let Close be written without coordinates.
inline stage::PathOp op(stage::PathOp::Kind kind, stage::Point p1 = {}, stage::Point p2 = {}) {
    return {kind, p1, p2, {}};
}

inline stage::Primitive piece(int i) {
    // 37 shares no factor with 430, nor 91 with 760, so the 160 pieces scatter without repeating
    // an x or a y. For i = 12, x is 444 % 430 = 14 and y is 1092 % 760 = 332.
    const double x = (i * 37) % 430, y = (i * 91) % 760, w = 30 + i % 30, h = 20 + (i * 7) % 40;
    // The largest step, 4 * 0x101010, gives 0x80E080, so no colour channel carries into the next.
    const stage::Fill fill = shaded(y, y + h, 0x40A040 + (i % 5) * 0x101010, 0x103010);
    const stage::Stroke edge = stage::pen(0x082008, 2);
    switch (i % 4) {
        case 0:
            return stage::rect(x, y, w, h, fill, edge);
        case 1:
            return stage::roundRect(x, y, w, h, 6, fill, edge);
        case 2:
            return stage::ellipse(x, y, w, h, fill, edge);
        default:
            return stage::path({op(stage::PathOp::Move, {x, y + h}),
                                op(stage::PathOp::Quad, {x + w / 2, y - h / 2}, {x + w, y + h}),
                                op(stage::PathOp::Close)},
                               fill, edge);
    }
}

inline std::shared_ptr<stage::Clip> busyScreen() {
    auto root = stage::clip("BusyScreen");
    root->add(stage::shape("background_mc",
                           {stage::rect(0, 0, stage::kStageWidth, stage::kStageHeight,
                                        shaded(0, stage::kStageHeight, 0x2E7D32, 0x1B5E20))}));
    root->add(stage::shape("ball_mc", {stage::ellipse(-5, -5, 10, 10, stage::solid(0xB01010))}))
        .setPosition(240, 400);
    for (int i = 0; i < kFielders; ++i) root->add(fielder(i));
    for (int i = 0; i < 160; ++i) {
        auto& s = root->add(stage::shape("piece" + std::to_string(i), {piece(i)}));
        // The same remainder picks the outline in piece, so exactly the plain rectangles are
        // tinted.
        if (i % 4 == 0) s.setTint(0xE0B000);
        if (i % 7 == 0) s.setAlpha(0.6);
    }
    // Panels of a score box: a frame and a label each.
    for (int i = 0; i < 40; ++i) {
        auto& panel = root->add(stage::clip("panel" + std::to_string(i) + "_mc"));
        panel.setPosition((i % 4) * 120, (i / 4) * 80);
        panel.add(stage::shape(
            "frame", {stage::roundRect(2, 2, 116, 30, 5, shaded(2, 32, 0xFFFFFF, 0xC0C0C0),
                                       stage::pen(0x404040))}));
        stage::TextStyle style;
        style.size = 14 + i % 3 * 2;
        style.bold = i % 2 == 0;
        // Relies on Align having the values 0 to 2.
        style.align = static_cast<stage::Align>(i % 3);
        panel.add(
            stage::text("label_txt", {6, 4, 108, 26}, style, "Runs " + std::to_string(i * 7)));
    }
    for (int i = 0; i < 60; ++i) {
        stage::TextStyle style;
        style.size = 12 + i % 4 * 3;
        style.colour = 0xFFFFFF;
        // Three columns by twenty rows, the last row starting at y = 420 + 19 * 18 = 762.
        root->add(stage::text("note" + std::to_string(i) + "_txt",
                              {(i % 3) * 160.0, 420.0 + (i / 3) * 18, 160, 18}, style,
                              "Over " + std::to_string(i) + " . 4 1 W 0 6"));
    }
    return root;
}

}  // namespace bench
