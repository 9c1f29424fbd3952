#include "g2d/io/stream_file.h"

#include "g2d/attributes/color_map.h"
#include "g2d/attributes/dash_pattern.h"
#include "g2d/attributes/layer.h"
#include "g2d/attributes/object_node.h"
#include "g2d/blocks/block_access.h"
#include "g2d/blocks/directory.h"
#include "g2d/framing/header.h"
#include "g2d/io/disk_stream.h"
#include "g2d/model/class_table.h"
#include "g2d/model/drawable.h"
#include "g2d/model/opcode_statistics.h"
#include "g2d/state/drawing_state.h"

namespace {

using Mode = VG_Stream_File::Mode;

bool is_block_mode(Mode mode) {
  return mode == Mode::Block_Write || mode == Mode::Block_Read || mode == Mode::Block_Append;
}

bool is_writing_mode(Mode mode) {
  return mode == Mode::Write || mode == Mode::Block_Write || mode == Mode::Block_Append;
}

// Runs steps that must all be tried, and keeps the first failure, returned or thrown.
class First_Failure {
 public:
  template <class Step>
  First_Failure& run(Step step) {
    VG_Result outcome;
    try {
      outcome = step();
    } catch (VG_Result thrown) {
      outcome = thrown;
    } catch (const std::bad_alloc&) {
      outcome = VG_Result::Out_Of_Memory;
    }
    if (result_ == VG_Result::Success) result_ = outcome;
    return *this;
  }

  VG_Result result() const { return result_; }

 private:
  VG_Result result_;
};

size_t slot_of(VG_Type_Id type) {
  const int position = class_of(type).action_position;
  if (position == 0) throw VG_Result(VG_Result::Usage_Error);
  return static_cast<size_t>(position - 1);
}

VG_Result default_action(VG_Object& object, VG_Stream_File& file) { return object.apply(file); }

}  // namespace

VG_Result no_op_action(VG_Object&, VG_Stream_File&) { return VG_Result::Success; }

VG_Stream_File::VG_Stream_File() try
    : disk_(std::make_unique<VG_Disk_Stream>()),
      callbacks_(disk_->callbacks()),
      actions_(kActionSlotCount, default_action),
      desired_state_(std::make_unique<VG_Drawing_State>()),
      directory_(std::make_unique<VG_Directory>()) {
  make_stream_state();
  reset_default_color_map(target_version());
} catch (const std::bad_alloc&) {
  throw VG_Result(VG_Result::Out_Of_Memory);
}

VG_Stream_File::~VG_Stream_File() {
  if (close() != VG_Result::Version_Too_Low) return;
  First_Failure().run([this] { return callbacks_.close(*this); });
  drop_current_object();
}

// --- Settings

void VG_Stream_File::set_stream_callbacks(VG_Stream_Callbacks replacements) {
  const auto replace = [&](auto VG_Stream_Callbacks::*callback) {
    if (replacements.*callback) callbacks_.*callback = std::move(replacements.*callback);
  };
  replace(&VG_Stream_Callbacks::close);
  replace(&VG_Stream_Callbacks::end_seek);
  replace(&VG_Stream_Callbacks::open);
  replace(&VG_Stream_Callbacks::read);
  replace(&VG_Stream_Callbacks::seek);
  replace(&VG_Stream_Callbacks::tell);
  replace(&VG_Stream_Callbacks::write);
}

const VG_Object_Action& VG_Stream_File::action(VG_Type_Id type) const {
  return actions_[slot_of(type)];
}

void VG_Stream_File::set_action(VG_Type_Id type, VG_Object_Action action) {
  actions_[slot_of(type)] = std::move(action);
}

// --- Opening and closing

VG_Result VG_Stream_File::open() {
  if (open_mode_ != Closed) return VG_Result::Already_Open;
  VG_TRY(callbacks_.open(*this));
  open_mode_ = mode_;
  First_Failure steps;
  if (steps.run([this] { return begin_stream(); }).result() != VG_Result::Success) {
    steps.run([this] { return callbacks_.close(*this); }).run([this] { return forget_stream(); });
  }
  return steps.result();
}

VG_Result VG_Stream_File::begin_stream() {
  incomplete_ = VG_Result::Success;
  last_point_ = {};
  object_count_ = 0;
  pending_drawable_.reset();
  if (mode_ == Closed) return VG_Result::Open_Failed;
  if (mode_ == Write || mode_ == Block_Write) return VG_KWX_Header().write(*this);
  statistics_ = std::make_unique<VG_Opcode_Statistics>(*this);
  return mode_ == Read ? VG_Result() : begin_block_mode();
}

VG_Result VG_Stream_File::begin_block_mode() {
  // No client sees the objects that are read on the way, so none can own them.
  const bool client_owned = std::exchange(client_owned_, false);
  First_Failure steps;
  steps.run([this] {
    return mode_ == Block_Read ? begin_block_reading(*this)
                               : begin_block_appending(*this, size_before_append_);
  });
  if (client_owned) drop_current_object();
  client_owned_ = client_owned;
  return steps.result();
}

VG_Result VG_Stream_File::close() {
  if (open_mode_ == Closed) return VG_Result::Success;
  if (is_block_mode(open_mode_) && target_version() < VG_Version::kBlocks) {
    return VG_Result::Version_Too_Low;
  }
  First_Failure steps;
  // Whatever else fails, a stream that lacks part of an object is not whole.
  steps.run([this] { return incomplete_; });
  if (is_writing_mode(open_mode_)) steps.run([this] { return finish_writing(); });
  steps.run([this] { return callbacks_.close(*this); }).run([this] { return forget_stream(); });
  mode_ = Closed;
  return steps.result();
}

VG_Result VG_Stream_File::finish_writing() {
  First_Failure steps;
  steps.run([this] { return flush_pending_drawable(); });
  const VG_Compression_Scope uncompressed(*this, false);
  // Nothing may come between the directory and the end object, so what is due is written first.
  steps.run([this] { return write_prologue(); })
      .run([this] { return stop_compression(); })
      .run([this] { return write_ending(); })
      .run([this] { return cover_old_ending(); })
      .run([this] { return directory_->rewrite_block_references(*this); });
  return steps.result();
}

VG_Result VG_Stream_File::write_ending() {
  First_Failure steps;
  if (target_version() >= VG_Version::kBlocks && target_version() < VG_Version::kPackages) {
    steps.run([this] { return directory_->write(*this); });
  }
  return steps.run([this] { return VG_End_Of_KWX::write_text(*this); }).result();
}

// A stream cannot be shortened, and readers look for the directory from its very end. When the new
// ending stops short of the one it replaces, it is moved up behind white space.
VG_Result VG_Stream_File::cover_old_ending() {
  if (open_mode_ != Block_Append) return VG_Result::Success;
  int64_t end = 0;
  VG_TRY(tell(end));
  if (end >= size_before_append_) return VG_Result::Success;
  VG_TRY(seek_to(directory_->directory_offset()));
  VG_TRY(write_text(std::string(static_cast<size_t>(size_before_append_ - end), ' ')));
  return write_ending();
}

VG_Result VG_Stream_File::forget_stream() {
  open_mode_ = Closed;
  incomplete_ = VG_Result::Success;
  object_boundary_ = kNoObject;
  header_read_ = header_was_g2d_ = false;
  drop_current_object();
  opcode_ = {};
  opcode_under_way_ = false;
  opcode_start_ = 0;
  statistics_.reset();
  pending_drawable_.reset();
  reset_reader();
  reset_writer();
  *directory_ = {};
  make_stream_state();
  return VG_Result::Success;
}

void VG_Stream_File::make_stream_state() {
  current_state_ = std::make_unique<VG_Drawing_State>();
  layers_ = std::make_unique<VG_Layer_List>();
  object_nodes_ = std::make_unique<VG_Object_Node_List>();
  dash_patterns_ = std::make_unique<VG_Dash_Pattern_List>();
}

// --- Reading objects

VG_Result VG_Stream_File::read_object() {
  const bool has_shell = stage_ == Object_Stage::Shell && has_unfinished_object();
  if (!has_shell && stage_ != Object_Stage::Waiting) VG_TRY(next_object_shell());
  const VG_Result result = current_object_->read(opcode_, *this);
  stage_ = result == VG_Result::Waiting_For_Data ? Object_Stage::Waiting : Object_Stage::Over;
  return result;
}

VG_Result VG_Stream_File::read_and_process_object() {
  VG_TRY(read_object());
  return current_object_->process(*this);
}

VG_Result VG_Stream_File::next_object_shell() {
  if (has_unfinished_object()) {
    stage_ = Object_Stage::Over;
    VG_TRY(current_object_->skip(opcode_, *this));
  }
  drop_current_object();

  if (!opcode_under_way_) opcode_start_ = logical_position();
  const VG_Result result = opcode_.read(*this);
  opcode_under_way_ = result == VG_Result::Waiting_For_Data;
  VG_TRY(result);
  object_count_ = wrapping_add(object_count_, 1);

  std::unique_ptr<VG_Object> object;
  VG_TRY(object_from_opcode(*this, opcode_, *current_state_, object));
  current_object_ = object.release();
  stage_ = Object_Stage::Shell;
  return VG_Result::Success;
}

// An object that the client owns may be gone already, so it is not looked at.
bool VG_Stream_File::has_unfinished_object() const {
  return current_object_ && !client_owned_ && !current_object_->read_to_end();
}

void VG_Stream_File::drop_current_object() {
  if (!client_owned_) delete current_object_;
  current_object_ = nullptr;
  stage_ = Object_Stage::Over;
}

void VG_Stream_File::note_header(bool was_g2d) {
  header_read_ = true;
  header_was_g2d_ = was_g2d;
}

VG_Result VG_Stream_File::read_ascii_color(VG_Color& color, bool allow_index) {
  VG_RGBA32 value;
  int32_t index = -1;
  VG_TRY(read_ascii_rgba_or_index(value, index));
  if (index < 0) {
    color = VG_Color(value);
    return VG_Result::Success;
  }
  if (!allow_index) return VG_Result::Corrupt_Data;
  const VG_Color_Map& map = current_state_->change<VG_Color_Map>();
  if (index >= map.size()) return VG_Result::Corrupt_Data;
  color = VG_Color(index, map);
  return VG_Result::Success;
}

// --- The underlying stream

VG_Result VG_Stream_File::read_raw(size_t size, size_t needed, size_t& count, void* buffer) {
  const VG_Result result = callbacks_.read(*this, size, count, buffer);
  if (count >= needed) disk_->forget_end();
  return result;
}

VG_Result VG_Stream_File::seek_raw(int64_t distance, int64_t& amount) {
  return callbacks_.seek(*this, distance, amount);
}

VG_Result VG_Stream_File::write_raw(VG_Bytes bytes) {
  return callbacks_.write(*this, bytes.size(), bytes.data());
}

VG_Result VG_Stream_File::tell(int64_t& position) {
  VG_TRY(callbacks_.tell(*this, position));
  if (position < 0) return VG_Result::End_Of_File;
  position -= read_ahead();
  return VG_Result::Success;
}

VG_Result VG_Stream_File::seek(int64_t distance, int64_t& amount) {
  const int64_t ahead = read_ahead();
  discard_read_ahead();
  amount = 0;
  const VG_Result result = seek_raw(distance - ahead, amount);
  amount += ahead;
  return result;
}

VG_Result VG_Stream_File::end_seek() {
  discard_read_ahead();
  return callbacks_.end_seek(*this);
}

VG_Result VG_Stream_File::seek_to(int64_t position) {
  int64_t from = 0;
  int64_t amount = 0;
  const bool arrived = tell(from) == VG_Result::Success &&
                       seek(position - from, amount) == VG_Result::Success &&
                       amount == position - from;
  return arrived ? VG_Result::Success : VG_Result::Internal_Error;
}

// --- The state of the stream

int32_t VG_Stream_File::stream_version() const { return current_state_->drawing_info.version(); }

void VG_Stream_File::reset_default_color_map(int32_t version) {
  current_state_->change<VG_Color_Map>() = VG_Color_Map(version);
}

void VG_Stream_File::set_directory(const VG_Directory& directory) { *directory_ = directory; }

// --- Writing objects

VG_Result VG_Stream_File::write_prologue() {
  VG_TRY(flush_pending_drawable());
  return desired_state_->sync_as_changed(*this, VG_Attribute_Bit::kBlockRef);
}

VG_Result VG_Stream_File::defer_drawable(VG_Drawable& drawable) {
  if (merge_ && pending_drawable_ && pending_drawable_->type_id() == drawable.type_id() &&
      pending_drawable_->merge(drawable)) {
    return VG_Result::Success;
  }
  VG_TRY(flush_pending_drawable());
  return merge_ ? drawable.defer(*this) : drawable.emit(*this);
}

void VG_Stream_File::set_pending_drawable(std::unique_ptr<VG_Drawable> drawable) {
  pending_drawable_ = std::move(drawable);
}

VG_Result VG_Stream_File::flush_pending_drawable() {
  // It is taken out first, because emitting it may come back here.
  const std::unique_ptr<VG_Drawable> drawable = std::move(pending_drawable_);
  return drawable ? write_one_object([&] { return drawable->emit(*this); }) : VG_Result();
}

VG_Stream_File::Object_Writing VG_Stream_File::begin_object() {
  const Object_Writing writing{.start = output_count(), .outer_boundary = object_boundary_};
  object_boundary_ = writing.start;
  return writing;
}

VG_Result VG_Stream_File::end_object(const Object_Writing& writing, VG_Result result) {
  const int64_t end = output_count();
  if (result != VG_Result::Success && end != object_boundary_ &&
      incomplete_ == VG_Result::Success) {
    incomplete_ = result;
  }
  const bool preceded_outer =
      result == VG_Result::Success && writing.start == writing.outer_boundary;
  object_boundary_ = preceded_outer ? end : writing.outer_boundary;
  return result;
}
