#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "g2d/values/result.h"

class VG_Stream_File;

enum class VG_Opcode_Type {
  Single_Byte = 0,
  Extended_ASCII = 1,   // "(Name"
  Extended_Binary = 2,  // "{", a 32-bit size and a 16-bit code
  Bare_Word = 3,        // In an option list: a name without "(".
  End_Of_Options = 4,   // In an option list: the owner's ")", which is left in the stream.
};

// What introduces an object or an option.
class VG_Opcode {
 public:
  // Resumable. An owner that reads its option list passes `allow_sub_options`.
  VG_Result read(VG_Stream_File& file, bool allow_sub_options = false);

  VG_Opcode_Type type() const { return type_; }
  bool is_single_byte() const { return type_ == VG_Opcode_Type::Single_Byte; }
  bool is(uint8_t single_byte) const { return is_single_byte() && byte() == single_byte; }
  bool is_ascii() const { return type_ == VG_Opcode_Type::Extended_ASCII; }
  bool is_binary() const { return type_ == VG_Opcode_Type::Extended_Binary; }
  bool is_extended() const { return is_ascii() || is_binary(); }

  // The bytes of the opcode as they stood in the stream, "(" or "{" included.
  std::string_view token() const { return {token_.data(), size_}; }
  size_t size() const { return size_; }
  // The parenthesis depth before the opcode.
  int32_t start_depth() const { return start_depth_; }

  // Of a single-byte opcode.
  uint8_t byte() const { return static_cast<uint8_t>(token_[0]); }
  // Of an extended binary opcode. The size counts the code, the operands and the closing "}".
  int32_t binary_size() const;
  uint16_t binary_code() const;

  VG_Result skip_past_matching_paren(VG_Stream_File& file) const;
  // Consumes the end of the object: everything up to the matching ")" of an extended ASCII opcode,
  // the "}" of an extended binary one (else Corrupt_Data), nothing for any other.
  VG_Result read_end(VG_Stream_File& file) const;

 private:
  static constexpr size_t kMaxNameLength = 40;

  VG_Result read_header_lead(VG_Stream_File& file);
  VG_Result read_first_byte(VG_Stream_File& file, bool allow_sub_options);
  VG_Result read_rest(VG_Stream_File& file);

  std::array<char, kMaxNameLength> token_{};
  size_t size_ = 0;
  VG_Opcode_Type type_ = VG_Opcode_Type::Single_Byte;
  bool has_rest_ = false;  // The first byte has been read, and more belongs to the opcode.
  int32_t start_depth_ = 0;
};

// The opcode of an option. Its owner gives the names of its options, "(" included, in the order of
// their ids; they must outlive it.
class VG_Optioncode : public VG_Opcode {
 public:
  explicit VG_Optioncode(std::span<const std::string_view> names) : names_(names) {}

  // Counts from 1; 0 for a name that the owner does not have.
  int option_id() const;

 private:
  std::span<const std::string_view> names_;
};
