#pragma once

#include <QImage>

#include "stage/node.h"

namespace render {

// The whole stage (480 x 800) as an ARGB32 image: opaque black under the painted tree.
QImage renderImage(const stage::Node& root);

}  // namespace render
