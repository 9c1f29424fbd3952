/*
 * Turns the opcode that a stream has just given into an empty object of the right class.
 * `object_from_opcode` looks a single byte up in `kTypeByByte` and an extended opcode through
 * `extended_form`, counts it, lets the fill choose between filled and outline classes, and calls
 * the `make` of the row that `class_of` finds. Writers go the other way, from class to token,
 * through `ascii_opcode_of`. A new class needs its row in `kClasses` and a row for each of its
 * opcodes.
 */
#include "g2d/model/class_table.h"

#include <algorithm>
#include <optional>

#include "g2d/attributes/all.h"
#include "g2d/blocks/block_ref.h"
#include "g2d/blocks/directory.h"
#include "g2d/blocks/guid_list.h"
#include "g2d/blocks/sign_data.h"
#include "g2d/compress/moniker.h"
#include "g2d/definitions/named_view.h"
#include "g2d/definitions/plot_info.h"
#include "g2d/definitions/trusted_font_list.h"
#include "g2d/definitions/units.h"
#include "g2d/drawables/all.h"
#include "g2d/framing/embed.h"
#include "g2d/framing/embedded_font.h"
#include "g2d/framing/group.h"
#include "g2d/framing/header.h"
#include "g2d/framing/unknown.h"
#include "g2d/framing/user_data.h"
#include "g2d/images/image.h"
#include "g2d/io/stream_file.h"
#include "g2d/metadata/informational.h"
#include "g2d/metadata/timestamp.h"
#include "g2d/model/opcode_statistics.h"
#include "g2d/state/drawing_state.h"
#include "g2d/values/catch_result.h"

namespace {

using Id = VG_Type_Id;

// A class whose empty object depends on the opcode has a constructor that takes it.
template <class Object>
std::unique_ptr<VG_Object> make(const VG_Opcode& opcode) {
  // Tested at compile time, so each class is built only by a constructor that it has. Either way
  // the function has the one signature that the rows of `kClasses` store.
  if constexpr (std::is_constructible_v<Object, const VG_Opcode&>) {
    return std::make_unique<Object>(opcode);
  } else {
    return std::make_unique<Object>();
  }
}

// clang-format off
constexpr VG_Class kClasses[] = {
    {Id::Alignment, "VG_Alignment", Definition_Kind, 1, make<VG_Alignment>},
    {Id::Author, "VG_Author", Informational_Kind, 2, make<VG_Author>},
    {Id::Background, "VG_Background", Attribute_Kind, 3, make<VG_Background>},
    {Id::Block_Meaning, "VG_Block_Meaning", Definition_Kind, 4, make<VG_Block_Meaning>},
    {Id::BlockRef, "VG_BlockRef", Attribute_Kind, 5, make<VG_BlockRef>},
    {Id::Code_Page, "VG_Code_Page", Attribute_Kind, 6, make<VG_Code_Page>},
    {Id::Color, "VG_Color", Attribute_Kind, 7, make<VG_Color>},
    {Id::Color_Map, "VG_Color_Map", Attribute_Kind, 8, make<VG_Color_Map>},
    {Id::Comments, "VG_Comments", Informational_Kind, 9, make<VG_Comments>},
    {Id::Compressed_Data_Moniker, "VG_Compressed_Data_Moniker", Compression_Kind, 10, make<VG_Compressed_Data_Moniker>},
    {Id::Contour_Set, "VG_Contour_Set", Drawable_Kind, 11, make<VG_Contour_Set>},
    {Id::Copyright, "VG_Copyright", Informational_Kind, 12, make<VG_Copyright>},
    {Id::Creation_Time, "VG_Creation_Time", Definition_Kind, 13, make<VG_Creation_Time>},
    {Id::Creator, "VG_Creator", Informational_Kind, 14, make<VG_Creator>},
    {Id::Dash_Pattern, "VG_Dash_Pattern", Attribute_Kind, 15, make<VG_Dash_Pattern>},
    {Id::Description, "VG_Description", Informational_Kind, 16, make<VG_Description>},
    {Id::Directory, "VG_Directory", Structure_Kind, 17, make<VG_Directory>},
    {Id::KWX_Header, "VG_KWX_Header", Structure_Kind, 19, make<VG_KWX_Header>},
    {Id::Embed, "VG_Embed", Definition_Kind, 20, make<VG_Embed>},
    {Id::Embedded_Font, "VG_Embedded_Font", Structure_Kind, 21, make<VG_Embedded_Font>},
    {Id::Encryption, "VG_Encryption", Definition_Kind, 22, make<VG_Encryption>},
    {Id::End_Of_KWX, "VG_End_Of_KWX", Structure_Kind, 23, make<VG_End_Of_KWX>},
    {Id::FileTime, "VG_FileTime", Informational_Kind, 24, make<VG_FileTime>},
    {Id::Fill, "VG_Fill", Attribute_Kind, 25, make<VG_Fill>},
    {Id::Fill_Pattern, "VG_Fill_Pattern", Attribute_Kind, 26, make<VG_Fill_Pattern>},
    {Id::Filled_Ellipse, "VG_Filled_Ellipse", Drawable_Kind, 27, make<VG_Filled_Ellipse>},
    {Id::Font, "VG_Font", Attribute_Kind, 28, make<VG_Font>},
    {Id::Font_Extension, "VG_Font_Extension", Attribute_Kind, 29, make<VG_Font_Extension>},
    {Id::Gouraud_Polyline, "VG_Gouraud_Polyline", Drawable_Kind, 30, make<VG_Gouraud_Polyline>},
    {Id::Gouraud_Polytriangle, "VG_Gouraud_Polytriangle", Drawable_Kind, 31, make<VG_Gouraud_Polytriangle>},
    {Id::Group_Begin, "VG_Group_Begin", Structure_Kind, 32, make<VG_Group_Begin>},
    {Id::Group_End, "VG_Group_End", Structure_Kind, 33, make<VG_Group_End>},
    {Id::Guid, "VG_Guid", Definition_Kind, 34, make<VG_Guid>},
    {Id::Guid_List, "VG_Guid_List", Structure_Kind, 35, make<VG_Guid_List>},
    {Id::Image, "VG_Image", Drawable_Kind, 36, make<VG_Image>},
    {Id::Inked_Area, "VG_Inked_Area", Attribute_Kind, 37, make<VG_Inked_Area>},
    {Id::Keywords, "VG_Keywords", Informational_Kind, 38, make<VG_Keywords>},
    {Id::Layer, "VG_Layer", Attribute_Kind, 39, make<VG_Layer>},
    {Id::Line_Pattern, "VG_Line_Pattern", Attribute_Kind, 40, make<VG_Line_Pattern>},
    {Id::Line_Style, "VG_Line_Style", Attribute_Kind, 41, make<VG_Line_Style>},
    {Id::Line_Weight, "VG_Line_Weight", Attribute_Kind, 42, make<VG_Line_Weight>},
    {Id::Marker_Size, "VG_Marker_Size", Attribute_Kind, 43, make<VG_Marker_Size>},
    {Id::Marker_Symbol, "VG_Marker_Symbol", Attribute_Kind, 44, make<VG_Marker_Symbol>},
    {Id::Merge_Control, "VG_Merge_Control", Attribute_Kind, 45, make<VG_Merge_Control>},
    {Id::Modification_Time, "VG_Modification_Time", Definition_Kind, 46, make<VG_Modification_Time>},
    {Id::Named_View, "VG_Named_View", Definition_Kind, 47, make<VG_Named_View>},
    {Id::Object_Node, "VG_Object_Node", Attribute_Kind, 49, make<VG_Object_Node>},
    {Id::Orientation, "VG_Orientation", Definition_Kind, 50, make<VG_Orientation>},
    {Id::Origin, "VG_Origin", Drawable_Kind, 51, make<VG_Origin>},
    {Id::Outline_Ellipse, "VG_Outline_Ellipse", Drawable_Kind, 52, make<VG_Outline_Ellipse>},
    {Id::Password, "VG_Password", Definition_Kind, 53, make<VG_Password>},
    {Id::Pen_Pattern, "VG_Pen_Pattern", Attribute_Kind, 54, make<VG_Pen_Pattern>},
    {Id::PenPat_Options, "VG_PenPat_Options", Attribute_Kind, 55, make<VG_PenPat_Options>},
    {Id::Plot_Info, "VG_Plot_Info", Definition_Kind, 56, make<VG_Plot_Info>},
    {Id::Plot_Optimized, "VG_Plot_Optimized", Attribute_Kind, 57, make<VG_Plot_Optimized>},
    {Id::PNG_Group4_Image, "VG_PNG_Group4_Image", Drawable_Kind, 58, make<VG_PNG_Group4_Image>},
    {Id::Polygon, "VG_Polygon", Drawable_Kind, 59, make<VG_Polygon>},
    {Id::Polyline, "VG_Polyline", Drawable_Kind, 60, make<VG_Polyline>},
    {Id::Polymarker, "VG_Polymarker", Drawable_Kind, 61, make<VG_Polymarker>},
    {Id::Polytriangle, "VG_Polytriangle", Drawable_Kind, 62, make<VG_Polytriangle>},
    {Id::Projection, "VG_Projection", Attribute_Kind, 63, make<VG_Projection>},
    {Id::SignData, "VG_SignData", Structure_Kind, 64, make<VG_SignData>},
    {Id::Source_Creation_Time, "VG_Source_Creation_Time", Definition_Kind, 65, make<VG_Source_Creation_Time>},
    {Id::Source_Filename, "VG_Source_Filename", Informational_Kind, 66, make<VG_Source_Filename>},
    {Id::Source_Modification_Time, "VG_Source_Modification_Time", Definition_Kind, 67, make<VG_Source_Modification_Time>},
    {Id::Subject, "VG_Subject", Informational_Kind, 68, make<VG_Subject>},
    {Id::Text, "VG_Text", Drawable_Kind, 69, make<VG_Text>},
    {Id::Title, "VG_Title", Informational_Kind, 70, make<VG_Title>},
    {Id::Trusted_Font_List, "VG_Trusted_Font_List", Definition_Kind, 71, make<VG_Trusted_Font_List>},
    {Id::Units, "VG_Units", Definition_Kind, 72, make<VG_Units>},
    {Id::Unknown, "VG_Unknown", Unknown_Kind, 73, make<VG_Unknown>},
    {Id::URL, "VG_URL", Attribute_Kind, 74, make<VG_URL>},
    {Id::UserData, "VG_UserData", Structure_Kind, 75, make<VG_UserData>},
    {Id::View, "VG_View", Attribute_Kind, 76, make<VG_View>},
    {Id::Viewport, "VG_Viewport", Attribute_Kind, 77, make<VG_Viewport>},
    {Id::Visibility, "VG_Visibility", Attribute_Kind, 78, make<VG_Visibility>},
    {Id::Layer_List, "VG_Layer_List", Definition_Kind, 0, nullptr},
    {Id::Named_View_List, "VG_Named_View_List", Definition_Kind, 0, nullptr},
    {Id::Object_Node_List, "VG_Object_Node_List", Definition_Kind, 0, nullptr},
    {Id::URL_List, "VG_URL_List", Definition_Kind, 0, nullptr},
};
// clang-format on

// An opcode, as the factory sees it.
struct Form {
  // The counter of this opcode in the statistics. A single byte counts at its own value, 0 to 255,
  // and the extended forms start at 256, so the two never share a counter: the byte `C` counts at
  // 67 and the token `(Color` at 260, though both give Id::Color.
  size_t statistics_index;
  Id type;
};

// Each character of `bytes` is an opcode by itself, so one row may list several for a class. The
// view ends at the first zero byte, so the byte 0 cannot be listed this way.
struct Single_Byte_Forms {
  std::string_view bytes;
  Id type;
};

// Letters stand before the hex escapes, because an escape takes in every hex digit that follows
// it: `\x0Cc` would be the single byte 0xCC, not two opcodes.
constexpr Single_Byte_Forms kSingleByteForms[] = {
    {"Bb\x02", Id::Unknown},
    {"Cc\x03", Id::Color},
    {"\x06", Id::Font},
    {"g\x07", Id::Gouraud_Polytriangle},
    {"k\x0B", Id::Contour_Set},
    {"Ll\x0C", Id::Polyline},
    {"Nn\x0E", Id::Object_Node},
    {"Pp\x10", Id::Polygon},
    {"q\x11", Id::Gouraud_Polyline},
    {"EeRr\x12\x92", Id::Filled_Ellipse},
    {"Tt\x14", Id::Polytriangle},
    {"\x17", Id::Line_Weight},
    {"x\x18", Id::Text},
    {"Ff", Id::Fill},
    {"G", Id::Marker_Symbol},
    {"Mm\x8D", Id::Polymarker},
    {"O", Id::Origin},
    {"Ss", Id::Marker_Size},
    {"Vv", Id::Visibility},
    {"\xAC", Id::Layer},
    {"\xCC", Id::Line_Pattern},
};

struct Ascii_Form {
  std::string_view token;
  Form form;
};

// Sorted by the bytes of the token, with capitals before the underscore and that before small
// letters: `(URL` precedes `(Units`, and `(PenPat_Options` precedes `(PenPattern`. Where a class
// has several tokens, `ascii_opcode_of` gives the first, so Filled_Ellipse yields `(Circle` and
// not `(Ellipse`.
constexpr Ascii_Form kAsciiForms[] = {
    {"(Alignment", {328, Id::Alignment}},
    {"(Author", {256, Id::Author}},
    {"(Background", {257, Id::Background}},
    {"(BlockMeaning", {321, Id::Block_Meaning}},
    {"(BlockRef", {351, Id::BlockRef}},
    {"(Circle", {258, Id::Filled_Ellipse}},
    {"(CodePage", {266, Id::Code_Page}},
    {"(Color", {260, Id::Color}},
    {"(ColorMap", {261, Id::Color_Map}},
    {"(Comments", {262, Id::Comments}},
    {"(Contour", {259, Id::Contour_Set}},
    {"(Copyright", {263, Id::Copyright}},
    {"(Created", {265, Id::Creation_Time}},
    {"(Creator", {264, Id::Creator}},
    {"(DashPattern", {267, Id::Dash_Pattern}},
    {"(Description", {269, Id::Description}},
    {"(Directory", {353, Id::Directory}},
    {"(Ellipse", {270, Id::Filled_Ellipse}},
    {"(Embed", {271, Id::Embed}},
    {"(Embedded_Font", {319, Id::Embedded_Font}},
    {"(Encryption", {324, Id::Encryption}},
    {"(EndOfKWX", {272, Id::End_Of_KWX}},
    {"(FillPattern", {315, Id::Fill_Pattern}},
    {"(Font", {273, Id::Font}},
    {"(FontExtension", {362, Id::Font_Extension}},
    {"(G2D V", {268, Id::KWX_Header}},
    {"(GourLine", {367, Id::Gouraud_Polyline}},
    {"(Gouraud", {364, Id::Gouraud_Polytriangle}},
    {"(Group4PNGImage", {307, Id::PNG_Group4_Image}},
    {"(GroupBegin", {313, Id::Group_Begin}},
    {"(GroupEnd", {314, Id::Group_End}},
    {"(Guid", {332, Id::Guid}},
    {"(GuidList", {361, Id::Guid_List}},
    {"(Image", {274, Id::Image}},
    {"(InkedArea", {316, Id::Inked_Area}},
    {"(KWX V", {268, Id::KWX_Header}},
    {"(Keywords", {275, Id::Keywords}},
    {"(Layer", {276, Id::Layer}},
    {"(LinePattern", {277, Id::Line_Pattern}},
    {"(LineStyle", {279, Id::Line_Style}},
    {"(LineWeight", {278, Id::Line_Weight}},
    {"(LinesOverwrite", {308, Id::Merge_Control}},
    {"(Modified", {280, Id::Modification_Time}},
    {"(NamedView", {281, Id::Named_View}},
    {"(Node", {366, Id::Object_Node}},
    {"(Orientation", {326, Id::Orientation}},
    {"(PenPat_Options", {363, Id::PenPat_Options}},
    {"(PenPattern", {357, Id::Pen_Pattern}},
    {"(PlotInfo", {282, Id::Plot_Info}},
    {"(PlotOptimized", {312, Id::Plot_Optimized}},
    {"(Projection", {283, Id::Projection}},
    {"(Psswd", {329, Id::Password}},
    {"(SignData", {359, Id::SignData}},
    {"(SourceCreated", {284, Id::Source_Creation_Time}},
    {"(SourceFilename", {286, Id::Source_Filename}},
    {"(SourceModified", {285, Id::Source_Modification_Time}},
    {"(Subject", {304, Id::Subject}},
    {"(Text", {287, Id::Text}},
    {"(Time", {334, Id::FileTime}},
    {"(Title", {303, Id::Title}},
    {"(TrustedFontList", {320, Id::Trusted_Font_List}},
    {"(URL", {288, Id::URL}},
    {"(Units", {289, Id::Units}},
    {"(UserData", {355, Id::UserData}},
    {"(View", {291, Id::View}},
    {"(Viewport", {290, Id::Viewport}},
};
// `extended_form` searches by halves, which needs sorted rows. A row in the wrong place fails the
// build here instead of making its opcode read as unknown.
static_assert(std::ranges::is_sorted(kAsciiForms, {}, &Ascii_Form::token));
// An extended opcode that no row names still gets an object, so it does not end in Unknown_Opcode;
// all such tokens share one counter.
constexpr Form kUnknownAsciiForm = {292, Id::Unknown};

struct Binary_Form {
  uint16_t code;
  Form form;
};

// Scanned from the start, so the rows may stand in any order. Several codes may give one class and
// even one counter, as 0x0010, 0x0011 and 0x0123 do; what tells them apart then is the opcode that
// is handed to `make`.
constexpr Binary_Form kBinaryForms[] = {
    {0x0001, {293, Id::Color_Map}},
    {0x0002, {294, Id::Image}},
    {0x0003, {295, Id::Image}},
    {0x0004, {296, Id::Image}},
    {0x0005, {297, Id::Image}},
    {0x0006, {298, Id::Image}},
    {0x0007, {299, Id::Image}},
    {0x0008, {300, Id::Image}},
    {0x0009, {306, Id::PNG_Group4_Image}},
    {0x000C, {305, Id::PNG_Group4_Image}},
    {0x000D, {317, Id::PNG_Group4_Image}},
    {0x0010, {301, Id::Compressed_Data_Moniker}},
    {0x0011, {301, Id::Compressed_Data_Moniker}},
    {0x0123, {301, Id::Compressed_Data_Moniker}},
    {0x013E, {318, Id::Embedded_Font}},
    {0x0142, {322, Id::Block_Meaning}},
    {0x0143, {323, Id::Encryption}},
    {0x0145, {325, Id::Orientation}},
    {0x0147, {327, Id::Alignment}},
    {0x014A, {330, Id::Guid}},
    {0x014B, {331, Id::Password}},
    {0x014D, {333, Id::FileTime}},
    {0x0160, {352, Id::Directory}},
    {0x0162, {354, Id::UserData}},
    {0x0164, {356, Id::Pen_Pattern}},
    {0x0166, {358, Id::SignData}},
    {0x0168, {360, Id::Guid_List}},
};
// Has no row above: VG_BlockRef::is_opcode is asked before the table and decides which codes are
// its own, and they all count at 350.
constexpr Form kBinaryBlockRefForm = {350, Id::BlockRef};
constexpr Form kUnknownBinaryForm = {302, Id::Unknown};

// PenPat_Options must stay the largest id, since it sets the size of the table. A row with a
// larger id makes `at` throw during constant evaluation, which fails the build. An id without a
// row stays null, and a second row for an id would silently replace the first.
constexpr auto kClassById = [] {
  std::array<const VG_Class*, static_cast<size_t>(Id::PenPat_Options) + 1> by_id{};
  for (const VG_Class& row : kClasses) by_id.at(static_cast<size_t>(row.id)) = &row;
  return by_id;
}();

// Has a place for each of the 256 byte values; one that no row lists stays empty and ends as
// Unknown_Opcode. If two rows listed the same byte, the later would win.
constexpr auto kTypeByByte = [] {
  std::array<std::optional<Id>, 256> by_byte{};
  for (const auto& [bytes, type] : kSingleByteForms) {
    // The cast matters where char is signed: 0xAC would be -84 there, an index out of range,
    // instead of 172.
    for (char byte : bytes) by_byte[static_cast<uint8_t>(byte)] = std::optional(type);
  }
  return by_byte;
}();

Form extended_form(const VG_Opcode& opcode) {
  if (opcode.is_ascii()) {
    const auto* row = std::ranges::lower_bound(kAsciiForms, opcode.token(), {}, &Ascii_Form::token);
    // The search gives the first token that is not less than the one sought, which need not be
    // equal. `(Colour` lands on `(Comments` and so is unknown; a token that sorts after
    // `(Viewport` lands on the end, which must be ruled out before the row is read.
    const bool found = row != std::end(kAsciiForms) && row->token == opcode.token();
    return found ? row->form : kUnknownAsciiForm;
  }
  if (VG_BlockRef::is_opcode(opcode)) return kBinaryBlockRefForm;
  const auto* row = std::ranges::find(kBinaryForms, opcode.binary_code(), &Binary_Form::code);
  return row != std::end(kBinaryForms) ? row->form : kUnknownBinaryForm;
}

// The opcodes of the filled classes stand for the outline classes while the fill is off.
Id according_to_fill(Id type, VG_Drawing_State& state) {
  if (type != Id::Polygon && type != Id::Filled_Ellipse) return type;
  if (state.change<VG_Fill>().is_on()) return type;
  // No opcode in the tables names Outline_Ellipse, so the factory makes one only by this step, as
  // for `(Ellipse` with the fill off. The byte `P` with the fill off gives a Polyline, the class
  // that the byte `L` always gives.
  return type == Id::Polygon ? Id::Polyline : Id::Outline_Ellipse;
}

}  // namespace

// Throws for an id that it cannot serve: Internal_Error when the id has no row, std::out_of_range
// from `at` when it lies beyond the table. The row is a constant, so the reference stays valid as
// long as the program runs.
const VG_Class& class_of(VG_Type_Id id) {
  const VG_Class* row = kClassById.at(static_cast<size_t>(id));
  if (!row) throw VG_Result(VG_Result::Internal_Error);
  return *row;
}

// The table is sorted by token, not by class, so this goes through it row by row. The token comes
// with its opening parenthesis, and the caller writes the closing one. A class without a token,
// such as Polygon, which has only single bytes, makes it throw Internal_Error.
std::string_view ascii_opcode_of(VG_Type_Id id) {
  const auto* row = std::ranges::find(kAsciiForms, id, [](const auto& r) { return r.form.type; });
  if (row == std::end(kAsciiForms)) throw VG_Result(VG_Result::Internal_Error);
  return row->token;
}

// `object` is emptied first and set last, so it is null after a failure and never keeps the object
// of an earlier call. As an example, the token `(Circle` with the fill off counts at 258, has the
// type Filled_Ellipse, becomes Outline_Ellipse, and that row makes the object.
VG_Result object_from_opcode(VG_Stream_File& file, const VG_Opcode& opcode, VG_Drawing_State& state,
                             std::unique_ptr<VG_Object>& object) {
  object.reset();
  return vg_catch_result([&]() -> VG_Result {
    size_t statistics_index = opcode.byte();
    std::optional<Id> type;
    if (opcode.is_single_byte()) {
      type = kTypeByByte[opcode.byte()];
    } else if (opcode.is_extended()) {
      const Form form = extended_form(opcode);
      statistics_index = form.statistics_index;
      type = form.type;
    } else {
      return VG_Result::Internal_Error;
    }
    // Counted before the type is tested, so a single byte that no class uses is counted too, and
    // before the fill is asked, so the filled and outline uses of an opcode share a counter.
    // Without statistics nothing is counted.
    if (VG_Opcode_Statistics* statistics = file.statistics()) statistics->record(statistics_index);
    // Only a single byte can get here without a type, since `extended_form` gives one for every
    // opcode.
    if (!type) return VG_Result::Unknown_Opcode;

    const VG_Class& row = class_of(according_to_fill(*type, state));
    // The list classes at the end of `kClasses` have no `make`, but no form names them, so the
    // pointer is not null here. A form added for a class needs a row with a `make`.
    object = row.make(opcode);
    return VG_Result::Success;
  });
}
