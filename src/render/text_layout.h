#pragma once
// How a text of the stage is laid out when it is painted: the font at the size it is drawn at,
// where its lines go, and how far its glyphs reach.
//
// Every painter of a text (a tree painted once, the canvas's backdrop, the foreground laid over
// it) lays it out here, so a text looks the same wherever it is painted and the canvas mends
// exactly what it inks.

#include <QFont>
#include <QRectF>

class QPainter;

#include <cstddef>
#include <memory>

#include "stage/node.h"

namespace render {

// A single-line text too wide for its box (a long name, a team, a big score) is drawn smaller,
// a pixel size at a time, but never smaller than the game's smallest text, 14 units: below it
// text stops being readable on a phone held upright, and a shrunk name must read as well as
// the smallest caption beside it. A text that does not fit even so is cut at its box, which
// the art must not allow.
inline constexpr int kSmallestShrunkSize = 14;

struct TextLayout {
    int pixelSize = 0;  // the size it is drawn at: the style's, or smaller to fit
    int flags = 0;      // for QPainter::drawText
    QRectF box;         // the text's box, in its own coordinates
    QRectF lines;       // where Qt lays the lines out, which may be wider than the box
    QRectF ink;         // all the text may paint: the box united with its glyphs' reach
    bool fits = true;   // nothing is cut: the lines lie within the box across, and so do the glyphs
};

// The font a text of `style` is drawn in at `pixelSize`.
QFont fontOf(const stage::TextStyle& style, int pixelSize);

// The layout of `text` as painted. Worked out once for each art version of the text and kept
// for a while (the screens are repainted from it many times a second); safe from any thread.
std::shared_ptr<const TextLayout> layoutOf(const stage::Text& text);

// The same, worked out afresh and kept nowhere.
TextLayout measureText(const stage::Text& text);

// Paints `text` in the painter's pen, laid out as `layout` says, pixel for pixel as
// QPainter::drawText(layout.box, layout.flags, its words) paints it. drawText shapes the words
// anew every time, which was most of what composing a screen cost; here each thread shapes a
// text once for each art version and draws the kept lines after that.
void drawText(QPainter& p, const stage::Text& text, const TextLayout& layout);

// How many texts' lines the calling thread keeps for drawText: at most 512, whatever it drew.
std::size_t keptTextLines();

}  // namespace render
