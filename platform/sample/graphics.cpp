/*
 * Turns a sheet's strokes into the bytes of a G2D stream. The stream library writes to a named
 * file, so the strokes go through a temporary file, which is read back only after the stream has
 * been closed. When a step of the writing fails, the result is nothing rather than half a stream.
 */
#include <cmath>

#include "g2d/attributes/color.h"
#include "g2d/drawables/polyline.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"
#include "os/file_system.h"
#include "os/temporary.h"
#include "sample/sheet_resources.h"

namespace sample {
namespace {

constexpr VG_RGBA32 kInk(0x40, 0x40, 0x40);

// Rounds to the nearest unit: 12.346 mm is 1234.6 units and becomes 1235.
int32_t toUnits(double millimetres) {
  return static_cast<int32_t>(std::lround(millimetres * kGraphicsUnitsPerMillimetre));
}

VG_Result writeStrokes(const std::vector<Stroke>& strokes, VG_Stream_File& file) {
  VG_TRY(file.open());
  file.desired_drawing_state().change<VG_Color>() = VG_Color(kInk);
  for (const Stroke& stroke : strokes) {
    std::vector<VG_Logical_Point> points;
    for (const Point& point : stroke) points.push_back({toUnits(point.x), toUnits(point.y)});
    VG_TRY(VG_Polyline(points).write(file));
  }
  return file.close();
}

}  // namespace

std::optional<std::string> graphicsOf(const Sheet& sheet) {
  const os::TemporaryFile stream = os::TemporaryFile::create(u"graphics");
  VG_Stream_File file;
  file.file_name() = VG_Stream_String(os::toSystemPath(stream.path()).c_str());
  file.set_mode(VG_Stream_File::Write);
  if (writeStrokes(sheet.strokes, file) != VG_Result::Success) return std::nullopt;
  return os::readFile(stream.path());
}

}  // namespace sample
