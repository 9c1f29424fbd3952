#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "g2d/io/byte_reader.h"
#include "g2d/io/byte_writer.h"
#include "g2d/io/stream_callbacks.h"
#include "g2d/io/stream_memory.h"
#include "g2d/model/object.h"
#include "g2d/model/opcode.h"
#include "g2d/values/catch_result.h"
#include "g2d/values/stream_string.h"

class VG_Color;
class VG_Dash_Pattern_List;
class VG_Directory;
class VG_Disk_Stream;
class VG_Drawable;
class VG_Drawing_State;
class VG_Layer_List;
class VG_Object_Node_List;
class VG_Opcode_Statistics;

// What processing an object does.
using VG_Object_Action = std::function<VG_Result(VG_Object&, VG_Stream_File&)>;

VG_Result no_op_action(VG_Object&, VG_Stream_File&);

// The object through which a G2D stream is read or written.
//
// Reading: set the name and the mode, `open`, then `read_and_process_object` until it answers
// End_Of_Stream or a failure. Writing: `open`, change the desired drawing state, let objects
// `write` themselves, and `close`; only the result of `close` says that the stream is whole.
//
// What survives `close`: the file name, the switches and other settings (here and in
// VG_Byte_Writer, but for its indentation level), the transform, the actions, the callbacks, the
// desired drawing state and the serial counter. Each stream establishes anew, where its own fresh
// state differs, every desired attribute and rendering option that was changed or synchronised for
// an earlier one. A stream is written in the forms of the version that its header states (an append
// in those of the stream it extends); a target set while it is open takes effect with the next
// `open`. `close` sets the mode back to Closed, so each `open` needs its `set_mode`. Everything
// that one stream establishes (the current drawing state, the lists, the directory, the current
// object and where reading and writing have got) is made afresh at construction, at every `open`
// and at every `close`, and also when an `open` fails, so nothing that a call made while the file
// was closed counts for the next stream.
class VG_Stream_File final : public VG_Byte_Reader, public VG_Byte_Writer {
 public:
  enum Mode { Closed = 0, Read = 1, Write = 2, Block_Write = 3, Block_Read = 4, Block_Append = 5 };

  VG_Stream_File();
  ~VG_Stream_File();

  // --- Settings (more in VG_Byte_Writer, and the bound on one object in VG_Byte_Source)

  // The path for the default callbacks, as UTF-8 bytes.
  VG_Stream_String& file_name() { return file_name_; }
  // The mode that the next `open` opens in. `close` sets it back to Closed.
  Mode mode() const { return mode_; }
  void set_mode(Mode mode) { mode_ = mode; }

  // A colour may be written as its index in the colour map.
  bool indexed_color_switch() const { return indexed_color_; }
  void set_indexed_color_switch(bool on) { indexed_color_ = on; }
  // Polylines, polymarkers and polytriangles are held back and joined where they can be.
  bool merge_switch() const { return merge_; }
  void set_merge_switch(bool on) { merge_ = on; }
  // Coordinates go through `transform` when they are written or read.
  bool transform_switch() const { return apply_transform_; }
  void set_transform_switch(bool on) { apply_transform_ = on; }
  VG_Transform& transform() { return transform_; }
  // The point as it is while the transform switch is off.
  VG_Logical_Point transformed(VG_Logical_Point point) const {
    return apply_transform_ ? transform_point(point, transform_) : point;
  }
  // A rotating transform also rotates the matrix of the units.
  bool rotate_units_switch() const { return rotate_units_; }
  void set_rotate_units_switch(bool on) { rotate_units_ = on; }
  // The client deletes each current object; the stream file neither skips nor deletes it.
  bool client_owned_switch() const { return client_owned_; }
  void set_client_owned_switch(bool on) { client_owned_ = on; }
  // The creator text named a writer whose plot information is in the wrong unit.
  bool old_creator_switch() const { return old_creator_; }
  void set_old_creator_switch(bool on) { old_creator_ = on; }

  // Replaces those callbacks that are set in `replacements`.
  void set_stream_callbacks(VG_Stream_Callbacks replacements);
  const VG_Stream_Callbacks& stream_callbacks() const { return callbacks_; }

  // The action of a class. By default it is the object's own `apply`. Both throw Usage_Error for a
  // class that has no action.
  const VG_Object_Action& action(VG_Type_Id type) const;
  void set_action(VG_Type_Id type, VG_Object_Action action);

  // --- The stream

  // After a failure the stream is not open, and an existing file opened to be read or appended to
  // is unchanged.
  VG_Result open();
  // Finishes a stream that is being written. Releases everything and returns the first failure:
  // that of the write callback, whenever it failed after the header, or that of a write that left
  // part of its object out; then that of the ending. The toolkit's own refusal of an object before
  // its first byte is none. Only Version_Too_Low leaves the stream open: a block stream begun at
  // a version without blocks, until the target is raised.
  VG_Result close();

  // Reads the next object into `current_object`, or else the shell that was asked for just before.
  // Repeat the call after Waiting_For_Data.
  VG_Result read_object();
  VG_Result read_and_process_object();
  // Skips what is unread of the current object, reads the next opcode and makes an empty object of
  // its class the current one. The caller may `read` it with `opcode`, or leave it to be skipped.
  VG_Result next_object_shell();

  VG_Object* current_object() { return stream_->current_object; }
  const VG_Opcode& opcode() const { return stream_->opcode; }
  int32_t object_count() const { return stream_->object_count; }
  int64_t opcode_start_position() const { return stream_->opcode_start; }
  // Null unless the stream is open for reading.
  VG_Opcode_Statistics* statistics() { return stream_->statistics.get(); }

  // Positions in the underlying stream, allowing for what has been read ahead. Moving leaves a
  // compressed stretch.
  VG_Result tell(int64_t& position);
  VG_Result seek(int64_t distance, int64_t& amount);
  VG_Result end_seek();
  // Internal_Error when the stream does not get there.
  VG_Result seek_to(int64_t position);

  // --- What the stream has established

  // Its lists, and the links of its URL, hold no more than the default bound of a stream: an `add`
  // beyond it answers Out_Of_Memory.
  VG_Drawing_State& desired_drawing_state() { return *desired_state_; }
  VG_Drawing_State& current_drawing_state() { return *stream_->drawing_state; }
  int32_t stream_version() const override;
  void reset_default_color_map(int32_t version);

  VG_Layer_List& layers() { return *stream_->layers; }
  VG_Object_Node_List& object_nodes() { return *stream_->object_nodes; }
  VG_Dash_Pattern_List& dash_patterns() { return *stream_->dash_patterns; }
  VG_Directory& directory() { return *stream_->directory; }
  void set_directory(const VG_Directory& directory);

  // --- For the objects

  // The current object begins to be read. Out_Of_Memory when what the stream has established takes
  // as much as the bound on the memory of one stream. The object may take its part of what is left
  // (VG_Stream_Memory::shares_of).
  VG_Result begin_object_reading();
  // The current object is being processed. A member of the current drawing state that it goes to
  // holds what the object claimed while it was read.
  void note_processed(const VG_Object& object);

  // Usage_Error unless a reader at the default bound, or at the stream bound of this file where
  // that is lower, takes `object` after what this stream has written: nothing of it may go out
  // then. VG_Stream_Memory says what is counted.
  VG_Result check_reader_takes(const VG_Object& object) const;
  // Whether it takes an object of class `type` that claims `claim` (VG_Object::read_claim).
  bool reader_takes(VG_Type_Id type, size_t claim) const;
  // `object` was written; a member of the drawing state that it goes to holds its claim.
  void note_written(const VG_Object& object);

  int32_t next_serial_number() {
    return std::exchange(serial_number_, wrapping_add(serial_number_, 1));
  }

  // The base of relative coordinates. Both conversions move it to the absolute point.
  VG_Logical_Point last_point() const { return stream_->last_point; }
  void set_last_point(VG_Logical_Point point) { stream_->last_point = point; }
  VG_Logical_Point relativize(VG_Logical_Point point) {
    return point - std::exchange(stream_->last_point, point);
  }
  VG_Logical_Point de_relativize(VG_Logical_Point delta) {
    return stream_->last_point = stream_->last_point + delta;
  }

  // Four channels, or an index into the current colour map.
  VG_Result read_ascii_color(VG_Color& color, bool allow_index);

  // How nearly every object begins its `write`: flushes the pending drawable, then synchronises the
  // rendering options and the block reference.
  VG_Result write_prologue() override;

  // Merges the drawable into the pending one, or makes it the pending one, or emits it.
  VG_Result defer_drawable(VG_Drawable& drawable);
  // For VG_Drawable::defer.
  void set_pending_drawable(std::unique_ptr<VG_Drawable> drawable);
  // Emits the pending drawable. It is gone afterwards, also after a failure.
  VG_Result flush_pending_drawable();

  // Runs `write`, which writes one object. When it fails with part of the object out, the stream is
  // incomplete, and `close` answers the first such failure. A whole object written before any byte
  // of the one being written only precedes that one, and counts as none of it.
  template <class Write>
  VG_Result write_one_object(Write write) {
    const Object_Writing writing = begin_object();
    try {
      return end_object(writing, write());
    } catch (...) {
      (void)end_object(writing, vg_current_failure());
      throw;
    }
  }
  // An object is being written, and part of it is out: one written now is a part of it.
  bool writing_part() {
    return stream_->objects_under_way > 0 && output_count() != stream_->object_boundary;
  }

  bool header_read() const { return stream_->header_read; }
  bool header_was_g2d() const { return stream_->header_was_g2d; }
  void note_header(bool was_g2d);

 private:
  // How far `read_object` has got with the current object.
  enum class Object_Stage { Shell, Waiting, Over };

  struct Object_Writing {
    int64_t start = 0;           // The output count when the object began.
    int64_t outer_boundary = 0;  // Where the object that encloses it begins its own bytes.
  };

  // Where no object is being written.
  static constexpr int64_t kNoObject = -1;

  // What one stream establishes, from `open` to `close`.
  struct Stream_State {
    Stream_State();
    ~Stream_State();

    Mode open_mode = Closed;
    int64_t size_before_append = 0;
    bool header_read = false;
    bool header_was_g2d = false;
    std::unique_ptr<VG_Drawing_State> drawing_state;
    std::unique_ptr<VG_Layer_List> layers;
    std::unique_ptr<VG_Object_Node_List> object_nodes;
    std::unique_ptr<VG_Dash_Pattern_List> dash_patterns;
    std::unique_ptr<VG_Directory> directory;
    VG_Logical_Point last_point;
    std::unique_ptr<VG_Drawable> pending_drawable;
    // What the pending drawable was written under: it goes out so, whatever the client sets since.
    bool pending_transformed = false;
    VG_Transform pending_transform;
    bool emitting_pending = false;  // What the client wanted since then waits for the next object.
    int64_t object_boundary = kNoObject;  // Where the object being written begins its own bytes.
    VG_Result incomplete;  // The first failure of the sink, or one that left part of an object out.
    VG_Stream_Memory memory;        // What the members of the drawing state hold.
    bool ending = false;            // `close` is writing what ends the stream.
    int32_t objects_under_way = 0;  // Objects that `write_one_object` is writing, nested.

    VG_Opcode opcode;
    VG_Object* current_object = nullptr;  // Owned unless the client-owned switch is on.
    Object_Stage stage = Object_Stage::Over;
    bool opcode_under_way = false;
    int32_t object_count = 0;
    int64_t opcode_start = 0;
    std::unique_ptr<VG_Opcode_Statistics> statistics;
  };

  VG_Result read_raw(size_t size, size_t needed, size_t& count, void* buffer) override;
  VG_Result seek_raw(int64_t distance, int64_t& amount) override;
  VG_Result write_raw(VG_Bytes bytes) override;

  Object_Writing begin_object();
  VG_Result end_object(const Object_Writing& writing, VG_Result result);
  VG_Result begin_stream();
  VG_Result begin_block_mode();
  VG_Result finish_writing();
  VG_Result write_ending();
  VG_Result cover_old_ending();
  bool has_unfinished_object() const;
  bool transform_is_pendings() const;
  void drop_current_object();
  VG_Result forget_stream();
  // All that the stream holds, as VG_Stream_Memory describes it.
  size_t held_memory();
  // What every list of the stream holds, the directory apart, and what that may grow by with one
  // more entry in each (VG_List_Object::growth_memory).
  size_t lists_held_memory() const;
  size_t lists_growth_memory() const;
  void begin_afresh();

  VG_Stream_String file_name_;
  Mode mode_ = Closed;
  bool indexed_color_ = true;
  bool merge_ = true;
  bool apply_transform_ = false;
  bool rotate_units_ = true;
  bool client_owned_ = false;
  bool old_creator_ = false;
  VG_Transform transform_;
  std::unique_ptr<VG_Disk_Stream> disk_;  // What the default callbacks work on.
  VG_Stream_Callbacks callbacks_;
  std::vector<VG_Object_Action> actions_;
  std::unique_ptr<VG_Drawing_State> desired_state_;
  int32_t serial_number_ = 1;

  std::unique_ptr<Stream_State> stream_;  // Never null.
};
