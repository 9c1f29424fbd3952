/*
 * Writes the paper of a plotted sheet as one ASCII "(PlotInfo" object, reads it back and puts it
 * into the drawing state. Writer and reader keep to one order of fields: show or hide, rotation,
 * unit word, the measures of kMeasures, then the matrix. Whether there is a rotation, and in what
 * form, depends on a version: the target's when writing, the stream's when reading.
 */
#include "g2d/definitions/plot_info.h"

#include <cmath>

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr double kMillimetersPerInch = 25.4;
constexpr int32_t kFlipped = 90;

// In the order of the stream.
constexpr double VG_Paper::*kMeasures[] = {
    &VG_Paper::width,          &VG_Paper::height,         &VG_Paper::clip_minimum_x,
    &VG_Paper::clip_minimum_y, &VG_Paper::clip_maximum_x, &VG_Paper::clip_maximum_y,
};

// Versions 0.37 to 0.39 have no rotation; the others below 0.41 have a word for it.
bool has_rotation(int32_t version) { return version < 37 || version > 39; }
bool has_rotation_word(int32_t version) { return version < VG_Version::kPlotRotationDegrees; }

VG_Result write_rotation(VG_Stream_File& file) {
  const int32_t version = file.target_version();
  const int32_t rotation = file.transform().rotation;
  if (!has_rotation(version)) return VG_Result::Success;
  // Any other rotation goes out as a number even where a word is expected; there read_rotation
  // takes every word but "flipped" as 0.
  if (has_rotation_word(version) && rotation == kFlipped) return file.write_text("flipped ");
  return file.write_text(rotation, ' ');
}

// The clip keeps its distance from the edge.
void inches_to_millimeters(double& length, double& clip_maximum) {
  // Taken before the length is scaled, and kept as the same number: a width of 8.5 with a clip
  // maximum of 8.25 becomes 215.9 and 215.65.
  const double margin = length - clip_maximum;
  length *= kMillimetersPerInch;
  clip_maximum = length - margin;
}

}  // namespace

VG_Result VG_Plot_Info::write_object(VG_Stream_File& file) {
  const bool inches = paper_.units == VG_Paper_Units::Inches;
  // Tested before the first byte, so that a unit outside the enumeration leaves nothing half
  // written.
  if (!inches && paper_.units != VG_Paper_Units::Millimeters) return VG_Result::Internal_Error;
  VG_TRY(file.desired_drawing_state().sync_as_changed(file, VG_Attribute_Bit::kBlockRef));
  VG_TRY(file.write_line("(PlotInfo ", paper_.show ? "show " : "hide "));
  VG_TRY(write_rotation(file));
  VG_TRY(file.write_text(inches ? "in " : "mm "));
  for (const auto measure : kMeasures) VG_TRY(file.write_text(paper_.*measure, ' '));
  VG_TRY(paper_.transform.write(file));
  return file.write_text(')');
}

VG_Result VG_Plot_Info::apply(VG_Stream_File& file) {
  file.current_drawing_state().get<VG_Plot_Info>() = *this;
  if (file.old_creator_switch() && paper_.units != VG_Paper_Units::Inches) {
    inches_to_millimeters(paper_.width, paper_.clip_maximum_x);
    inches_to_millimeters(paper_.height, paper_.clip_maximum_y);
  }
  return VG_Result::Success;
}

VG_Reading VG_Plot_Info::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_Stream_String word;
  VG_READ(word.read(file));
  paper_.show = word.equals_ignore_case("show");
  // Without this test, the versions that have no rotation would lose their unit word to
  // read_rotation.
  if (has_rotation(file.stream_version())) VG_READ(read_rotation(file));
  VG_READ(word.read(file));
  // Any word but "mm" means inches, just as any word but "show" hides the paper; neither is an
  // error.
  paper_.units =
      word.equals_ignore_case("mm") ? VG_Paper_Units::Millimeters : VG_Paper_Units::Inches;
  for (const auto measure : kMeasures) VG_READ(file.read_ascii_double(paper_.*measure));
  VG_READ(paper_.transform.read(file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

VG_Reading VG_Plot_Info::read_rotation(VG_Stream_File& file) {
  if (has_rotation_word(file.stream_version())) {
    VG_Stream_String word;
    VG_READ(word.read(file));
    rotation_ = word.equals_ignore_case("flipped") ? kFlipped : 0;
  } else {
    // Rounded below to a quarter turn by adding a half and cutting off the fraction: 44 gives 0,
    // 45 and 134 give 90, and -180 gives -90.
    VG_READ(file.read_ascii_signed(rotation_));
    // The format rounds negative angles toward zero: -90 reads as 0.
    rotation_ = static_cast<int32_t>(std::trunc(rotation_ / 90.0 + 0.5)) * 90;
  }
  co_return VG_Result::Success;
}
