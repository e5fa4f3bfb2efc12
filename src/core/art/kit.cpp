/*
 * Builds the small styled pieces that art is put together from: text labels, panels, cards,
 * buttons, lights and floodlight towers. The makers here return fresh objects and share no state.
 * The larger ones are stacked from the smaller: card() and captionButton() hand lists of
 * primitives to decor() and take their gradients from shade(). Within such a list order matters,
 * because shadows and glows come first and what lies over them follows.
 */
#include "core/art/kit.h"

namespace core::art {

stage::TextStyle textStyle(double size, stage::Rgb c, bool bold, stage::Align align) {
    stage::TextStyle s;
    s.size = size;
    s.colour = c;
    s.bold = bold;
    s.align = align;
    return s;
}

std::shared_ptr<stage::Text> label(std::string name, stage::Rect box, stage::TextStyle style,
                                   std::string content) {
    return stage::text(std::move(name), box, std::move(style), std::move(content));
}

std::shared_ptr<stage::Clip> panel(std::string name, double x, double y) {
    auto p = stage::clip(std::move(name));
    p->setPosition(x, y);
    return p;
}

std::shared_ptr<stage::Shape> decor(std::vector<stage::Primitive> items) {
    return stage::shape({}, std::move(items));
}

// The gradient runs in the same coordinates as the shape it fills, so pass the box the shape is
// drawn with. Both ends have x = 0, which keeps the shading vertical.
stage::Fill shade(const stage::Rect& box, stage::Rgb top, stage::Rgb bottom) {
    return stage::Fill{top, 1,
                       stage::LinearGradient{{0, box.y}, {0, box.bottom()}, {{0, top, 1}, {1, bottom, 1}}}};
}

std::shared_ptr<stage::Shape> card(stage::Rect box, double radius) {
    return decor({
        stage::roundRect(box.x + 3, box.y + 5, box.w, box.h, radius, stage::solid(0x000000, 0.35)),
        stage::roundRect(box.x, box.y, box.w, box.h, radius,
                         shade(box, colour::kPanel, colour::kPanelDeep),
                         stage::pen(colour::kGold, 2)),
    });
}

std::shared_ptr<stage::Button> captionButton(std::string name, stage::Rect box, stage::Rgb fill,
                                             std::string caption, double textSize) {
    auto b = stage::button(std::move(name));
    b->setPosition(box.x, box.y);
    const stage::Rect local{0, 0, box.w, box.h};
    // Setting one bit per channel lightens the colour without a carry into the next channel:
    // 0x2D5F8F becomes 0x2D7FAF, its red unchanged because that bit was already set.
    const stage::Rgb light = fill | 0x202020;
    b->add(decor({
        stage::roundRect(2, 4, box.w, box.h, box.h / 3, stage::solid(0x000000, 0.35)),
        stage::roundRect(0, 0, box.w, box.h, box.h / 3, shade(local, light, fill),
                         stage::pen(0xFFFFFF, 1.5, 0.6)),
    }));
    b->add(label({}, local, textStyle(textSize, colour::kWhite, true, stage::Align::Centre),
                 std::move(caption)));
    return b;
}

// Stops are frame numbers counted from 1; those outside 1 to count are skipped and duplicates do
// no harm. With count 3 and stops {1, 5}, just the first frame halts. The count must not be
// negative, as the cast to size_t would make it huge.
std::vector<stage::Frame> plainFrames(int count, const std::vector<int>& stops) {
    std::vector<stage::Frame> frames(static_cast<std::size_t>(count));
    for (auto& f : frames) f.keepOthers = true;
    for (int s : stops) {
        if (s >= 1 && s <= count) frames[static_cast<std::size_t>(s - 1)].stop = true;
    }
    return frames;
}

std::shared_ptr<stage::Clip> light(std::string name, double x, double y, double diameter,
                                   stage::Rgb lit) {
    auto c = stage::clip(std::move(name));
    c->setPosition(x, y);
    const double d = diameter;
    c->add(decor({
        stage::ellipse(0, 0, d, d, stage::solid(0x000000, 0.5)),
        stage::ellipse(2, 2, d - 4, d - 4,
                       stage::Fill{lit, 1,
                                   stage::LinearGradient{{0, 2}, {0, d - 2},
                                                         {{0, lit | 0x404040, 1}, {1, lit, 1}}}}),
        stage::ellipse(d * 0.25, d * 0.15, d * 0.35, d * 0.22, stage::solid(0xFFFFFF, 0.45)),
    }));
    return c;
}

std::vector<stage::Primitive> floodlightTower(double cx, double top, double foot) {
    std::vector<stage::Primitive> out;
    const std::initializer_list<std::pair<double, double>> glows{
        {190, 0.035}, {120, 0.07}, {70, 0.13}, {40, 0.22}};
    // Four discs share one centre, so their faint alphas add up towards the lamps.
    for (const auto& [r, a] : glows) {
        out.push_back(stage::ellipse(cx - r, top + 18 - r, 2 * r, 2 * r, stage::solid(kFloodlight, a)));
    }
    out.push_back(stage::polygon({{cx - 4, top + 36}, {cx + 4, top + 36}, {cx + 11, foot}, {cx - 11, foot}},
                                 stage::solid(0x1A2432), stage::pen(0x2A3A4E, 1)));
    for (double y = top + 60; y < foot - 20; y += 34) {
        // Half the pylon's width at this height, growing from 4 at top to 11 at foot. The loop
        // runs only if foot lies more than 80 below top, so the divisor is not zero.
        const double half = 4 + 7 * (y - top) / (foot - top);
        out.push_back(stage::line({cx - half, y}, {cx + half + 3, y + 17}, stage::pen(0x33465C, 1.2)));
        out.push_back(stage::line({cx + half, y}, {cx - half - 3, y + 17}, stage::pen(0x33465C, 1.2)));
    }
    out.push_back(stage::roundRect(cx - 32, top, 64, 38, 4, stage::solid(0x1C2633), stage::pen(0x3B4C61, 1.5)));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            out.push_back(stage::roundRect(cx - 28 + col * 14.5, top + 4 + row * 17, 11.5, 13, 3,
                                           stage::solid(kFloodlight), stage::pen(0xFFFFFF, 1, 0.8)));
        }
    }
    return out;
}

}  // namespace core::art
