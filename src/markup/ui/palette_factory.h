#pragma once

#include <memory>

#include "markup/palette_window.h"

// The real palette, for `setPaletteFactory`. It can be created in a frame that is a
// ui::PaletteFrame.
std::unique_ptr<PaletteWindow> makeMarkupPaletteSet();
