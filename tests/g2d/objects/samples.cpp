/*
 * Supplies the samples that the tests of every class run on, and a copier that reads a stream and
 * writes its objects again. A sample pairs a writing function with the exact bytes expected from
 * it in the binary and the ASCII form. The group functions build these from shared points, colours
 * and byte strings, and samples() joins the groups once into a single list. rewritten() processes
 * each object in the input file before writing it to the output, and adjusts the output's state
 * where a later drawable would otherwise repeat an attribute.
 */
#include "samples.h"

#include "g2d/attributes/all.h"
#include "g2d/definitions/named_view.h"
#include "g2d/definitions/plot_info.h"
#include "g2d/definitions/trusted_font_list.h"
#include "g2d/drawables/all.h"
#include "g2d/state/drawing_state.h"

namespace g2d_test {
namespace {

const VG_RGBA32 kFirst(1, 2, 3, 4);
const VG_RGBA32 kSecond(5, 6, 7, 8);
// Every step between these points fits in 16 bits, the largest being 10, which selects the short
// opcodes. In kFar the step of 70000 does not fit, so the same drawables take their 32-bit form.
const Points kNear = {{1, 2}, {11, 2}, {11, -3}};
const Points kFar = {{1, 2}, {70001, 2}, {70001, 3}};
const VG_Corners kCorners = {{{10, 20}, {30, 20}, {30, 25}, {10, 25}}};

// The first point stands as it is and the others as differences, little-endian: from 11,2 to 11,-3
// is 0,-5, or 0000 FBFF. In kFarBytes 70110100 is 70000. The ASCII texts keep absolute
// coordinates.
const std::string kNearBytes = fromHex("0100 0200  0A00 0000  0000 FBFF");
const std::string kFarBytes = fromHex("01000000 02000000  70110100 00000000  00000000 01000000");
const std::string kNearText = " 3 1,2 11,2 11,-3";
const std::string kFarText = " 3 1,2 70001,2 70001,3";

// Joins and caps are only sent for lines with a width.
VG_Result wantWideLines(VG_Stream_File& file) {
  // The weight is set as a wish, not written, so no weight appears in the expected bytes of the
  // line style.
  file.desired_drawing_state().get<VG_Line_Weight>() = VG_Line_Weight(1);
  return VG_Result::Success;
}

std::vector<Sample> colorSamples() {
  // Five entries are one more than a line of ASCII holds, so the expected text breaks after the
  // fourth.
  const VG_Color_Map five({kFirst, kSecond, kFirst, kFirst, kSecond});
  // This colour refers to a map entry, so it goes out as the index 200, C8 in hexadecimal, and not
  // as four components.
  const VG_Color indexed(200, VG_Color_Map(600));
  // In a block the size after 7B covers everything behind it up to and including 7D. For the
  // colour map that is 2 bytes of number, 1 of count, 20 of colours and the brace: 24, or 18 in
  // hexadecimal. In the pen patterns the character 30 or 31, '0' or '1', tells whether a map
  // follows.
  return {
      {"colour", inTurn(VG_Color(kFirst)), fromHex("03 01020304"), kLine + "(Color 1,2,3,4)"},
      {"colour index", inTurn(indexed), fromHex("63 C8"), kLine + "C 200"},
      {"colour map", inTurn(five),
       fromHex("7B 18000000 0100 05 01020304 05060708 01020304 01020304 05060708 7D"),
       "\r\n(ColorMap 5\r\n\t1,2,3,4 5,6,7,8 1,2,3,4 1,2,3,4\r\n\t5,6,7,8)"},
      oneForm("empty colour map", inTurn(VG_Color_Map()), "(ColorMap 0)"),
      oneForm("background", inTurn(VG_Background(VG_Color(kFirst))), "(Background 1,2,3,4)", 55),
      oneForm("background index", inTurn(VG_Background(indexed)), "(Background 200)", 55),
      {"pen pattern", inTurn(VG_Pen_Pattern(3, 50)),
       fromHex("7B 0C000000 6401 03000000 32000000 30 7D"), kLine + "(PenPattern 3 50 0 )"},
      {"pen pattern with a map", inTurn(VG_Pen_Pattern(7, 0, VG_Color_Map({kFirst}))),
       fromHex("7B 0D000000 6401 07000000 31 01 01020304 7D"),
       "\r\n(PenPattern 7 1 \r\n(ColorMap 1\r\n\t1,2,3,4) )"},
  };
}

std::vector<Sample> simpleSamples() {
  // The marker symbol is text even in the binary form, where it lacks the line break, and the
  // projection has the same text without a break in both forms.
  return {
      oneForm("code page", inTurn(VG_Code_Page(932)), "(CodePage 932)"),
      oneForm("fill", inTurn(VG_Fill(true)), "F"),
      oneForm("no fill", inTurn(VG_Fill(false)), "f"),
      oneForm("visible", inTurn(VG_Visibility(true)), "V"),
      oneForm("hidden", inTurn(VG_Visibility(false)), "v"),
      oneForm("inked area", inTurn(VG_Inked_Area(kCorners)), "(InkedArea 10,20 30,20 30,25 10,25)",
              55),
      {"marker size", inTurn(VG_Marker_Size(5)), fromHex("73 05000000"), kLine + "S 5"},
      {"marker symbol", inTurn(VG_Marker_Symbol(9)), "G 9", kDeeper + "G 9"},
      oneForm("merge control", inTurn(VG_Merge_Control(VG_Merge_Mode::Merge)),
              "(LinesOverwrite 'merge')"),
      oneForm("pen pattern options", inTurn(VG_PenPat_Options({false, true, false, true})),
              "(PenPat_Options 0 1 0 1 )"),
      oneForm("plot optimised", inTurn(VG_Plot_Optimized(true)), "(PlotOptimized 1)"),
      {"projection", inTurn(VG_Projection(VG_Projection_Mode::Chop)), "(Projection chop)",
       "(Projection chop)"},
  };
}

std::vector<Sample> patternSamples() {
  VG_Line_Style style;
  style.set<VG_Line_Style::VG_Adapt_Patterns>(true);
  style.set<VG_Line_Style::VG_Pattern_Scale>(0.5);
  style.set<VG_Line_Style::VG_Line_Join>(VG_Join::Bevel);
  style.set<VG_Line_Style::VG_Dash_Start_Cap>(VG_Cap::Square);
  style.set<VG_Line_Style::VG_Dash_End_Cap>(VG_Cap::Round);
  style.set<VG_Line_Style::VG_Line_Start_Cap>(VG_Cap::Diamond);
  style.set<VG_Line_Style::VG_Line_End_Cap>(VG_Cap::Square);
  style.set<VG_Line_Style::VG_Miter_Angle>(45);
  style.set<VG_Line_Style::VG_Miter_Length>(65535);
  // wantWideLines has to run before the style is written, or the joins and caps would be missing
  // from the output.
  Sample styled = oneForm("line style", inTurn(wantWideLines, style), "(LineStyle");
  // The options stand in the order in which the class writes them, whatever the order of the
  // input, and the last one also closes the line style.
  for (const std::string option :
       {"(AdaptPatterns true)", "(LinePatternScale 0.5)", "(LineJoin bevel)",
        "(DashStartCap square)", "(DashEndCap round)", "(LineStartCap diamond)",
        "(LineEndCap square)", "(MiterAngle 45)", "(MiterLength 65535))"}) {
    // Binary output puts a space between the options; ASCII output puts the line break after that
    // space.
    styled.binary += " " + option;
    styled.ascii += " " + kLine + option;
  }
  const VG_Fill_Pattern slanted(VG_Fill_Pattern_Id::Slant_Left);
  // "Slant Left" is quoted because of the space in its name. The dash list breaks after six
  // values, and the binary form keeps the tabs of those breaks without the line ends.
  return {
      styled,
      {"line weight", inTurn(VG_Line_Weight(1000)), fromHex("17 E8030000"),
       kLine + "(LineWeight 1000)"},
      {"line pattern", inTurn(VG_Line_Pattern(17)), fromHex("CC 11"),
       kLine + "(LinePattern Sparse_Dot)"},
      oneForm("line pattern 0", inTurn(VG_Line_Pattern(0)), "(LinePattern '')"),
      oneForm("fill pattern", inTurn(VG_Fill_Pattern(VG_Fill_Pattern_Id::Diamonds)),
              "(FillPattern Diamonds)"),
      {"scaled fill pattern", inTurn(with<VG_Fill_Pattern::VG_Pattern_Scale>(slanted, 2.5)),
       "(FillPattern 'Slant Left' (FillPatternScale 2.5))",
       "\r\n(FillPattern 'Slant Left' \r\n(FillPatternScale 2.5))"},
      {"dash pattern", inTurn(VG_Dash_Pattern(4, {1, 2, 3, 4, 5, 6, 7, -8})),
       "(DashPattern 4 \t1,2,3,4,5,6,\t7,-8)", "\r\n(DashPattern 4 \r\n\t1,2,3,4,5,6,\r\n\t7,-8)"},
      oneForm("null dash pattern", inTurn(VG_Dash_Pattern()), "(DashPattern -1)"),
  };
}

std::vector<Sample> fontSamples() {
  VG_Font renamed;
  // A new font has its options marked as present. Clearing the mask first leaves just the two set
  // below, so the mask bytes are 0300 and the other fields are not written.
  renamed.set_option_mask(0);
  renamed.set<VG_Font_Option_Font_Name>(kWide);
  renamed.set<VG_Font_Option_Charset>(3);
  // Two of the names test the output form: the parentheses in "Sans (narrow)" must be protected by
  // quotes, and "Mono", though read as 16-bit text, must be written like an ordinary 8-bit name.
  VG_Trusted_Font_List trusted;
  EXPECT_OK(trusted.add({"Serif"}));
  EXPECT_OK(trusted.add({"Sans (narrow)"}));
  // Read from a hexadecimal form, it is held in 16 bits.
  EXPECT_OK(trusted.add(
      {objectsIn<VG_Title>(kHeader + "(Title \"004D006F006E006F\")" + kEnd).at(0).text()}));
  // The bytes after the name follow the arguments: 81 is charset 129, 01 the pitch and 20 the
  // family 32. The 05 combines bold and underlined. After the height 500 come the rotation, width,
  // spacing and oblique, and last the flags, -6. Charset 3 in the second sample has no word and is
  // written as a number.
  return {
      {"font", inTurn(VG_Font("Serif", true, false, true, 129, 1, 32, 500, 2, 3, 4, 5, -6)),
       fromHex("06 FFFF") + "'Serif'" +
           fromHex("81 01 20 05 F4010000 0200 0300 0400 0500 FAFFFFFF"),
       "\r\n(Font (Name Serif) (Charset HANGEUL) (Pitch fixed) (Family swiss) (Style bold "
       "underlined) (Height 500) (Rotation 2) (Widthscale 3) (Spacing 4) (Oblique 5) (Flags -6))"},
      {"part of a font", inTurn(renamed), fromHex("06 0300") + kWideBytes + "\x03",
       "\r\n(Font (Name " + kWideText + ") (Charset 3))"},
      withWideName("font extension", inTurn(VG_Font_Extension("a", kWide)), "(FontExtension 'a' ",
                   ")"),
      oneForm("trusted fonts", inTurn(trusted),
              "(TrustedFontList 'Serif'  'Sans (narrow)'  'Mono' )"),
      oneForm("no trusted fonts", inTurn(VG_Trusted_Font_List()), "(TrustedFontList )"),
  };
}

std::vector<Sample> textSamples() {
  const VG_Text plain({10, 20}, "Hi");
  VG_Text scored({10, 20}, kWide);
  // Binary lists store count and values plus 1, so {0, 1} becomes 03 01 02.
  scored.set<VG_Text_Option_Overscore>({0, 1});
  // 65535 is stored as 65536, which takes the long form of a count: a zero byte, then 65536 - 256
  // = 65280, or 00FF in little-endian order.
  scored.set<VG_Text_Option_Underscore>({65535});
  // In binary each corner is the difference from the one before, beginning with the text position
  // 10,20. The first is therefore 0,0 and the last step, from 30,25 to 10,25, is -20,0.
  scored.set<VG_Text_Option_Bounds>(kCorners);
  scored.set<VG_Text_Option_Reserved>({7});
  const std::string position = fromHex("0A000000 14000000");
  // The third text has positions as its sole option. Unlike the second, it is written as
  // parenthesised text even in binary.
  return {
      {"text", inTurn(plain), "x" + position + "'Hi'", kDeeper + "(Text 10,20 Hi)"},
      {"text with options", inTurn(scored),
       "\x18" + position + kWideBytes +
           fromHex("03 01 02  02 0000FF  00000000 00000000 14000000 00000000 00000000 05000000 "
                   "ECFFFFFF 00000000  02 08"),
       kDeeper + "(Text 10,20 " + kWideText +
           " (Overscore (2 0,1)) (Underscore (1 65535)) (Bounds 10,20 30,20 30,25 10,25)"
           " (CharPos (1 7)))"},
      {"text with only positions", inTurn(with<VG_Text_Option_Reserved>(plain, {3, 4})),
       "(Text 10,20 Hi (CharPos (2 3,4)))", kDeeper + "(Text 10,20 Hi (CharPos (2 3,4)))"},
  };
}

std::vector<Sample> structureSamples() {
  VG_URL links;
  EXPECT_OK(links.add_item(0, "a b", "c"));
  EXPECT_OK(links.add_item(1, "d", kWide));
  // The two x values are given in the wrong order on purpose of the case: the box must come out
  // sorted, as 5,20 10,40.
  const VG_Logical_Box box = {{10, 20}, {5, 40}};
  // A layer already written is referred to by number: AC, a zero byte and 300 - 256 = 44, or 2C00.
  // A changed name is written in full again. Layer 0 has no such opcode form, as zero is the mark
  // for long numbers. The view by name follows its named view in one stream, because a view whose
  // name is unknown is refused on reading.
  return {
      {"layer", inTurn(VG_Layer(300, kWide), VG_Layer(300), VG_Layer(300, "renamed")),
       "(Layer 300 " + kWideBytes + ")" + fromHex("AC 002C00") + "(Layer 300 renamed)",
       "\r\n(Layer 300 " + kWideText + ")\r\n(Layer 300 )\r\n(Layer 300 renamed)"},
      {"layer 0", inTurn(VG_Layer(0, "A"), VG_Layer(0, "A")), "(Layer 0 A)(Layer 0 )",
       "\r\n(Layer 0 A)\r\n(Layer 0 )"},
      {"node", inTurn(VG_Object_Node(5, kWide), VG_Object_Node(5, kWide)),
       "(Node 5 " + kWideBytes + ")" + fromHex("4E 05000000"),
       "\r\n(Node 5 " + kWideText + ")\r\n(Node 5)"},
      withWideName("URL", inTurn(links), "(URL (0 'a b' c) (1 d ", "))"),
      oneForm("no URL", inTurn(VG_URL()), "(URL)"),
      oneForm("view", inTurn(VG_View(box)), "(View 5,20 10,40)"),
      {"named view", inTurn(VG_Named_View(box, kWide), VG_View(kWide)),
       "(NamedView 5,20 10,40 " + kWideBytes + ")(View " + kWideBytes + ")",
       "\r\n(NamedView 5,20 10,40 " + kWideText + ")\r\n(View " + kWideText + ")"},
  };
}

std::vector<Sample> placementSamples() {
  // The sixteen values are four rows one after another, so the shift 100,-50 stands in the last
  // row.
  const VG_Units units("mm", {{2, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 1, 0, 100, -50, 0, 1}});
  // The row start is the sole difference between the binary and the ASCII text. The viewport
  // passes a deeper one for the units written inside it.
  const auto unitsText = [](const std::string& rowStart) {
    return "(Units mm " + rowStart + "((2 0 0 0)" + rowStart + "(0 0.5 0 0)" + rowStart +
           "(0 0 1 0)" + rowStart + "(100 -50 0 1)))";
  };
  VG_Viewport viewport("V", VG_Contour_Set({3}, kNear));
  viewport.set_units(units);
  const VG_Paper paper = {true, VG_Paper_Units::Millimeters,  210, 297, 1, 2, 3,
                          4,    {{1, 2, 3, 4, 5, 6, 7, 8, 9}}};
  // An origin has the same opcode bytes in both forms, even among ASCII text.
  const std::string origin = fromHex("4F 01000000 FEFFFFFF");
  return {
      {"origin", inTurn(VG_Origin({1, -2})), origin, origin},
      {"units", inTurn(units), unitsText(""), kLine + unitsText("\r\n\t\t")},
      oneForm("viewport", inTurn(viewport),
              "(Viewport V \r\n   (Contour 1 3 1,2 11,2 11,-3) \r\n     " +
                  unitsText("\r\n     \t\t") + ")"),
      oneForm("end of the viewport", inTurn(VG_Viewport()), "(Viewport)"),
      {"plot information", inTurn(VG_Plot_Info(paper)),
       "(PlotInfo show 0 mm 210 297 1 2 3 4 ((1 2 3)(4 5 6)(7 8 9)))",
       "\r\n(PlotInfo show 0 mm 210 297 1 2 3 4 \r\n\t\t((1 2 3)\r\n\t\t(4 5 6)\r\n\t\t(7 8 9)))"},
  };
}

template <class Drawable>
std::vector<Sample> pointSetSamples(const std::string& name, const std::string& opcodes,
                                    const std::string& fill = "") {
  // The letters of `opcodes` are, in order, the ASCII, the 32-bit and the 16-bit opcode. Each sum
  // begins with a string, even an empty one, so that the characters are appended and not added up
  // as numbers.
  const std::string start = (fill.empty() ? "" : kLine + fill) + kDeeper + opcodes[0];
  return {
      {name + " 32", inTurn(Drawable(kFar)), fill + opcodes[1] + '\3' + kFarBytes,
       start + kFarText},
      {name + " 16", inTurn(Drawable(kNear)), fill + opcodes[2] + '\3' + kNearBytes,
       start + kNearText},
  };
}

std::vector<Sample> lineSamples() {
  // The coordinates exceed 16 bits but the steps between them do not. With five points an origin
  // followed by the 16-bit form is shorter than 32-bit points.
  const Points distant = {{100000, 0}, {100010, 0}, {100010, 10}, {100000, 10}, {100000, 5}};
  // In "segment 32" the step from INT32_MAX to INT32_MIN wraps round to 1, stored as 01000000, and
  // the reader must wrap back in the same way. The y of 32768 forces the 32-bit form. A contour of
  // 0 points has no binary count, because a zero byte introduces long counts, so the ASCII text is
  // used.
  return {
      {"segment 16", inTurn(VG_Polyline(Points{{-32768, 32767}, {-32767, 0}})),
       fromHex("0C 0080 FF7F 0100 0180"), kDeeper + "L -32768,32767 -32767,0"},
      {"segment 32", inTurn(VG_Polyline(Points{{INT32_MAX, 0}, {INT32_MIN, 32768}})),
       fromHex("6C FFFFFF7F 00000000 01000000 00800000"),
       kDeeper + "L 2147483647,0 -2147483648,32768"},
      {"polyline after an origin", inTurn(VG_Polyline(distant)),
       fromHex("4F A0860100 00000000  10 05 0000 0000 0A00 0000 0000 0A00 F6FF 0000 0000 FBFF"),
       kDeeper + "P 5 100000,0 100010,0 100010,10 100000,10" + kDeeper + "    100000,5"},
      {"contours 16", inTurn(VG_Contour_Set({2, 1}, kNear)), fromHex("0B 02 02 01") + kNearBytes,
       kDeeper + "(Contour 2 2 1 1,2 11,2 11,-3)"},
      {"contours 32", inTurn(VG_Contour_Set({3}, kFar)), fromHex("6B 01 03") + kFarBytes,
       kDeeper + "(Contour 1" + kFarText + ")"},
      {"an empty contour", inTurn(VG_Contour_Set({0, 1}, Points{{1, 2}})), "(Contour 2 0 1 1,2)",
       kDeeper + "(Contour 2 0 1 1,2)"},
      {"no contours", inTurn(VG_Contour_Set()), "(Contour 0)", kDeeper + "(Contour 0)"},
  };
}

std::vector<Sample> gouraudSamples() {
  // Each point is followed at once by its own colour, so there must be as many colours as points.
  // The two equal ones show that a repeated colour is still written.
  const VG_Vector<VG_RGBA32> colors = {kFirst, kSecond, kFirst};
  const std::string near =
      fromHex("03  0100 0200 01020304  0A00 0000 05060708  0000 FBFF 01020304");
  const std::string far = fromHex(
      "03  01000000 02000000 01020304  70110100 00000000 05060708  00000000 01000000 01020304");
  const std::string nearText = " 3" + kDeeper + "    1,2 1,2,3,4 11,2 5,6,7,8 11,-3 1,2,3,4)";
  const std::string farText = " 3" + kDeeper + "    1,2 1,2,3,4 70001,2 5,6,7,8 70001,3 1,2,3,4)";
  const std::string line = kDeeper + "(GourLine";
  // Strips are filled shapes, so the fill is switched on before them; the lines need no such
  // prefix.
  const std::string strip = "\r\nF" + kDeeper + "(Gouraud";
  return {
      {"Gouraud line 16", inTurn(VG_Gouraud_Polyline(kNear, colors)), "\x11" + near,
       line + nearText},
      {"Gouraud line 32", inTurn(VG_Gouraud_Polyline(kFar, colors)), "q" + far, line + farText},
      {"Gouraud strip 16", inTurn(VG_Gouraud_Polytriangle(kNear, colors)), "F\x07" + near,
       strip + nearText},
      {"Gouraud strip 32", inTurn(VG_Gouraud_Polytriangle(kFar, colors)), "Fg" + far,
       strip + farText},
  };
}

// Up to version 0.30 the end angle gains 1 with every reading.
std::vector<Sample> ellipseSamples() {
  // Radii of 10 would fit in 16 bits, but the forms with angles use 32-bit positions and radii.
  const std::string start = fromHex("05000000 06000000 0A000000");
  // A circle has no use for a tilt, so 256 is added to both angles: 1 and 2 become 257 and 258, or
  // 0101 and 0201. Binary angles keep 16 bits, so 65538 is written as 2, while the ASCII text has
  // the full number.
  return {
      {"circle", inTurn(VG_Outline_Ellipse({{5, 6}, 10, 10})),
       "\x92" + start + fromHex("0000 0000"), kDeeper + "R 5,6 10", 31},
      {"tilted arc", inTurn(VG_Outline_Ellipse({{5, 6}, 10, 10, 1, 2, 256})),
       "\x92" + start + fromHex("0101 0201"), kDeeper + "(Circle 5,6 10 257,258)", 31},
      {"filled ellipse", inTurn(VG_Filled_Ellipse({{5, 6}, 10, 4, 9, 65538, 3})),
       "Fe" + start + fromHex("04000000 0900 0200 0300"),
       "\r\nF" + kDeeper + "(Ellipse 5,6 10,4 9,65538 3)", 31},
  };
}

}  // namespace

const std::vector<Sample>& samples() {
  // The list is built at the first call and kept, so the returned reference and the samples in it
  // stay valid for the rest of the run.
  static const std::vector<Sample> all = [] {
    std::vector<Sample> joined;
    for (const std::vector<Sample>& group :
         {colorSamples(), simpleSamples(), patternSamples(), fontSamples(), textSamples(),
          structureSamples(), placementSamples(),
          pointSetSamples<VG_Polyline>("polyline", "Pp\x10"),
          pointSetSamples<VG_Polygon>("polygon", "Pp\x10", "F"),
          pointSetSamples<VG_Polymarker>("polymarker", "Mm\x8D"),
          pointSetSamples<VG_Polytriangle>("polytriangle", "Tt\x14"), lineSamples(),
          gouraudSamples(), ellipseSamples(), metadataSamples(), framingSamples(),
          blockFieldSamples(), imageSamples()}) {
      joined.insert(joined.end(), group.begin(), group.end());
    }
    return joined;
  }();
  return all;
}

std::string rewritten(const std::string& stream, Settings settings, size_t trickle) {
  MemoryFile in(stream);
  in.trickle = trickle;
  // The function uses up the input as it runs, so it can serve for a single pass.
  const auto copy = [&](VG_Stream_File& out) -> VG_Result {
    VG_TRY(in.open(VG_Stream_File::Read));
    // The weight is needed here for the same reason as in the line style sample: without it, the
    // joins and caps that were read would not be written.
    VG_TRY(wantWideLines(out));
    // With merging on, neighbouring drawables could become one, and the output would no longer
    // correspond to the input object by object.
    out.set_merge_switch(false);
    for (;;) {
      VG_TRY(in.readObject());
      VG_Object& object = *in.file.current_object();
      const VG_Result processed = object.process(in.file);
      // The end of the stream shows in the result of processing. Returning here keeps the end
      // object itself from being copied.
      if (processed == VG_Result::End_Of_Stream) return VG_Result::Success;
      VG_TRY(processed);
      // After a whole object every parenthesis must be closed again; a remainder would mean that
      // reading stopped too early or too late.
      EXPECT_EQ(in.file.paren_depth(), 0);
      const VG_Type_Id type = object.type_id();
      // These three belong to the framing of the input stream and not to its body. Leaving them
      // out lets a compressed stream be compared with a plain one.
      if (type == VG_Type_Id::KWX_Header || type == VG_Type_Id::Directory ||
          type == VG_Type_Id::Compressed_Data_Moniker) {
        continue;
      }
      VG_TRY(object.write(out));
      // The drawables that follow would otherwise ask for these two again.
      if (type == VG_Type_Id::Fill || type == VG_Type_Id::Font) VG_TRY(object.apply(out));
      // apply() brings the current state of the output up to date. Copying the font into the
      // desired state as well makes the two agree, so a following text finds no difference to
      // write.
      if (type == VG_Type_Id::Font)
        out.desired_drawing_state().get<VG_Font>() = out.current_drawing_state().get<VG_Font>();
    }
  };
  return bodyOf(copy, settings);
}

}  // namespace g2d_test
