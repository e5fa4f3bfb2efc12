#pragma once
// Rendering a stage to a PNG file with the window's own painter. Free of Qt types so that the
// script driver's interpreter needs no Qt headers.

#include <string>

#include "stage/node.h"

namespace render {

// Paints the tree under `root` onto a 480 x 800 image and writes it as a PNG. Makes a
// QGuiApplication on the offscreen platform first if the process has none. On failure returns
// false and says why in `error`.
bool writePng(const stage::Node& root, const std::string& path, std::string& error);

}  // namespace render
