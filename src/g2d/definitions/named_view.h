#pragma once

#include <memory>
#include <optional>

#include "g2d/lists/list_index.h"
#include "g2d/lists/list_object.h"
#include "g2d/model/item_list.h"
#include "g2d/state/stream_mark.h"
#include "g2d/values/geometry.h"

// Gives a name to a box of the drawing.
class VG_Named_View final : public VG_Object {
 public:
  VG_Named_View() = default;
  // Any two opposite corners.
  VG_Named_View(VG_Logical_Box box, VG_Stream_String name);

  VG_Type_Id type_id() const override { return VG_Type_Id::Named_View; }
  // A name in the long form has no bound of its own. A reader takes one that fits in its share,
  // and keeps it in the list of views, which counts it there.
  size_t read_claim() const override { return name().held_memory(); }
  const VG_Stream_String& name() const;
  const std::optional<VG_Logical_Box>& box() const { return box_; }
  void set_box(VG_Logical_Box box);

  // Writes it once in a stream, and once more after each `set_box`. Without a box: Usage_Error.
  // A reader keeps the first definition of a name, so a name that the stream has defined with
  // another box is refused before the first byte, with Usage_Error: no reader would take it.
  VG_Result write_object(VG_Stream_File& file) override;
  // Whether the stream has defined this name with a box other than the one that this would write.
  bool redefines(VG_Stream_File& file) const;
  VG_Result apply(VG_Stream_File& file) override;

 private:
  using Shared_Name = std::shared_ptr<const VG_Stream_String>;

  VG_Named_View(VG_Logical_Box box, Shared_Name name) : box_(box), name_(std::move(name)) {}
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  std::optional<VG_Logical_Box> box_;
  // Shared, because each list that knows the view, in the reader's state and the writer's two,
  // holds a copy of it, and a name may be long. Null for the empty name.
  Shared_Name name_;
  VG_Stream_Mark written_;
};

// The named views of a drawing state.
class VG_Named_View_List final : public VG_Item_List<VG_Named_View>, public VG_List_Object {
 public:
  static constexpr VG_Type_Id kTypeId = VG_Type_Id::Named_View_List;
  VG_Type_Id type_id() const override { return kTypeId; }

  void remove_all() { *this = VG_Named_View_List(); }
  VG_Result add(const VG_Named_View& view);
  // The view added last, in a list that is not empty.
  VG_Named_View& last() { return items_.back(); }
  // What the views, their names and the index take.
  size_t held_memory() const override;
  size_t text_memory() const override { return name_memory_; }
  // The views grow as a vector does, when it is full, and so does the index.
  size_t growth_memory() const override;
  // The first view of that name, or null. Valid until the list changes.
  VG_Named_View* find_by_name(const VG_Stream_String& name);

  // Writes the views that the stream does not have yet.
  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Name_Index<VG_Among_Equals::First_Wins> by_name_;
  size_t name_memory_ = 0;  // The names' characters.
};

// The box of a view as it is written: transformed, and with its minimum corner first.
VG_Logical_Box view_box_to_write(VG_Logical_Box box, VG_Stream_File& file);
