#pragma once
// How a text of the stage is laid out when it is painted: the font at the size it is drawn at,
// where its lines go, and how far its glyphs reach.
//
// Every painter of a text (a tree painted once, the canvas's backdrop, the foreground laid over
// it) lays it out here, so a text looks the same wherever it is painted and the canvas mends
// exactly what it inks.

#include <QFont>
#include <QRectF>

#include <memory>

#include "stage/node.h"

namespace render {

// A single-line text too wide for its box is drawn smaller, a pixel size at a time, but never
// smaller than this: the game's smallest text is 14 units (every label of a screen), and one
// size below it still reads as a name on a phone held upright, where 11 no longer does. A text
// that does not fit even so is cut at its box, which the art must not allow.
inline constexpr int kSmallestShrunkSize = 13;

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

}  // namespace render
