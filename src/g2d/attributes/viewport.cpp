/*
 * Reads, writes and tracks the outline that clips drawables. sync compares the viewport with the
 * current one in the drawing state, writes it when they differ, and then records its name,
 * contours and incarnation there. The units take another way: write_object puts them into the
 * current viewport itself, and only when it sent an outline. Reading fills the object alone, and
 * apply then merges it into the drawing state.
 */
#include "g2d/attributes/viewport.h"

#include "g2d/io/stream_file.h"
#include "g2d/model/class_table.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

namespace {

using Units_Option = VG_Viewport_Option_Viewport_Units;

constexpr int32_t kUnitsIndentation = 5;

}  // namespace

VG_Reading Units_Option::read_option(VG_Object&, const VG_Optioncode& code, VG_Stream_File& file) {
  VG_READ(value.read(code, file));
  co_return VG_Result::Success;
}

VG_Result Units_Option::write_option(VG_Object&, VG_Stream_File& file) const {
  const VG_Matrix matrix = value.matrix_to_write(file);
  const int32_t indentation = file.indentation_level();
  file.set_indentation_level(indentation + kUnitsIndentation);
  const VG_Result result = value.write_with(matrix, file);
  // The result is held until here so that the indentation level is put back even when the units
  // fail to write.
  file.set_indentation_level(indentation);
  return result;
}

bool VG_Viewport::equals(const VG_Viewport& other) const {
  return name_ == other.name_ && !units_differ(other) && contours_ == other.contours_;
}

void VG_Viewport::assign_all_but_units(const VG_Viewport& source) {
  name_ = source.name_;
  contours_ = source.contours_;
  incarnation_ = source.incarnation_;
}

void VG_Viewport::assign(const VG_Viewport& source) {
  assign_all_but_units(source);
  merge_options(source);
}

VG_Result VG_Viewport::apply(VG_Stream_File& file) {
  file.current_drawing_state().change<VG_Viewport>().assign(*this);
  return VG_Result::Success;
}

VG_Result VG_Viewport::sync(VG_Stream_File& file) {
  VG_Viewport& current = file.current_drawing_state().change<VG_Viewport>();
  if (equals(current)) return VG_Result::Success;
  VG_TRY(file.check_reader_takes(*this));
  VG_TRY(write(file));
  // The units are left out because write_object has already dealt with them. Copying them here
  // would mark units as current that a viewport without an outline never sent.
  current.assign_all_but_units(*this);
  return VG_Result::Success;
}

// An old target gets just the first contour, so that one must have points. Counts of {0, 4} make
// an outline for a new target but none for an old one, which then gets a bare viewport.
bool VG_Viewport::has_outline_for(int32_t target_version) const {
  if (!contours_ || contours_->point_counts().empty()) return false;
  return target_version >= VG_Version::kViewportContours || contours_->point_counts().front() > 0;
}

// A reader claims what it keeps of the outline: the counts and the points.
size_t VG_Viewport::read_claim() const {
  if (!contours_) return 0;
  return contours_->point_counts().size() * sizeof(int32_t) +
         contours_->points().size() * sizeof(VG_Logical_Point);
}

VG_Result VG_Viewport::write_object(VG_Stream_File& file) {
  if (has_outline_for(file.target_version())) {
    // Its texts are written in the ASCII form.
    VG_TRY(name_.check_length(false));
    // Checked ahead of the prologue, so that a text that is too long fails before any of this
    // object is written.
    VG_TRY(units().name().check_length(false));
  }
  VG_TRY(file.write_prologue());
  if (has_outline_for(file.target_version())) {
    // This comes before the opening bracket, so that whatever it writes stands ahead of the
    // viewport and not inside it.
    VG_TRY(sync_code_page_for(file, name_, units().name()));
  }
  VG_TRY(file.write_line("(Viewport"));
  const VG_Binary_Scope ascii(file, false);
  VG_Viewport& current = file.current_drawing_state().change<VG_Viewport>();
  current.set_option_mask(Units_Option::kBit);
  if (has_outline_for(file.target_version())) {
    VG_TRY(write_name_and_outline(file));
    VG_TRY(write_ascii_options(*this, file, differences(current)));
    // Set only after the differences were taken. Done earlier, the units would equal the current
    // ones and would not be sent.
    current.set_units(units());
  }
  return file.write_text(')');
}

// The caller must have checked has_outline_for, since the contours and their first count are used
// here without a test.
VG_Result VG_Viewport::write_name_and_outline(VG_Stream_File& file) const {
  if (file.target_version() >= VG_Version::kViewportContours) {
    VG_TRY(file.write_text(' ', name_, ' '));
    VG_TRY(contours_->write_contours(file));
    return file.write_text(' ');
  }
  // A line break follows, which would not end a bare name.
  VG_TRY(file.write_text(' '));
  VG_TRY(name_.write(file, true));
  const VG_Points_To_Write points(contours_->point_set(), file);
  const auto first_count = static_cast<size_t>(contours_->point_counts().front());
  // The points of all contours lie in one run, so with counts {4, 3} the first 4 of the 7 points
  // are sent.
  return write_ascii_point_list(file, ' ', points.get().first(first_count));
}

VG_Reading VG_Viewport::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  incarnation_ = file.next_serial_number();
  contours_.reset();
  uint8_t next = 0;
  VG_READ(file.peek_past_whitespace(next));
  // A closing bracket straight after the opcode means no outline, and contours_ stays empty from
  // the reset above.
  if (next != ')') {
    VG_READ(name_.read(file));
    const bool legacy = file.stream_version() < VG_Version::kViewportContours;
    VG_READ(legacy ? read_single_outline(file) : read_contours(file));
    VG_READ(read_ascii_options(*this, file));
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

VG_Reading VG_Viewport::read_single_outline(VG_Stream_File& file) {
  VG_Point_Set outline;
  VG_READ(outline.read_ascii(file));
  contours_.emplace(file, std::move(outline));
  co_return VG_Result::Success;
}

VG_Reading VG_Viewport::read_contours(VG_Stream_File& file) {
  VG_Opcode opcode;
  VG_READ(opcode.read(file));
  std::unique_ptr<VG_Object> object;
  const VG_Result made = object_from_opcode(file, opcode, file.current_drawing_state(), object);
  if (made == VG_Result::Out_Of_Memory) co_return made;
  // This test is what makes the cast below valid, as the opcode in the stream could name another
  // kind of object.
  if (!object || object->type_id() != VG_Type_Id::Contour_Set) co_return VG_Result::Corrupt_Data;
  VG_READ(object->read(opcode, file));
  contours_ = std::move(static_cast<VG_Contour_Set&>(*object));
  co_return VG_Result::Success;
}
