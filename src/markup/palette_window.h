#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/user_interface.h"

// The palette set, as the manager sees it. The object may outlive its window; destroying it
// destroys the window.
class PaletteWindow {
 public:
  virtual ~PaletteWindow() = default;

  virtual bool hasWindow() const = 0;
  // Creates the window, hidden. False when it cannot, as in a frame that has no real window.
  virtual bool create(host::Frame& frame) = 0;
  // Names the palette to the host's workspace, with the command that brings it back.
  virtual void registerTool(std::u16string_view toolId, std::u16string_view command) = 0;
  // Puts the window where it was last time, or else floats it at `floating` (screen coordinates).
  virtual void restorePlacement(const host::Rect& floating) = 0;

  virtual bool isShown() const = 0;
  virtual void setShown(bool shown) = 0;

  virtual bool floats() const = 0;
  virtual bool rollsUpByItself() const = 0;
  virtual void rollOut() = 0;
};

using PaletteFactory = std::function<std::unique_ptr<PaletteWindow>()>;

// Says how the palette set is made when it is first shown. Without a factory there is no palette,
// and everything else works as usual.
void setPaletteFactory(PaletteFactory factory);
