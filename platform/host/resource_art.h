#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pictures and menus as a resource module hands them out: plain data that needs no display.
namespace host {

// 0xAARRGGBB.
using Argb = uint32_t;

inline constexpr Argb kNoPaint = 0;
// What is painted in black takes the colour of button texts.
inline constexpr Argb kInk = 0xFF000000;

struct PicturePoint {
  float x;
  float y;
};

struct PictureShape {
  enum class Kind {
    Polygon,
    Polyline,
    Ellipse,  // Its two points are opposite corners of the box around it.
  };

  Kind kind;
  std::vector<PicturePoint> points;
  Argb fill = kNoPaint;
  Argb stroke = kNoPaint;
  float strokeWidth = 1;
};

// An icon or bitmap. It is made of shapes, back to front, so it is sharp at any scale factor.
// What no shape covers is transparent.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<PictureShape> shapes;
};

// A command, a submenu (it has entries) or a separator (it has no text). An ampersand in the text
// marks the mnemonic.
struct MenuEntry {
  std::u16string text = {};
  int command = 0;
  std::vector<MenuEntry> entries = {};
};

}  // namespace host
