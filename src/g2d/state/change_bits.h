/*
 * Assigns every kind of change a single bit in one of three independent masks. The same number
 * means something else in each: 0x1 is the colour, the view or the description. The drawing state
 * uses a bit's position as an index to find the member to write, so each named change must stay
 * one bit, and its value fixes its place in the writing order. The combined masks tell that state
 * which attributes an object needs established before it is written.
 */
#pragma once

// The bits of the three change masks of a drawing state. Synchronisation goes from the lowest bit
// to the highest.

#include <cstdint>

struct VG_Attribute_Bit {
  static constexpr uint32_t kColor = 0x1;
  static constexpr uint32_t kFill = 0x2;
  static constexpr uint32_t kVisibility = 0x4;
  static constexpr uint32_t kUrl = 0x8;
  static constexpr uint32_t kLineWeight = 0x10;
  static constexpr uint32_t kLineStyle = 0x20;
  static constexpr uint32_t kMarkerSize = 0x40;
  static constexpr uint32_t kMarkerSymbol = 0x80;
  static constexpr uint32_t kLayer = 0x100;
  static constexpr uint32_t kColorMap = 0x200;
  static constexpr uint32_t kLinePattern = 0x400;
  // 0x800 has no name in this mask; synchronisation passes over a bit without a member.
  static constexpr uint32_t kFont = 0x1000;
  static constexpr uint32_t kViewport = 0x2000;
  // Belongs to none of the sets below, as only objects with 8-bit text need it and ask for it
  // themselves.
  static constexpr uint32_t kCodePage = 0x4000;
  static constexpr uint32_t kDashPattern = 0x8000;
  static constexpr uint32_t kFillPattern = 0x10000;
  static constexpr uint32_t kMergeControl = 0x20000;
  static constexpr uint32_t kBlockRef = 0x40000;
  static constexpr uint32_t kPenPattern = 0x80000;
  static constexpr uint32_t kFontExtension = 0x100000;
  static constexpr uint32_t kObjectNode = 0x200000;

  // What every drawable depends on; what areas depend on; what lines depend on. None has the
  // colour, which a Gouraud drawable brings along.
  static constexpr uint32_t kOfDrawables =
      kVisibility | kUrl | kLayer | kViewport | kBlockRef | kObjectNode;
  static constexpr uint32_t kOfAreas = kOfDrawables | kFillPattern | kMergeControl;
  // Contains the area bits too, so a pending fill pattern or merge control also goes out before a
  // line. `kFill` is in none of the three sets.
  static constexpr uint32_t kOfLines =
      kOfAreas | kLineWeight | kLineStyle | kLinePattern | kDashPattern | kPenPattern;
};

struct VG_Rendering_Option_Bit {
  static constexpr uint32_t kView = 0x1;
  static constexpr uint32_t kBackground = 0x2;
  static constexpr uint32_t kPlotOptimized = 0x4;
  static constexpr uint32_t kInkedArea = 0x8;
  static constexpr uint32_t kPenPatOptions = 0x10;
};

// Synchronisation of a drawing state does not look at this mask.
struct VG_Drawing_Info_Bit {
  static constexpr uint32_t kDescription = 0x1;
  static constexpr uint32_t kAuthor = 0x2;
  static constexpr uint32_t kComments = 0x4;
  static constexpr uint32_t kCreator = 0x8;
  static constexpr uint32_t kCreationTime = 0x10;
  static constexpr uint32_t kModificationTime = 0x20;
  static constexpr uint32_t kSourceFilename = 0x40;
  static constexpr uint32_t kSourceCreationTime = 0x80;
  static constexpr uint32_t kSourceModificationTime = 0x100;
  static constexpr uint32_t kNamedViews = 0x200;
  static constexpr uint32_t kUnits = 0x400;
  static constexpr uint32_t kCopyright = 0x800;
  static constexpr uint32_t kKeywords = 0x1000;
  static constexpr uint32_t kTitle = 0x2000;
  static constexpr uint32_t kSubject = 0x4000;
};
