#pragma once

#include <cstdint>

// The first format version (major * 100 + minor) that has each feature.
struct VG_Version {
  static constexpr int32_t kLzPreload = 23;   // ... and LZ distances that count backwards.
  static constexpr int32_t kBackground = 25;  // Before it, entry 0 of the colour map served.
  static constexpr int32_t kFontOptions = 31;
  static constexpr int32_t kExclusiveEndAngle = 31;
  static constexpr int32_t kTextOptions = 32;
  static constexpr int32_t kRedFirstColors = 33;
  static constexpr int32_t kLzPreloadsNames = 37;
  static constexpr int32_t kBinaryLineWeight = 37;
  static constexpr int32_t kUrlItems = 37;
  static constexpr int32_t kDefaultColorMap = 38;
  static constexpr int32_t kZlib = 39;
  static constexpr int32_t kPlotRotationDegrees = 41;
  static constexpr int32_t kViewportContours = 42;
  static constexpr int32_t kDefaultFont = 42;
  static constexpr int32_t kBlocks = 55;
  static constexpr int32_t kPackages = 600;  // Streams live in packages; blocks are gone.
};
