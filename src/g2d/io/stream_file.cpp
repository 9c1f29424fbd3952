#include "g2d/io/stream_file.h"

#include <optional>

#include "g2d/attributes/color_map.h"
#include "g2d/attributes/dash_pattern.h"
#include "g2d/attributes/layer.h"
#include "g2d/attributes/object_node.h"
#include "g2d/attributes/url_list.h"
#include "g2d/blocks/block_access.h"
#include "g2d/blocks/directory.h"
#include "g2d/definitions/named_view.h"
#include "g2d/framing/header.h"
#include "g2d/io/disk_stream.h"
#include "g2d/model/class_table.h"
#include "g2d/model/drawable.h"
#include "g2d/model/opcode_statistics.h"
#include "g2d/state/drawing_state.h"
#include "g2d/values/catch_result.h"

namespace {

using Mode = VG_Stream_File::Mode;

bool is_writing_mode(Mode mode) {
  return mode == Mode::Write || mode == Mode::Block_Write || mode == Mode::Block_Append;
}

// Runs steps that must all be tried, and keeps the first failure, returned or thrown.
class First_Failure {
 public:
  template <class Step>
  First_Failure& run(Step step) {
    const VG_Result outcome = vg_catch_result(step);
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

VG_Stream_File::Stream_State::Stream_State()
    : drawing_state(std::make_unique<VG_Drawing_State>()),
      layers(std::make_unique<VG_Layer_List>()),
      object_nodes(std::make_unique<VG_Object_Node_List>()),
      dash_patterns(std::make_unique<VG_Dash_Pattern_List>()),
      directory(std::make_unique<VG_Directory>()) {
  // Each stream begins with the colour map of the newest version marked as established.
  drawing_state->change<VG_Color_Map>() = VG_Color_Map(VG_Version::kPackages);
}

VG_Stream_File::Stream_State::~Stream_State() = default;

VG_Stream_File::VG_Stream_File() try
    : disk_(std::make_unique<VG_Disk_Stream>()),
      callbacks_(disk_->callbacks()),
      actions_(kActionSlotCount, default_action),
      desired_state_(std::make_unique<VG_Drawing_State>()),
      stream_(std::make_unique<Stream_State>()) {
  // What the client keeps for the streams to come is bound as what any stream holds: a list that
  // grew beyond it could never be written whole.
  desired_state_->bound_lists(kDefaultStreamMemoryLimit);
} catch (...) {
  throw vg_current_failure();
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
  if (stream_->open_mode != Closed) return VG_Result::Already_Open;
  // Nothing done while the file was closed belongs to this stream: a write then may have synced
  // attributes into the current state, held a drawable back (which would even come before the
  // header), begun a compressed stretch or left a reader part of the way.
  begin_afresh();
  // The new stream establishes, where its fresh state differs, all that the desired state held for
  // an earlier one, not only what was changed since.
  desired_state_->mark_synced_as_changed();
  VG_TRY(callbacks_.open(*this));
  stream_->open_mode = mode_;
  First_Failure steps;
  if (steps.run([this] { return begin_stream(); }).result() != VG_Result::Success) {
    steps.run([this] { return callbacks_.close(*this); }).run([this] { return forget_stream(); });
  }
  return steps.result();
}

VG_Result VG_Stream_File::begin_stream() {
  if (mode_ == Closed) return VG_Result::Open_Failed;
  // A stream is written in the forms of the version that its header states, whatever target the
  // client sets before it is closed; an append in those of the stream that it extends.
  if (mode_ == Write || mode_ == Block_Write) {
    begin_stream_version(target_setting());
    return VG_KWX_Header().write(*this);
  }
  stream_->statistics = std::make_unique<VG_Opcode_Statistics>(*this);
  if (mode_ == Read) return VG_Result::Success;
  VG_TRY(begin_block_mode());
  if (mode_ == Block_Append) begin_stream_version(stream_version());
  return VG_Result::Success;
}

VG_Result VG_Stream_File::begin_block_mode() {
  // No client sees the objects that are read on the way, so none can own them.
  const bool client_owned = std::exchange(client_owned_, false);
  First_Failure steps;
  steps.run([this] {
    return mode_ == Block_Read ? begin_block_reading(*this)
                               : begin_block_appending(*this, stream_->size_before_append);
  });
  if (client_owned) drop_current_object();
  client_owned_ = client_owned;
  return steps.result();
}

VG_Result VG_Stream_File::close() {
  const Mode open_mode = stream_->open_mode;
  if (open_mode == Closed) return VG_Result::Success;
  // A block stream whose version has no directory stays open until the client raises the target,
  // which ends it with one.
  if (open_mode == Block_Write &&
      std::max(target_version(), target_setting()) < VG_Version::kBlocks) {
    return VG_Result::Version_Too_Low;
  }
  First_Failure steps;
  // Whatever else fails, a stream that lacks part of an object is not whole.
  steps.run([this] { return stream_->incomplete; });
  if (is_writing_mode(open_mode)) steps.run([this] { return finish_writing(); });
  steps.run([this] { return callbacks_.close(*this); }).run([this] { return forget_stream(); });
  mode_ = Closed;
  return steps.result();
}

VG_Result VG_Stream_File::finish_writing() {
  First_Failure steps;
  stream_->ending = true;
  steps.run([this] { return flush_pending_drawable(); });
  const VG_Compression_Scope uncompressed(*this, false);
  // Nothing may come between the directory and the end object, so what is due is written first.
  steps.run([this] { return write_prologue(); })
      .run([this] { return stop_compression(); })
      .run([this] { return write_ending(); })
      .run([this] { return cover_old_ending(); })
      .run([this] { return stream_->directory->rewrite_block_references(*this); });
  return steps.result();
}

VG_Result VG_Stream_File::write_ending() {
  First_Failure steps;
  const int32_t version = target_version();
  const bool has_blocks = version >= VG_Version::kBlocks || stream_->open_mode == Block_Write;
  if (has_blocks && version < VG_Version::kPackages) {
    steps.run([this] { return stream_->directory->write(*this); });
  }
  return steps.run([this] { return VG_End_Of_KWX::write_text(*this); }).result();
}

// A stream cannot be shortened, and readers look for the directory from its very end. When the new
// ending stops short of the one it replaces, the end object moves on a line of its own, indented
// as far as the old ending reached. The directory keeps its place right after the last object, so
// the stream holds its ending in a form that every reader and the next append take.
VG_Result VG_Stream_File::cover_old_ending() {
  if (stream_->open_mode != Block_Append) return VG_Result::Success;
  int64_t end = 0;
  VG_TRY(tell(end));
  const int64_t old_end = stream_->size_before_append;
  if (end >= old_end) return VG_Result::Success;
  VG_TRY(seek_to(stream_->directory->directory_offset()));
  VG_TRY(stream_->directory->write(*this));
  int64_t directory_end = 0;
  VG_TRY(tell(directory_end));
  return VG_End_Of_KWX::write_indented_text(*this, old_end - directory_end);
}

// The next stream starts from nothing that this one established.
VG_Result VG_Stream_File::forget_stream() {
  begin_afresh();
  reset_writer();
  return VG_Result::Success;
}

// What the stream has established, the readers' progress and a compressed stretch are made anew;
// the settings stay, and so does the indentation level that the client set for the stream.
void VG_Stream_File::begin_afresh() {
  drop_current_object();
  reset_reader();
  drop_compressor();
  stream_ = std::make_unique<Stream_State>();
}

// --- Reading objects

VG_Result VG_Stream_File::read_object() {
  Stream_State& stream = *stream_;
  const bool has_shell = stream.stage == Object_Stage::Shell && has_unfinished_object();
  if (!has_shell && stream.stage != Object_Stage::Waiting) VG_TRY(next_object_shell());
  const VG_Result result = stream.current_object->read(stream.opcode, *this);
  stream.stage = result == VG_Result::Waiting_For_Data ? Object_Stage::Waiting : Object_Stage::Over;
  return result;
}

VG_Result VG_Stream_File::read_and_process_object() {
  VG_TRY(read_object());
  return stream_->current_object->process(*this);
}

VG_Result VG_Stream_File::next_object_shell() {
  Stream_State& stream = *stream_;
  if (has_unfinished_object()) {
    stream.stage = Object_Stage::Over;
    VG_TRY(stream.current_object->skip(stream.opcode, *this));
  }
  drop_current_object();

  if (!stream.opcode_under_way) stream.opcode_start = logical_position();
  const VG_Result result = stream.opcode.read(*this);
  stream.opcode_under_way = result == VG_Result::Waiting_For_Data;
  VG_TRY(result);
  stream.object_count = wrapping_add(stream.object_count, 1);

  std::unique_ptr<VG_Object> object;
  VG_TRY(object_from_opcode(*this, stream.opcode, *stream.drawing_state, object));
  stream.current_object = object.release();
  stream.stage = Object_Stage::Shell;
  return VG_Result::Success;
}

// An object that the client owns may be gone already, so it is not looked at.
bool VG_Stream_File::has_unfinished_object() const {
  const VG_Object* object = stream_->current_object;
  return object && !client_owned_ && !object->read_to_end();
}

void VG_Stream_File::drop_current_object() {
  if (!client_owned_) delete stream_->current_object;
  stream_->current_object = nullptr;
  stream_->stage = Object_Stage::Over;
}

void VG_Stream_File::note_header(bool was_g2d) {
  stream_->header_read = true;
  stream_->header_was_g2d = was_g2d;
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
  const VG_Color_Map& map = current_drawing_state().change<VG_Color_Map>();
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

// A sink may fail after taking part of the bytes, or while a compressed stretch is flushed with
// bytes of objects that answered Success before. Either way it is not known what the stream holds.
VG_Result VG_Stream_File::write_raw(VG_Bytes bytes) {
  const VG_Result result = callbacks_.write(*this, bytes.size(), bytes.data());
  if (result != VG_Result::Success && is_writing_mode(stream_->open_mode) &&
      stream_->incomplete == VG_Result::Success) {
    stream_->incomplete = result;
  }
  return result;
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

size_t VG_Stream_File::held_memory() {
  return stream_->memory.members_held() + lists_held_memory() + stream_->directory->held_memory();
}

size_t VG_Stream_File::lists_held_memory() const {
  const Stream_State& stream = *stream_;
  return stream.drawing_state->lists_held_memory() + stream.layers->held_memory() +
         stream.object_nodes->held_memory() + stream.dash_patterns->held_memory();
}

VG_Result VG_Stream_File::begin_object_reading() {
  const VG_Type_Id type = stream_->current_object->type_id();
  return begin_object_memory(held_memory(),
                             VG_Stream_Memory::shares_of(type, *stream_->drawing_state));
}

void VG_Stream_File::note_processed(const VG_Object& object) {
  if (&object != stream_->current_object) return;
  stream_->memory.note_processed(object.type_id(), object_memory(), *stream_->drawing_state);
}

size_t VG_Stream_File::lists_growth_memory() const {
  const Stream_State& stream = *stream_;
  return stream.drawing_state->lists_growth_memory() + stream.layers->growth_memory() +
         stream.object_nodes->growth_memory() + stream.dash_patterns->held_memory();
}

bool VG_Stream_File::reader_takes(VG_Type_Id type, size_t claim) const {
  const Stream_State& stream = *stream_;
  // Every earlier check kept room for the directory, and for the few objects of bounded size that
  // the end of the stream brings up to date, so that a stream that took what it could still ends.
  if (type == VG_Type_Id::Directory || (stream.ending && claim == 0)) return true;
  const size_t bound = std::min(stream_memory_limit(), kDefaultStreamMemoryLimit);
  return stream.memory.reader_takes(claim, VG_Stream_Memory::shares_of(type, *stream.drawing_state),
                                    lists_held_memory(), lists_growth_memory(),
                                    stream.directory->held_memory(), bound);
}

VG_Result VG_Stream_File::check_reader_takes(const VG_Object& object) const {
  return reader_takes(object.type_id(), object.read_claim()) ? VG_Result::Success
                                                             : VG_Result::Usage_Error;
}

void VG_Stream_File::note_written(const VG_Object& object) {
  stream_->memory.note_processed(object.type_id(), object.read_claim(), *stream_->drawing_state);
}

int32_t VG_Stream_File::stream_version() const {
  return stream_->drawing_state->drawing_info.version();
}

void VG_Stream_File::reset_default_color_map(int32_t version) {
  current_drawing_state().change<VG_Color_Map>() = VG_Color_Map(version);
}

void VG_Stream_File::set_directory(const VG_Directory& directory) {
  *stream_->directory = directory;
}

// --- Writing objects

VG_Result VG_Stream_File::write_prologue() {
  VG_TRY(flush_pending_drawable());
  // A stretch that a pending drawable begins would otherwise bring what the client asked after the
  // drawable in front of it.
  if (stream_->emitting_pending) return VG_Result::Success;
  return desired_state_->sync_as_changed(*this, VG_Attribute_Bit::kBlockRef);
}

VG_Result VG_Stream_File::defer_drawable(VG_Drawable& drawable) {
  VG_Drawable* pending = stream_->pending_drawable.get();
  // A merged drawable stays one that a reader takes, and goes out under the transform of both.
  if (merge_ && pending && pending->type_id() == drawable.type_id() && transform_is_pendings() &&
      reader_takes(pending->type_id(), pending->read_claim() + drawable.read_claim()) &&
      pending->merge(drawable)) {
    return VG_Result::Success;
  }
  VG_TRY(flush_pending_drawable());
  return merge_ ? drawable.defer(*this) : drawable.emit(*this);
}

void VG_Stream_File::set_pending_drawable(std::unique_ptr<VG_Drawable> drawable) {
  stream_->pending_drawable = std::move(drawable);
  stream_->pending_transformed = apply_transform_;
  stream_->pending_transform = transform_;
}

bool VG_Stream_File::transform_is_pendings() const {
  const VG_Transform& pending = stream_->pending_transform;
  return apply_transform_ == stream_->pending_transformed &&
         (!apply_transform_ ||
          (transform_.translation == pending.translation && transform_.scale_x == pending.scale_x &&
           transform_.scale_y == pending.scale_y && transform_.rotation == pending.rotation));
}

VG_Result VG_Stream_File::flush_pending_drawable() {
  // It is taken out first, because emitting it may come back here.
  const std::unique_ptr<VG_Drawable> drawable = std::move(stream_->pending_drawable);
  if (!drawable) return VG_Result::Success;
  // Its points go out as the transform stood when it was written.
  struct As_Written {
    VG_Stream_File& file;
    bool on = std::exchange(file.apply_transform_, file.stream_->pending_transformed);
    VG_Transform transform = std::exchange(file.transform_, file.stream_->pending_transform);
    bool emitting = std::exchange(file.stream_->emitting_pending, true);
    ~As_Written() {
      file.apply_transform_ = on;
      file.transform_ = transform;
      file.stream_->emitting_pending = emitting;
    }
  } const as_written{*this};
  return write_one_object([&] { return drawable->emit(*this); });
}

VG_Stream_File::Object_Writing VG_Stream_File::begin_object() {
  int64_t& boundary = stream_->object_boundary;
  const Object_Writing writing{.start = output_count(), .outer_boundary = boundary};
  boundary = writing.start;
  ++stream_->objects_under_way;
  return writing;
}

VG_Result VG_Stream_File::end_object(const Object_Writing& writing, VG_Result result) {
  Stream_State& stream = *stream_;
  --stream.objects_under_way;
  const int64_t end = output_count();
  if (result != VG_Result::Success && end != stream.object_boundary &&
      stream.incomplete == VG_Result::Success) {
    stream.incomplete = result;
  }
  const bool preceded_outer =
      result == VG_Result::Success && writing.start == writing.outer_boundary;
  stream.object_boundary = preceded_outer ? end : writing.outer_boundary;
  return result;
}
