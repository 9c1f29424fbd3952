/*
 * Keeps one object for each row of `kRows`, the table that ties a class id to its change bit and
 * its factory. The constructor fills the members from that table, and two kinds of lookup are
 * derived from it at compile time: id to bits for marking a change, and bit to id for writing.
 * `change_member` sets a bit, and `sync` clears it, records it as synchronised and has the member
 * write itself to the file. Drawing information is only marked here, not written.
 */
#include "g2d/state/drawing_state.h"

#include <atomic>
#include <bit>

#include "g2d/attributes/all.h"
#include "g2d/blocks/block_ref.h"
#include "g2d/definitions/named_view.h"
#include "g2d/definitions/plot_info.h"
#include "g2d/definitions/units.h"
#include "g2d/lists/list_object.h"
#include "g2d/metadata/informational.h"
#include "g2d/metadata/timestamp.h"
#include "g2d/values/versions.h"

namespace {

using A = VG_Attribute_Bit;
using R = VG_Rendering_Option_Bit;
using I = VG_Drawing_Info_Bit;

// A member has at most one of the three bits.
struct Bits {
  uint32_t attribute = 0;
  uint32_t rendering = 0;
  uint32_t info = 0;
};

struct Row {
  VG_Type_Id id;
  Bits bits;
  std::unique_ptr<VG_Object> (*make)();
  bool is_list;
};

// The constructor arguments are template arguments, so the lambda captures nothing and converts to
// the plain function pointer that `Row` holds.
template <class Member, auto... Arguments>
constexpr Row row(Bits bits) {
  return {Member::kTypeId, bits,
          []() -> std::unique_ptr<VG_Object> { return std::make_unique<Member>(Arguments...); },
          std::is_base_of_v<VG_List_Object, Member>};
}

constexpr int32_t kNoNumber = -1;

// The order of rows does not affect the order of writing, which follows the bits. Each id may
// appear once, since a later row would replace the member of an earlier one. The last three rows
// have no bit, so changing those members leaves all masks as they were.
constexpr Row kRows[] = {
    row<VG_Color>({.attribute = A::kColor}),
    row<VG_Fill>({.attribute = A::kFill}),
    row<VG_Visibility>({.attribute = A::kVisibility}),
    row<VG_URL>({.attribute = A::kUrl}),
    row<VG_Line_Weight>({.attribute = A::kLineWeight}),
    row<VG_Line_Style>({.attribute = A::kLineStyle}),
    row<VG_Marker_Size>({.attribute = A::kMarkerSize}),
    row<VG_Marker_Symbol>({.attribute = A::kMarkerSymbol}),
    row<VG_Layer, kNoNumber>({.attribute = A::kLayer}),
    row<VG_Color_Map, VG_Version::kDefaultColorMap>({.attribute = A::kColorMap}),
    row<VG_Line_Pattern>({.attribute = A::kLinePattern}),
    row<VG_Font>({.attribute = A::kFont}),
    row<VG_Viewport>({.attribute = A::kViewport}),
    row<VG_Code_Page>({.attribute = A::kCodePage}),
    row<VG_Dash_Pattern>({.attribute = A::kDashPattern}),
    row<VG_Fill_Pattern>({.attribute = A::kFillPattern}),
    row<VG_Merge_Control>({.attribute = A::kMergeControl}),
    row<VG_BlockRef>({.attribute = A::kBlockRef}),
    row<VG_Pen_Pattern>({.attribute = A::kPenPattern}),
    row<VG_Font_Extension>({.attribute = A::kFontExtension}),
    row<VG_Object_Node, kNoNumber>({.attribute = A::kObjectNode}),

    row<VG_View>({.rendering = R::kView}),
    row<VG_Background>({.rendering = R::kBackground}),
    row<VG_Plot_Optimized>({.rendering = R::kPlotOptimized}),
    row<VG_Inked_Area>({.rendering = R::kInkedArea}),
    row<VG_PenPat_Options>({.rendering = R::kPenPatOptions}),

    row<VG_Description>({.info = I::kDescription}),
    row<VG_Author>({.info = I::kAuthor}),
    row<VG_Comments>({.info = I::kComments}),
    row<VG_Creator>({.info = I::kCreator}),
    row<VG_Creation_Time>({.info = I::kCreationTime}),
    row<VG_Modification_Time>({.info = I::kModificationTime}),
    row<VG_Source_Filename>({.info = I::kSourceFilename}),
    row<VG_Source_Creation_Time>({.info = I::kSourceCreationTime}),
    row<VG_Source_Modification_Time>({.info = I::kSourceModificationTime}),
    row<VG_Named_View_List>({.info = I::kNamedViews}),
    row<VG_Units>({.info = I::kUnits}),
    row<VG_Copyright>({.info = I::kCopyright}),
    row<VG_Keywords>({.info = I::kKeywords}),
    row<VG_Title>({.info = I::kTitle}),
    row<VG_Subject>({.info = I::kSubject}),

    row<VG_Plot_Info>({}),
    row<VG_Projection>({}),
    row<VG_URL_List>({}),
};

// Ids without a row keep empty bits. As this runs at compile time, an id beyond the array fails
// the build through `at`.
constexpr auto kBitsById = [] {
  std::array<Bits, VG_Drawing_State::kIdCount> bits{};
  for (const Row& member : kRows) bits.at(static_cast<size_t>(member.id)) = member.bits;
  return bits;
}();

// The member of each bit of one mask; Unknown for a bit that has none.
constexpr std::array<VG_Type_Id, 32> ids_by_bit(uint32_t Bits::*mask) {
  std::array<VG_Type_Id, 32> ids{};
  for (const Row& member : kRows) {
    // The number of trailing zeros is the bit's position: 0x1000 has twelve, so the font lands at
    // index 12.
    if (member.bits.*mask != 0) ids.at(std::countr_zero(member.bits.*mask)) = member.id;
  }
  return ids;
}

constexpr auto kAttributeByBit = ids_by_bit(&Bits::attribute);
constexpr auto kRenderingOptionByBit = ids_by_bit(&Bits::rendering);

// Incremented before use, so the first state gets 1 and 0 stays free to mean no stream. Being
// atomic, it gives distinct numbers to states built on different threads.
std::atomic<uint64_t> last_identity;

}  // namespace

VG_Drawing_State::VG_Drawing_State() : identity_(++last_identity) {
  // Positions of ids without a row stay null, which is what `has_member` tests.
  for (const Row& member : kRows) members_[static_cast<size_t>(member.id)] = member.make();
}

VG_Drawing_State::~VG_Drawing_State() = default;

size_t VG_Drawing_State::sum_over_lists(size_t (VG_List_Object::*measure)() const) const {
  size_t sum = 0;
  for (const Row& member : kRows) {
    if (!member.is_list) continue;
    // The cast is valid because `is_list` was computed from the member's base class.
    sum +=
        (static_cast<const VG_List_Object&>(*members_[static_cast<size_t>(member.id)]).*measure)();
  }
  return sum;
}

size_t VG_Drawing_State::lists_held_memory() const {
  return sum_over_lists(&VG_List_Object::held_memory);
}

size_t VG_Drawing_State::lists_text_memory() const {
  return sum_over_lists(&VG_List_Object::text_memory);
}

size_t VG_Drawing_State::lists_growth_memory() const {
  return sum_over_lists(&VG_List_Object::growth_memory);
}

void VG_Drawing_State::bound_lists(size_t bytes) {
  for (const Row& member : kRows) {
    if (!member.is_list) continue;
    static_cast<VG_List_Object&>(*members_[static_cast<size_t>(member.id)]).bound_memory(bytes);
  }
  static_cast<VG_URL&>(*members_[static_cast<size_t>(VG_Type_Id::URL)]).bound_memory(bytes);
}

// The bits are set on access, before the caller assigns anything, so even an unchanged value
// counts as a change. The id must be that of a member, as it indexes the arrays unchecked.
VG_Object& VG_Drawing_State::change_member(VG_Type_Id id) {
  const Bits& bits = kBitsById[static_cast<size_t>(id)];
  attribute_mask |= bits.attribute;
  rendering_options.mask |= bits.rendering;
  drawing_info.mask |= bits.info;
  return member(id);
}

VG_Result VG_Drawing_State::sync(VG_Stream_File& file, uint32_t required_mask) {
  // With colour, layer and code page changed (0x4101) and only the code page required (0x4000),
  // 0x4000 is written and 0x101 stays pending.
  const uint32_t changed = attribute_mask & required_mask;
  synced_rendering_options_ |= rendering_options.mask;
  // The mask is emptied before the first write, so options after a failing one are not retried by
  // the next call. The failure returns before the attribute bits are touched, and those stay
  // pending.
  VG_TRY(sync_each(file, std::exchange(rendering_options.mask, 0), kRenderingOptionByBit));
  synced_attributes_ |= changed;
  attribute_mask &= ~changed;
  return sync_each(file, changed, kAttributeByBit);
}

VG_Result VG_Drawing_State::sync_each(VG_Stream_File& file, uint32_t bits,
                                      std::span<const VG_Type_Id> id_by_bit) {
  // Each step drops the lowest set bit: 0x30 gives position 4, the line weight, then 0x20 gives
  // position 5, the line style.
  for (; bits != 0; bits &= bits - 1) {
    const VG_Type_Id id = id_by_bit[std::countr_zero(bits)];
    // The cast requires every member with an attribute or rendering bit to derive from
    // `VG_Attribute`.
    if (id != VG_Type_Id::Unknown) VG_TRY(static_cast<VG_Attribute&>(member(id)).sync(file));
  }
  return VG_Result::Success;
}
