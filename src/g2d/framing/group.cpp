/*
 * Writes the begin and end of a group for targets below kPackages, and turns them into object
 * nodes on reading. Both ends of a group work on the file's node list and on the node in its
 * current drawing state: the begin looks up or adds a node by name, and the end goes back to node
 * 0.
 */
#include "g2d/framing/group.h"

#include "g2d/attributes/object_node.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr int32_t kUngroupedNode = 0;

VG_Result begin_writing(VG_Stream_File& file) {
  // Refused before the prologue, so that nothing is written.
  if (file.target_version() >= VG_Version::kPackages) return VG_Result::Usage_Error;
  return file.write_prologue();
}

VG_Result enter_node(VG_Stream_File& file, const VG_Object_Node& node) {
  file.current_drawing_state().change<VG_Object_Node>() = node;
  return VG_Result::Success;
}

VG_Result enter_new_node(VG_Stream_File& file, const VG_Object_Node& node) {
  // The list must know the node before it becomes current. If adding fails, the current node stays
  // as it was.
  VG_TRY(file.object_nodes().add(node));
  return enter_node(file, node);
}

VG_Result enter_group(VG_Stream_File& file, const VG_Stream_String& name) {
  VG_Object_Node_List& nodes = file.object_nodes();
  // A name that comes again returns to its node. If the largest number is 7, a new name gets 8.
  if (const VG_Object_Node* known = nodes.find_by_name(name)) return enter_node(file, *known);
  return enter_new_node(file, VG_Object_Node(file, wrapping_add(nodes.largest_number(), 1), name));
}

VG_Result leave_group(VG_Stream_File& file) {
  const VG_Object_Node* known = file.object_nodes().find(kUngroupedNode);
  // Node 0 is added only when the list does not have it yet.
  return known ? enter_node(file, *known) : enter_new_node(file, VG_Object_Node());
}

}  // namespace

VG_Result VG_Group_Begin::write_object(VG_Stream_File& file) {
  // For later targets the check is left out, so they get the Usage_Error of begin_writing whatever
  // the length of the name.
  if (file.target_version() < VG_Version::kPackages) VG_TRY(name_.check_length(file));
  VG_TRY(begin_writing(file));
  VG_TRY(sync_code_page_for(file, name_));
  return file.write_line("(GroupBegin ", name_, ')');
}

VG_Result VG_Group_Begin::skip(const VG_Opcode& opcode, VG_Stream_File& file) {
  // The name must still be read to get past it, but no node is entered or added.
  return resume_or_begin([&] { return read_name(opcode, file); });
}

VG_Reading VG_Group_Begin::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  VG_READ(read_name(opcode, file));
  // The group is entered only when the whole object has been read.
  co_return enter_group(file, name_);
}

VG_Reading VG_Group_Begin::read_name(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(name_.read(file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

VG_Result VG_Group_End::write_object(VG_Stream_File& file) {
  VG_TRY(begin_writing(file));
  return file.write_line("(GroupEnd)");
}

VG_Reading VG_Group_End::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(opcode.read_end(file));
  co_return leave_group(file);
}
