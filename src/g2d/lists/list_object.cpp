#include "g2d/lists/list_object.h"

#include "g2d/io/stream_file.h"

VG_Result VG_List_Object::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  return VG_Result::Internal_Error;
}

VG_Result VG_List_Object::check_room(size_t entry) const {
  // Each term stays far below the range of size_t, so the sum cannot wrap.
  const size_t reached = held_memory() + growth_memory() + entry;
  return reached <= bound_.bytes ? VG_Result::Success : VG_Result::Out_Of_Memory;
}

VG_Reading VG_List_Object::read_operands(const VG_Opcode&, VG_Stream_File&) {
  co_return VG_Result::Internal_Error;
}
