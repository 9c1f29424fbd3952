#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The viewport through which a sheet was published. Fields are named after the keys of the
// drawing-state record that fills them.
struct CViewportData {
  static constexpr int32_t kNoViewport = -1;

  // Reads a drawing-state file.
  bool load(const std::u16string& file);

  int32_t handle = kNoViewport;
  bool IsInvisible = false;
  std::array<double, 3> vwdir{};
  std::array<double, 3> target{};
  int16_t windnumber = 0;
  int16_t viewmode = 0;
  double VIEWTWIST = 0;
  double lenslength = 0;
  double frontz = 0;
  double backz = 0;
  double osdsize = 0;
  double osctry = 0;
  double osctrx = 0;
  double wdsar = 0;
  int16_t regentyp = 0;
  int16_t shadePlot = 0;
  bool viewport_border_is_visible = false;
  bool IsRendered = false;
  bool Is2DHidden = false;
  int32_t nvmaplen = 0;
  std::vector<uint8_t> nvlaybits;  // The layer bits: `nvmaplen` bytes, or none.

  // The corners of the plot port.
  double llx = 0;
  double lly = 0;
  double urx = 0;
  double ury = 0;
  bool has_plotport = false;
};
