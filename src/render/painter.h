#pragma once
// Paints what a stage tree draws with QPainter, in stage coordinates: the caller sets the
// painter's transform (the window scales the stage to fit, an image paints it 1:1).

#include "stage/node.h"

class QPainter;

namespace render {

// Paints stage::drawList(root) anti-aliased on top of whatever the painter's device holds.
// The painter's transform, clip and state are as they were when this returns.
void paintTree(QPainter& painter, const stage::Node& root);

}  // namespace render
