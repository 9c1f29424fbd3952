/*
 * Sizes, compares, writes and reads the fields of a block reference from one table, kFields, whose
 * rows pair a set of block kinds with a pointer to a member. Each operation walks the rows in
 * order, passes over those that the kind lacks, and uses std::visit to reach the code for the
 * member's type. Writer and reader agree on the layout because both follow the same rows. Writing
 * takes its form from the file's binary switch, reading from the caller's flag.
 */
#include "g2d/blocks/block_fields.h"

#include <algorithm>
#include <concepts>
#include <variant>

#include "g2d/io/stream_file.h"

namespace {

using Fields = VG_Block_Fields;

// Indexed by column_of, so the names must stay in the order of the enumeration. Nameless falls
// just past the end.
constexpr std::string_view kKindNames[] = {
    "Graphics_Hdr", "Overlay_Hdr", "Redline_Hdr", "Thumbnail", "Preview", "Overlay_Preview",
    "EmbedFont",    "Graphics",    "Overlay",     "Redline",   "User",    "Null",
    "Global_Sheet", "Global",      "Signature"};

// Graphics_Hdr gives 0 and Global_Sheet 12. A kind below Graphics_Hdr wraps to a huge number,
// which the range check in name_of catches.
constexpr size_t column_of(VG_Block_Kind kind) {
  return static_cast<size_t>(kind) - static_cast<size_t>(VG_Block_Kind::Graphics_Hdr);
}

// Holds a pointer to a member of one of the listed types. A field of a new type needs its type
// added to the list in Field before it can have a row.
template <class... Types>
using Member_Of_Any = std::variant<Types Fields::*...>;

struct Field {
  uint32_t kinds;
  Member_Of_Any<VG_Guid, VG_FileTime, VG_Encryption, VG_Block_Meaning, VG_Orientation, VG_Alignment,
                VG_Password, bool, uint16_t, int32_t, double, std::array<double, 2>,
                std::array<VG_Logical_Point, 2>, std::array<int32_t, 3>, VG_Matrix>
      member;

  bool is_in(VG_Block_Kind kind) const { return kinds >> column_of(kind) & 1; }
};

// One character for each kind, in the order of their codes: "x" where the kind carries the field.
consteval uint32_t kinds(std::string_view marks) {
  // The leftmost mark becomes bit 0, so ".x.............." gives 2, which is Overlay_Hdr alone.
  // The last mark belongs to Nameless and stays a dot in every row.
  uint32_t mask = 0;
  for (size_t column = 0; column < marks.size(); ++column)
    mask |= uint32_t{marks[column] == 'x'} << column;
  return mask;
}

// The order of the rows is the order in the stream, in both forms. Moving a row changes the layout
// for the kinds it marks.
constexpr Field kFields[] = {
    {kinds("xxxxxxxxxxx.xxx."), &Fields::guid_2},
    {kinds("xxxxxxxxxxx.xxx."), &Fields::time_3},
    {kinds("xxxxxxxxxxx.xxx."), &Fields::time_4},
    {kinds("xxxxxx.........."), &Fields::encryption},
    {kinds("xxxxxxxxxxxxxxx."), &Fields::flag_6},
    {kinds("xxx........x...."), &Fields::flag_7},
    {kinds(".x.............."), &Fields::block_meaning},
    {kinds(".xxxxx....x...x."), &Fields::guid_9},
    {kinds(".....x.........."), &Fields::guid_10},
    {kinds("............x..."), &Fields::integer_11},
    {kinds("............x..."), &Fields::time_12},
    {kinds(".............x.."), &Fields::guid_13},
    {kinds(".............x.."), &Fields::time_14},
    {kinds(".............x.."), &Fields::flag_15},
    {kinds(".............x.."), &Fields::time_16},
    {kinds(".............x.."), &Fields::guid_17},
    {kinds(".............x.."), &Fields::time_18},
    {kinds(".............x.."), &Fields::guid_19},
    {kinds(".............x.."), &Fields::time_20},
    {kinds("xxxxxx.........."), &Fields::integer_21},
    {kinds("xxx............."), &Fields::flag_22},
    {kinds("xxx............."), &Fields::flag_23},
    {kinds("xxx............."), &Fields::flag_24},
    {kinds("xxx............."), &Fields::real_25},
    {kinds("xxx............."), &Fields::orientation},
    {kinds("xxx............."), &Fields::short_27},
    {kinds("xxx............."), &Fields::alignment},
    {kinds("xxx............."), &Fields::reals_29},
    {kinds("xxx............."), &Fields::short_30},
    {kinds("xxx............."), &Fields::reals_31},
    {kinds("xxx............."), &Fields::points_32},
    {kinds(".xx............."), &Fields::password},
    {kinds("...xxx.........."), &Fields::integers_34},
    {kinds("...xxx.........."), &Fields::matrix},
};

// The fields that travel as objects, with an opcode of their own.
template <class T>
concept Field_Object = std::derived_from<T, VG_Object>;

// The pointer serves only to deduce the type; no object is needed.
template <class T>
constexpr size_t binary_length(T Fields::*) {
  if constexpr (Field_Object<T>) {
    return T::kBinaryLength;
  } else if constexpr (std::same_as<T, VG_Matrix>) {
    return sizeof(VG_Matrix::elements);
  } else {
    return sizeof(T);
  }
}

template <class T>
bool same(const T& a, const T& b) {
  if constexpr (Field_Object<T>) {
    return a.equals(b);
  } else {
    return a == b;
  }
}

char character_of(bool flag) { return flag ? '1' : '0'; }

// The field is taken by value, so an object is written from a copy and the const fields stay
// untouched.
template <class T>
VG_Result write_binary(T field, VG_Stream_File& file) {
  if constexpr (Field_Object<T>) {
    return field.write(file);
  } else if constexpr (std::same_as<T, bool>) {
    // A flag is a digit in the binary form too: the byte for '1', not the number 1.
    return file.write_binary(character_of(field));
  } else if constexpr (std::same_as<T, VG_Matrix>) {
    return file.write_binary(field.elements);
  } else {
    return file.write_binary(field);
  }
}

template <class T>
VG_Result write_ascii(T field, VG_Stream_File& file) {
  if constexpr (Field_Object<T>) {
    VG_TRY(file.write_text(' '));
    VG_TRY(field.write(file));
  } else if constexpr (std::same_as<T, VG_Matrix>) {
    VG_TRY(file.write_text(' '));
    VG_TRY(field.write_fixed(file));
  } else if constexpr (std::same_as<T, bool>) {
    VG_TRY(file.write_text(character_of(field)));
  } else if constexpr (std::same_as<T, uint16_t>) {
    VG_TRY(file.write_ascii_signed_6(field));
  } else if constexpr (std::same_as<T, int32_t>) {
    VG_TRY(file.write_ascii_fixed_signed(field));
  } else if constexpr (std::same_as<T, double>) {
    return file.write_ascii_fixed_double(field);  // The object after it begins with a space.
  } else {
    for (auto element : field) VG_TRY(file.write_text(VG_Fixed{element}, ' '));
    // Each element brought its own trailing space, so the common one below must not be added.
    return VG_Result::Success;
  }
  return file.write_text(' ');
}

// The flag for the form goes unused, because a nested object's own opcode tells its form.
VG_Reading read_field(VG_Object& field, bool, VG_Stream_File& file) {
  return field.read_nested(file);
}

// A value other than 0 and 1 leaves the flag as it is.
VG_Reading read_field(bool& flag, bool binary, VG_Stream_File& file) {
  char character = 0;
  uint16_t number = 0;
  VG_READ(binary ? file.read_binary(character) : file.read_ascii_uint16(number));
  // Both forms meet in one number: the binary byte '1' and the ASCII number 1 give 1, while a
  // binary zero byte gives -48 and so changes nothing.
  const int value = binary ? character - '0' : number;
  if (value == 0 || value == 1) flag = value == 1;
  co_return VG_Result::Success;
}

VG_Reading read_field(VG_Matrix& matrix, bool binary, VG_Stream_File& file) {
  if (binary) {
    VG_READ(file.read_binary(matrix.elements));
  } else {
    VG_READ(matrix.read(file));
  }
  co_return VG_Result::Success;
}

VG_Result read_ascii(int32_t& value, VG_Stream_File& file) { return file.read_ascii_signed(value); }
VG_Result read_ascii(double& value, VG_Stream_File& file) { return file.read_ascii_double(value); }
VG_Result read_ascii(VG_Logical_Point& point, VG_Stream_File& file) {
  return file.read_ascii_point(point);
}

// Writers differ on whether the 16 bits are signed.
VG_Result read_ascii(uint16_t& bits, VG_Stream_File& file) {
  int32_t value = 0;
  VG_TRY(file.read_ascii_signed(value));
  if (value < -INT16_MAX || value > UINT16_MAX) return VG_Result::Corrupt_Data;
  // The cast brings both habits together: -1 and 65535 end as the same 16 bits.
  bits = static_cast<uint16_t>(value);
  return VG_Result::Success;
}

template <class T, size_t Count>
VG_Reading read_ascii(std::array<T, Count>& values, VG_Stream_File& file) {
  for (size_t i = 0; i < Count; ++i) {
    if (Count == 2 && i == 1) VG_READ(file.expect_byte(' '));  // Nothing else may divide a pair.
    VG_READ(read_ascii(values[i], file));
  }
  co_return VG_Result::Success;
}

template <VG_Binary_Value T>
VG_Reading read_field(T& field, bool binary, VG_Stream_File& file) {
  if (binary) {
    VG_READ(file.read_binary(field));
  } else {
    VG_READ(read_ascii(field, file));
  }
  co_return VG_Result::Success;
}

// The lambda is no coroutine, so its captures are done with once it returns. The reading it
// returns still refers to `fields` and `file`, which must outlive it.
VG_Reading read_member(Fields& fields, const Field& field, bool binary, VG_Stream_File& file) {
  return std::visit([&](auto member) { return read_field(fields.*member, binary, file); },
                    field.member);
}

}  // namespace

std::string_view name_of(VG_Block_Kind kind) {
  return column_of(kind) < std::size(kKindNames) ? kKindNames[column_of(kind)] : "";
}

std::optional<VG_Block_Kind> block_kind_named(std::string_view name) {
  const auto* found = std::ranges::find(kKindNames, name);
  if (found == std::end(kKindNames)) return std::nullopt;
  // "Preview" stands at index 4, which gives 0x014F + 4 = 0x0153.
  return static_cast<VG_Block_Kind>(static_cast<int>(VG_Block_Kind::Graphics_Hdr) +
                                    (found - kKindNames));
}

// Null carries only flag_6 and flag_7, one byte each, and so takes 2 bytes; Nameless takes 0.
size_t VG_Block_Fields::binary_size(VG_Block_Kind kind) {
  size_t size = 0;
  for (const Field& field : kFields) {
    if (field.is_in(kind))
      size += std::visit([](auto member) { return binary_length(member); }, field.member);
  }
  return size;
}

// Two User blocks whose matrices differ are unequal, although that kind never writes a matrix.
// Other fields outside the kind may differ freely.
bool VG_Block_Fields::equals(const VG_Block_Fields& other, VG_Block_Kind kind) const {
  const auto agree = [&](auto member) { return same(this->*member, other.*member); };
  return matrix == other.matrix && std::ranges::all_of(kFields, [&](const Field& field) {
           return !field.is_in(kind) || std::visit(agree, field.member);
         });
}

// A Null block with flag_6 set and flag_7 clear becomes "10" in the binary form and "1 0 " in the
// ASCII form.
VG_Result VG_Block_Fields::write(VG_Block_Kind kind, VG_Stream_File& file) const {
  const auto write_member = [&](auto member) {
    return file.binary_switch() ? write_binary(this->*member, file)
                                : write_ascii(this->*member, file);
  };
  for (const Field& field : kFields) {
    if (field.is_in(kind)) VG_TRY(std::visit(write_member, field.member));
  }
  return VG_Result::Success;
}

// Fields that the kind lacks keep their earlier values. After a failure, the fields before the
// failing one have already been replaced.
VG_Reading VG_Block_Fields::read(VG_Block_Kind kind, bool binary, VG_Stream_File& file) {
  for (const Field& field : kFields) {
    if (field.is_in(kind)) VG_READ(read_member(*this, field, binary, file));
  }
  co_return VG_Result::Success;
}
