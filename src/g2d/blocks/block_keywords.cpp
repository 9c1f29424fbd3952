/*
 * Writes and reads the keyword objects of a block reference, whose value is a single bit. A table
 * row, found by type id, supplies the code, the opening text and the keywords. The binary form
 * carries the value itself, the ASCII form the quoted keyword at the bit's index.
 */
#include "g2d/blocks/block_keywords.h"

#include <algorithm>

#include "g2d/io/stream_file.h"

namespace {

constexpr size_t kMaxKeywordLength = 40;

// Keyword number n stands for the value 2^n. The trailing spaces belong to the keywords.
constexpr std::string_view kMeanings[] = {"None     ", "Seal     ", "Stamp    ", "Label    ",
                                          "Redline  ", "Reserved1", "Reserved2"};
constexpr std::string_view kEncryptions[] = {"None     ", "Reserved1", "Reserved2", "Reserved3"};
constexpr std::string_view kOrientations[] = {"Always_In_Sync  ", "Always_Different",
                                              "Decoupled       "};
constexpr std::string_view kAlignments[] = {
    "Align_Center      ", "Align_Title_Block ", "Align_Top         ", "Align_Bottom      ",
    "Align_Left        ", "Align_Right       ", "Align_Top_Left    ", "Align_Top_Right   ",
    "Align_Bottom_Left ", "Align_Bottom_Right", "Align_None        "};

struct Vocabulary {
  VG_Type_Id type;
  uint16_t code;
  std::string_view opening;
  std::span<const std::string_view> keywords;
  // Success here means that an unknown keyword is passed over and the value stays as it was.
  VG_Result for_unknown_keyword;

  // With the 7 meanings, 64 passes, while 128 lies past the last keyword and 0 and 3 are not
  // single bits.
  bool has(uint32_t value) const {
    return std::has_single_bit(value) && value >> keywords.size() == 0;
  }
};

constexpr Vocabulary kVocabularies[] = {
    {VG_Type_Id::Block_Meaning, 0x0142, "(BlockMeaning ", kMeanings, VG_Result::Success},
    {VG_Type_Id::Encryption, 0x0143, "(Encryption ", kEncryptions, VG_Result::Internal_Error},
    {VG_Type_Id::Orientation, 0x0145, "(Orientation ", kOrientations, VG_Result::Internal_Error},
    {VG_Type_Id::Alignment, 0x0147, "(Alignment ", kAlignments, VG_Result::Internal_Error},
};

// The type must have a row, since the result of the search is used without a test.
const Vocabulary& vocabulary_of(VG_Type_Id type) {
  return *std::ranges::find(kVocabularies, type, &Vocabulary::type);
}

}  // namespace

VG_Result VG_Block_Keyword::write_object(VG_Stream_File& file) {
  const Vocabulary& vocabulary = vocabulary_of(type_id());
  VG_TRY(file.flush_pending_drawable());
  if (file.binary_switch())
    return file.write_binary_object(vocabulary.code, static_cast<uint16_t>(value_));
  if (!vocabulary.has(value_)) return file.write_deeper_line(vocabulary.opening, ')');
  // The bit's index picks the keyword: 8 gives 3, the "Label" entry.
  const VG_Quoted keyword{vocabulary.keywords[static_cast<size_t>(std::countr_zero(value_))]};
  return file.write_deeper_line(vocabulary.opening, keyword, ')');
}

VG_Reading VG_Block_Keyword::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  const Vocabulary& vocabulary = vocabulary_of(type_id());
  if (opcode.is_binary()) {
    uint16_t value = 0;
    VG_READ(file.read_binary(value));
    // Tested before it is stored, so a refused value leaves the old one in place.
    if (!vocabulary.has(value)) co_return VG_Result::Internal_Error;
    value_ = value;
  } else {
    std::string keyword;
    VG_READ(file.read_quoted_string(keyword, kMaxKeywordLength));
    // The match is exact, trailing spaces included: "Seal" without its padding is unknown.
    const auto found = std::ranges::find(vocabulary.keywords, keyword);
    if (found != vocabulary.keywords.end()) {
      value_ = 1u << (found - vocabulary.keywords.begin());
    } else if (vocabulary.for_unknown_keyword != VG_Result::Success) {
      co_return vocabulary.for_unknown_keyword;
    }
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}
