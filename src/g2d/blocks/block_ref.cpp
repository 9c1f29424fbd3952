#include "g2d/blocks/block_ref.h"

#include "g2d/blocks/directory.h"
#include "g2d/framing/header.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr size_t kMaxKindNameLength = 40;
constexpr int64_t kAsciiSizeWidth = 11;

VG_Result write_number(VG_Stream_File& file, uint32_t number) {
  return file.binary_switch() ? file.write_binary(number) : file.write_text(VG_Fixed{number}, ' ');
}

VG_Result read_number(VG_Stream_File& file, bool binary, uint32_t& number) {
  return binary ? file.read_binary(number) : file.read_ascii_unsigned(number);
}

// The shortest references carry two flags at most. They share these, or else a stream full of them
// would take a hundred times its size in memory.
const std::shared_ptr<const VG_Block_Fields>& plain_fields(bool flag_6, bool flag_7) {
  const auto make = [](bool first, bool second) {
    auto fields = std::make_shared<VG_Block_Fields>();
    fields->flag_6 = first;
    fields->flag_7 = second;
    return fields;
  };
  static const std::shared_ptr<const VG_Block_Fields> all[2][2] = {
      {make(false, false), make(false, true)}, {make(true, false), make(true, true)}};
  return all[flag_6][flag_7];
}

}  // namespace

VG_Result write_uncompressed(VG_Stream_File& file, const std::function<VG_Result()>& write) {
  const bool compression = file.compression_switch();
  file.set_compression_switch(false);
  VG_TRY(write());
  file.set_compression_switch(compression);
  return VG_Result::Success;
}

VG_Result tell_object_offset(VG_Stream_File& file, uint32_t& offset) {
  int64_t position = 0;
  VG_TRY(file.tell(position));
  position -= file.binary_switch() ? 1 : 2 + file.indentation_level();
  if (position > UINT32_MAX) return VG_Result::Usage_Error;
  offset = static_cast<uint32_t>(position);
  return VG_Result::Success;
}

bool VG_BlockRef::is_kind(uint32_t code) {
  return code >= static_cast<uint32_t>(VG_Block_Kind::Graphics_Hdr) &&
         code <= static_cast<uint32_t>(VG_Block_Kind::Nameless);
}

bool VG_BlockRef::is_opcode(const VG_Opcode& opcode) {
  return opcode.is_binary() ? is_kind(opcode.binary_code()) : opcode.token() == "(BlockRef";
}

VG_BlockRef::VG_BlockRef(VG_Block_Kind kind) : kind_(kind), fields_(plain_fields(false, false)) {
  if (!is_kind(static_cast<uint32_t>(kind))) throw VG_Result(VG_Result::Usage_Error);
}

VG_BlockRef::VG_BlockRef(const VG_Opcode& opcode)
    : VG_BlockRef(opcode.is_binary() ? VG_Block_Kind{opcode.binary_code()} : VG_Block_Kind::Null) {}

void VG_BlockRef::set_fields(const VG_Block_Fields& fields) {
  const auto& plain = plain_fields(fields.flag_6, fields.flag_7);
  fields_ = fields.equals(*plain, kind_) ? plain : std::make_shared<const VG_Block_Fields>(fields);
}

uint32_t VG_BlockRef::binary_size(bool with_file_offset) const {
  const size_t numbers = has_offset_and_size() ? (with_file_offset ? 2 : 1) : 0;
  return static_cast<uint32_t>(sizeof kind_ + numbers * sizeof(uint32_t) +
                               VG_Block_Fields::binary_size(kind_) + sizeof '}');
}

uint32_t VG_BlockRef::total_length() const {
  return sizeof '{' + sizeof(uint32_t) + binary_size(true);
}

bool VG_BlockRef::equals(const VG_BlockRef& other) const {
  return kind_ == other.kind_ && fields_->equals(*other.fields_, kind_);
}

// --- Writing

VG_Result VG_BlockRef::write_block_ref(VG_Stream_File& file, bool as_directory_entry) {
  if (file.target_version() >= VG_Version::kPackages) return VG_Result::Usage_Error;
  VG_TRY(file.flush_pending_drawable());
  VG_TRY(write_uncompressed(file, [&]() -> VG_Result {
    VG_TRY(write_opening(file, as_directory_entry));
    return write_operands(file, as_directory_entry);
  }));
  return as_directory_entry ? VG_Result() : file.directory().add(*this);
}

VG_Result VG_BlockRef::write_opening(VG_Stream_File& file, bool as_directory_entry) {
  VG_TRY(file.binary_switch() ? file.write_byte('{') : file.write_tab_level());
  if (!as_directory_entry) {
    VG_TRY(tell_object_offset(file, file_offset_));
    file.directory().update_last_block_size(file_offset_);
  }
  if (file.binary_switch()) {
    return file.write_binary(binary_size(as_directory_entry), static_cast<uint16_t>(kind_));
  }
  VG_TRY(file.write_text("(BlockRef "));
  if (name_of(kind_).empty()) return VG_Result::Internal_Error;
  return file.write_text(VG_Quoted{name_of(kind_)}, ' ');
}

VG_Result VG_BlockRef::write_operands(VG_Stream_File& file, bool as_directory_entry) {
  if (has_offset_and_size()) {
    if (as_directory_entry) {
      VG_TRY(write_number(file, file_offset_));
    } else {
      size_in_stream_ = block_size_;
      size_field_ = {.binary = file.binary_switch()};
      VG_TRY(file.tell(size_field_->position));
    }
    VG_TRY(write_number(file, block_size_));
  }
  VG_TRY(fields_->write(kind_, file));
  return file.write_text(file.binary_switch() ? '}' : ')');
}

bool VG_BlockRef::lies_before(uint32_t directory_offset) const {
  return !has_offset_and_size() ||
         (file_offset_ >= VG_KWX_Header::kLength && file_offset_ < directory_offset);
}

VG_Result VG_BlockRef::find_size_field(VG_Stream_File& file, uint32_t directory_offset) {
  if (!has_offset_and_size() || size_field_) return VG_Result::Success;
  Size_Field field;
  VG_TRY(locate_size_field(file, directory_offset, field));
  size_field_ = field;
  return VG_Result::Success;
}

VG_Result VG_BlockRef::rewrite_block_size(VG_Stream_File& file, uint32_t directory_offset) const {
  if (!has_offset_and_size()) return VG_Result::Success;
  if (!lies_before(directory_offset)) return VG_Result::Corrupt_Data;
  if (block_size_ == size_in_stream_) return VG_Result::Success;

  Size_Field field = size_field_.value_or(Size_Field{});
  if (!size_field_) VG_TRY(locate_size_field(file, directory_offset, field));
  VG_TRY(file.seek_to(field.position));
  VG_TRY(field.binary ? file.write_binary(block_size_)
                      : file.write_ascii_fixed_unsigned(block_size_));
  return file.end_seek();
}

// Looks at a reference that was in the stream before it was opened for appending.
VG_Result VG_BlockRef::locate_size_field(VG_Stream_File& file, uint32_t directory_offset,
                                         Size_Field& field) const {
  if (!lies_before(directory_offset)) return VG_Result::Corrupt_Data;
  VG_TRY(file.seek_to(file_offset_));
  VG_Opcode opcode;
  if (opcode.read(file) != VG_Result::Success || !is_opcode(opcode)) return VG_Result::Corrupt_Data;
  field.binary = opcode.is_binary();
  int64_t end = 0;
  if (field.binary) {
    if (VG_Block_Kind{opcode.binary_code()} != kind_) return VG_Result::Corrupt_Data;
    VG_TRY(file.tell(field.position));
    end = field.position + static_cast<int64_t>(sizeof block_size_);
  } else {
    std::string name;
    uint32_t size = 0;
    VG_TRY(file.read_quoted_string(name, kMaxKindNameLength));
    VG_TRY(file.eat_whitespace());
    VG_TRY(file.tell(field.position));
    VG_TRY(file.read_ascii_unsigned(size));
    VG_TRY(file.tell(end));
    if (name != name_of(kind_) || end - field.position != kAsciiSizeWidth) {
      return VG_Result::Corrupt_Data;
    }
  }
  return end <= directory_offset ? VG_Result::Success : VG_Result::Corrupt_Data;
}

// --- Reading

VG_Result VG_BlockRef::read_block_ref(const VG_Opcode& opcode, VG_Stream_File& file,
                                      bool as_directory_entry) {
  return read_for(as_directory_entry ? Purpose::Directory_Entry : Purpose::In_Stream, opcode, file);
}

VG_Result VG_BlockRef::skip(const VG_Opcode& opcode, VG_Stream_File& file) {
  return read_for(Purpose::Skipped, opcode, file);
}

VG_Result VG_BlockRef::read_for(Purpose purpose, const VG_Opcode& opcode, VG_Stream_File& file) {
  purpose_ = purpose;
  const VG_Result result = read(opcode, file);
  purpose_ = Purpose::In_Stream;
  return result;
}

VG_Reading VG_BlockRef::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Internal_Error;
  const bool binary = opcode.is_binary();
  understood_ = true;
  if (!binary) {
    std::string name;
    VG_READ(file.read_quoted_string(name, kMaxKindNameLength));
    const std::optional<VG_Block_Kind> kind = block_kind_named(name);
    understood_ = kind.has_value();
    kind_ = kind.value_or(kind_);
  }
  if (understood_ && has_offset_and_size()) {
    if (purpose_ == Purpose::Directory_Entry) VG_READ(read_number(file, binary, file_offset_));
    VG_READ(read_number(file, binary, block_size_));
    size_in_stream_ = block_size_;
    size_field_.reset();
    VG_Block_Fields fields = *fields_;
    VG_READ(fields.read(kind_, binary, file));
    set_fields(fields);
  }
  VG_READ(opcode.read_end(file));

  if (!understood_ || purpose_ != Purpose::In_Stream) co_return VG_Result::Success;
  file.desired_drawing_state().change<VG_BlockRef>() = *this;
  co_return file.directory().add(*this);
}
