#pragma once

#include <QImage>

#include "stage/node.h"

namespace render {

// The whole stage as an ARGB32 image of 480 x 800 pixels times `scale`: opaque black under the
// painted tree, painted as the window paints it.
QImage renderImage(const stage::Node& root, double scale = 1);

}  // namespace render
