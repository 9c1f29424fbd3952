#pragma once

#include "host/user_interface.h"

// Shows the palette. With `open`, first asks for a package, and goes on asking until one is opened
// or the user cancels. Does nothing when the host has no main window.
void showMarkupPalette(bool open);

// Saves the modified sets and hides the palette, when it is visible. In any case shows the host's
// drawing again and lets go of every drawing.
void closePalette();

// True when the palette set has a window afterwards.
bool createMarkupPalette(host::Frame& frame);
bool showPaletteSet(host::Frame& frame);

bool isPaletteVisible();
// Whether the host has the palette on record as shown.
bool isPaletteStateSet();

// Where a palette that has never been placed floats.
host::Rect defaultPaletteRect(const host::Rect& frame, int screenHeight);

// Saves nothing.
void destroyPaletteAndManager();
