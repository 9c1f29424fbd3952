#pragma once

// The classes of the toolkit, the opcodes under which each is built, and the object factory.

#include <memory>
#include <string_view>

#include "g2d/model/object.h"

class VG_Drawing_State;

inline constexpr int kActionSlotCount = 78;

struct VG_Class {
  VG_Type_Id id;
  std::string_view name;
  VG_Object_Kind kind;
  int action_position;  // From 1; 0 for a class that lives only inside another object.
  std::unique_ptr<VG_Object> (*make)(const VG_Opcode&);
};

// Throws Internal_Error for the id of an option.
const VG_Class& class_of(VG_Type_Id id);

// The extended ASCII opcode of a class that has exactly one, "(" included.
std::string_view ascii_opcode_of(VG_Type_Id id);

// Makes an empty object of the class that `opcode` introduces, and counts the opcode in the file's
// statistics. The fill of `state` decides between the filled and the outline classes.
VG_Result object_from_opcode(VG_Stream_File& file, const VG_Opcode& opcode, VG_Drawing_State& state,
                             std::unique_ptr<VG_Object>& object);
