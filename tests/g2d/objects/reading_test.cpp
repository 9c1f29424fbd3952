// Input that the toolkit does not write itself: legacy forms, lenient spellings and damage.

#include "g2d/attributes/all.h"
#include "g2d/definitions/named_view.h"
#include "g2d/definitions/plot_info.h"
#include "g2d/drawables/all.h"
#include "g2d/state/drawing_state.h"
#include "samples.h"

namespace g2d_test {
namespace {

// The version is appended without padding, so versions other than 600 need two digits: 36 gives
// "V00.36".
std::string streamOf(const std::string& body, int32_t version = 600) {
  return (version == 600 ? kHeader : "(KWX V00." + std::to_string(version) + ")") + body + kEnd;
}

// A stream that has been read to its end.
struct Read : MemoryFile {
  // The transform has to be set before the objects are processed, because they are transformed on
  // the way in. A constructor cannot use the ASSERT macros, which return from the function, hence
  // EXPECT.
  explicit Read(const std::string& body, int32_t version = 600,
                std::optional<VG_Transform> transform = {})
      : MemoryFile(streamOf(body, version)) {
    file.set_transform_switch(transform.has_value());
    file.transform() = transform.value_or(VG_Transform());
    EXPECT_OK(open(VG_Stream_File::Read));
    EXPECT_EQ(processAll(), VG_Result::End_Of_Stream);
  }

  // The reference points into the drawing state of this object. Where a test calls it on a
  // temporary Read, the value must be taken within the same expression.
  template <class Member>
  Member& current() {
    return file.current_drawing_state().get<Member>();
  }
};

// The objects of a stream in their newest ASCII forms, each line break made one space.
std::string described(const std::string& stream, size_t trickle) {
  // A trickle is passed on to rewritten(), so the same text is expected however the bytes come in.
  std::string text = rewritten(stream, {.binary = false}, trickle);
  // A break goes together with the indentation after it, and a break at the very start vanishes. A
  // space written before the break stays, which is why some expected texts contain two spaces in a
  // row.
  for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;) {
    text.replace(at, text.find_first_not_of("\r\n\t ", at) - at, at == 0 ? "" : " ");
  }
  return text;
}

// Several rows depend on numbers. Old colours store blue first, so 01020304 becomes 3,2,1,4. A
// dash of 65537 keeps its low 16 bits, 1. Opcode 0E is one above the last node, 8, and 6E adds a
// signed step, 8 - 2 = 6. The second short circle is relative to the first: 5,-6 plus 1,1 is 6,-5.
// In a URL a bare number looks up an earlier item: 1 finds "c d", while the unknown 9 is dropped.
TEST(Reading, TakesEveryOtherSpellingAndLegacyForm) {
  const struct {
    // The version selects the rules as well as the header: index 1 is 255,0,0 in the default
    // colours of 37 but 128,0,0 in those of 600.
    int32_t version;
    // The fromHex rows contain zero bytes, at which a plain C string would end.
    std::string input;
    std::string meaning;
  } cases[] = {
      {600, "(Color 1)", "(Color 128,0,0,255)"},
      {37, "(Color 1)", "(Color 255,0,0,255)"},
      {32, fromHex("03 01020304"), "(Color 3,2,1,4)"},
      {600, "(FillPattern solid)(FillPattern '')", "(FillPattern Solid) (FillPattern '')"},
      {600, "(LinePattern '- -')(LinePattern '- - ')(LinePattern dashed)",
       "(LinePattern Dashed) (LinePattern Short_Dash) (LinePattern Solid)"},
      {600, "(LineStyle (LineJoin round)(Foo 1 (2)) bare (MiterAngle 45 more)(AdaptPatterns 1))",
       "(LineStyle  (AdaptPatterns true)  (LineJoin round)  (MiterAngle 45))"},
      {600, "(LinesOverwrite Merge)(PlotOptimized 7)",
       "(LinesOverwrite 'opaque') (PlotOptimized 1)"},
      {600, "(DashPattern 1 65537,2 3)", "(DashPattern 1  1,2)"},
      {600, "(Font (Style italic odd (x) bold) bare (Foo 1)(Charset ansi)(Pitch 1))",
       "(Font (Charset ANSI) (Pitch fixed) (Style bold italic))"},
      {30, fromHex("06 02 4142 07 A1000000 BD000000"),
       "(Font (Name AB) (Charset GREEK) (Pitch fixed) (Family modern) (Style bold italic))"},
      {600, "(Text 1,2 a (Foo) bare)", "(Text 1,2 a)"},
      {55, fromHex("18 01000000 02000000 276127 01 01") + std::string(32, '\0') + "F",
       "(Text 1,2 a (Bounds 1,2 1,2 1,2 1,2)) F"},
      {600, fromHex("4E 07000000 0E 6E FEFF"), "(Node 7) (Node 8) (Node 6)"},
      {600, "(URL (0 a b) (1 c d))(URL 1 9)(URL (1 e f) 1)(URL 'lone' 1)",
       "(URL (0 a b) (1 c d)) (URL (-1 c d)) (URL (1 e f) (-1 e f)) (URL)"},
      {36, "(URL 'a b')", "(URL (0 'a b' ''))"},
      {600, "(GourLine 1 1,2 1)", "(GourLine 1 1,2 128,0,0,255)"},
      {600, fromHex("12 0500 FAFF FFFF  72 01000000 01000000 0A000000"), "R 5,-6 65535 R 6,-5 10"},
      {600, "E 1,2 3,4(Ellipse 1,2 3,4 0,0 16384)",
       "(Ellipse 1,2 3,4 0,65536 0) (Ellipse 1,2 3,4 0,65536 16384)"},
      {30, "(Circle 0,0 10 0,100)(Ellipse 1,2 3,4 5,5 0)", "(Circle 0,0 10 0,101) E 1,2 3,4"},
      {41, "(Viewport v 2 1,2 3,4 (Foo 1))", "(Viewport v  (Contour 1 2 1,2 3,4) )"},
  };
  for (const auto& [version, input, meaning] : cases) {
    EXPECT_EQ(described(streamOf(input, version), 0), meaning);
    EXPECT_EQ(described(streamOf(input, version), 1), meaning);
  }
}

TEST(Reading, RefusesDamagedObjects) {
  // The loop brings the list to 32760 values. That is an even number, so this row differs from the
  // one with three values by its length and not by an unpaired value.
  std::string endlessDashes = "(DashPattern 1 0";
  for (int i = 1; i < 32760; ++i) endlessDashes += ",0";
  // The rows built on this prefix differ from an accepted matrix by one space each, after the
  // opening parenthesis or before a closing one. A space between two rows of the matrix is
  // allowed, as the plot information test shows.
  const std::string paper = "(PlotInfo hide 0 in 1 1 1 1 1 1 ";
  // Each row must be refused as corrupt, not as cut short: the data has its end mark, so a reader
  // that believed a bad count would report something else. Two contours of 2147483647 points add
  // up to 4294967294, which is -2 in 32 bits, so the sum needs its own check.
  const std::vector<std::string> corrupt = {"C -1 ",
                                            "(Color 256)",
                                            "(ColorMap 65536)",
                                            fromHex("7B 08000000 0100 01 01020304 29"),
                                            "(DashPattern 1 1,2,3)",
                                            endlessDashes + ")",
                                            "(LineStyle (MiterAngle 70000))",
                                            "(LineStyle (LineJoin Round))",
                                            "(LineStyle (AdaptPatterns yes))",
                                            "(Projection flat)",
                                            "(Font (Charset 256))",
                                            "(Font (Rotation -1))",
                                            "(Font (Style {123456))",
                                            "(Text 0,0 a (Overscore 1 2))",
                                            "(Text 0,0 a (Overscore (2 1 2)))",
                                            fromHex("18 00000000 00000000 276127 0001FF"),
                                            "(URL (0 a b c))",
                                            "(View 'x')",
                                            "(View '')",
                                            "(NamedView 0,0 1,1 a)(View 'b')",
                                            "P 0 ",
                                            "P 268435456 0,0",
                                            "(GourLine -1)",
                                            "(Contour -1)",
                                            "(Contour 2 1 -1)",
                                            "(Contour 2 2147483647 2147483647 0,0)",
                                            "k" + fromHex("00FFFF") +
                                                [] {
                                                  std::string counts;
                                                  // 65791 contours of 65791 points each make
                                                  // 4328455681 points. A 32-bit sum would wrap to
                                                  // 33488385 and look plausible.
                                                  for (int i = 0; i < 65791; ++i)
                                                    counts += fromHex("00FFFF");
                                                  return counts;
                                                }(),
                                            "(Circle 0,0 1 -1,5)",
                                            "(Ellipse 0,0 1,2 0,5 -1)",
                                            "(Viewport v (Color 1))",
                                            "(Viewport v Z)",
                                            "(Units a (1 0 0 0))",
                                            paper + "( (1 0 0)(0 1 0)(0 0 1)))",
                                            paper + "((1 0 0 )(0 1 0)(0 0 1)))"};
  for (const std::string& input : corrupt) {
    // The message is cut to 60 characters because two of the inputs are very long.
    EXPECT_EQ(resultOfReading(streamOf(input)), VG_Result::Corrupt_Data) << input.substr(0, 60);
  }
  // Values that a pen pattern does not accept, and an unknown option in a fill pattern, are
  // reported with a different result. In a line style or a font, an unknown option is skipped.
  for (const char* input :
       {"(PenPattern 113 0)", "(PenPattern 6 2)", "(FillPattern Solid (Foo))"}) {
    EXPECT_EQ(resultOfReading(streamOf(input)), VG_Result::Internal_Error) << input;
  }
  // At 8 bytes a point this count stays below 2147483648 bytes, whereas the refused 268435456
  // reaches it. The count is accepted, and reading then fails because the points are missing.
  EXPECT_EQ(resultOfReading(kHeader + "P 200000000 0,0"), VG_Result::End_Of_File);
}

// The size counts from the two bytes of the block's number, as the colour map sample shows: 24 is
// 2 + 1 + 20 + 1. A size of 1 or -1 therefore ends before the place already reached, and following
// it would move the reader back.
TEST(Reading, NeverSkipsBackwardsOverAColorMap) {
  for (const char* size : {"01000000", "FFFFFFFF"}) {
    MemoryFile in(streamOf("{" + fromHex(size) + fromHex("0100")));
    ASSERT_OK(in.open(VG_Stream_File::Read));
    ASSERT_OK(in.readObject());
    // The first shell succeeds because it covers no more than the start of the map. The bad size
    // comes to light when the next call has to skip the rest.
    ASSERT_OK(in.file.next_object_shell());
    EXPECT_EQ(in.file.next_object_shell(), VG_Result::Corrupt_Data);
  }
}

// The default map changes between 37 and 38. An index that has no entry gives 0, transparent
// black.
TEST(Reading, LooksColorsUpInTheMapInForce) {
  EXPECT_EQ(Read("c\x01", 37).current<VG_Color>().rgba().argb(), 0xFFFF0000);
  EXPECT_EQ(Read("c\x01", 38).current<VG_Color>().rgba().argb(), 0xFF800000);
  EXPECT_EQ(Read("C 300").current<VG_Color>().rgba().argb(), 0u);

  // Up to version 24 a colour map also sets the background from its first entry, so 1,2,3,4
  // becomes 0x04010203 with alpha on top. From 25 on, or with an empty map, the background stays
  // opaque black.
  const auto background = [](const char* map, int32_t version) {
    return Read(map, version).current<VG_Background>().value().rgba().argb();
  };
  EXPECT_EQ(background("(ColorMap 1 1,2,3,4)", 24), 0x04010203u);
  EXPECT_EQ(background("(ColorMap 1 1,2,3,4)", 25), 0xFF000000);
  EXPECT_EQ(background("(ColorMap 0)", 24), 0xFF000000);
}

// A later object replaces what it mentions and leaves the rest: the height outlives the font that
// gives a name, the scale outlives the second fill pattern, and the pen's map and the viewport's
// units are carried over too. There are two exceptions: a line pattern resets the dash pattern,
// and reading a chop projection leaves the mode at Normal.
TEST(Reading, MergesPartialAttributesIntoTheState) {
  Read in(
      "(Font (Height 7))(Font (Name a))(LineStyle (LineJoin round))(LineStyle (MiterAngle 45))"
      "(FillPattern Diamonds (FillPatternScale 2.5))(FillPattern 'Slant Left')"
      "(PenPattern 6 1 (ColorMap 1 1,2,3,4))(PenPattern 7 0)(DashPattern 1 1,2)(LinePattern Dashed)"
      "(Viewport a (Contour 0)(Units m ((1 0 0 0)(0 1 0 0)(0 0 1 0)(0 0 0 1))))"
      "(Viewport b (Contour 0))(Projection chop)");
  EXPECT_EQ(in.current<VG_Font>().get<VG_Font_Option_Height>(), 7);
  // Exactly the two options given by the two line styles are marked, so a merge neither loses one
  // nor marks others.
  EXPECT_EQ(in.current<VG_Line_Style>().option_mask(), 0x050);
  EXPECT_EQ(in.current<VG_Line_Style>().get<VG_Line_Style::VG_Line_Join>(), VG_Join::Round);
  EXPECT_EQ(in.current<VG_Fill_Pattern>().id(), VG_Fill_Pattern_Id::Slant_Left);
  EXPECT_EQ(in.current<VG_Fill_Pattern>().get<VG_Fill_Pattern::VG_Pattern_Scale>(), 2.5);
  EXPECT_TRUE(in.current<VG_Pen_Pattern>().color_map());
  EXPECT_TRUE(in.current<VG_Dash_Pattern>() == VG_Dash_Pattern());
  EXPECT_EQ(in.current<VG_Viewport>().units().name().ascii_view(), "m");
  EXPECT_EQ(in.current<VG_Projection>().value(), VG_Projection_Mode::Normal);
  // The colour map is marked from the start.
  EXPECT_EQ(in.file.current_drawing_state().attribute_mask, 0x9B620u);
}

// One counter serves all these objects in reading order: the map takes 1 and its entries 2, the
// URL 3, the viewport 4, its contours 5 and the layer 6.
TEST(Reading, NumbersObjectsInTheirOrderButComparesTheirContents) {
  Read in("(ColorMap 1 1,2,3,4)(URL)(Viewport v 1 0,0)(Layer 1 a)", 41);
  EXPECT_EQ(in.current<VG_Color_Map>().incarnation(), 2);  // One for the map, one for its entries.
  EXPECT_EQ(in.current<VG_URL>().serial_number(), 3);
  EXPECT_EQ(in.current<VG_Viewport>().incarnation(), 4);
  EXPECT_EQ(in.current<VG_Viewport>().contours()->incarnation(), 5);
  EXPECT_EQ(in.current<VG_Layer>().serial_number(), 6);

  // Both maps carry number 2 because each file counts for itself. Equality must look at the
  // colours, or these two maps would pass for the same.
  Read other("(ColorMap 1 4,3,2,1)");
  EXPECT_EQ(other.current<VG_Color_Map>().incarnation(), 2);
  EXPECT_FALSE(other.current<VG_Color_Map>() == in.current<VG_Color_Map>());
}

// Only the newest entry is compared. Layer 3 "Walls" is added once for its first three mentions,
// then again after layer 4 has come between. "walls" differs by case and makes the fourth entry,
// and the mention without a name adds none. The serial number still rises with every mention, up
// to 7.
TEST(Reading, AddsNoListEntryForAMentionEqualToTheNewest) {
  Read layers(
      "(Layer 3 Walls)(Layer 3 Walls)(Layer 3 Walls)(Layer 4 Walls)(Layer 3 Walls)"
      "(Layer 3 walls)(Layer 3)");
  EXPECT_EQ(layers.file.layers().count(), 4);
  EXPECT_EQ(layers.file.layers().find(3)->name(), VG_Stream_String("walls"));
  EXPECT_EQ(layers.current<VG_Layer>().serial_number(), 7);

  Read nodes("(Node 7 a)(Node 7 a)(Node 8 a)(Node 7 a)");
  EXPECT_EQ(nodes.file.object_nodes().count(), 3);
  EXPECT_EQ(nodes.file.object_nodes().find_by_name(VG_Stream_String("a"))->number(), 7);
}

TEST(Reading, LegacyTextsCarryFontSettings) {
  // The bounds are distinct powers of two, so each expected coordinate shows which fields were
  // added: 248 is the position 100 plus 4, 16 and 128.
  const std::string longForm = fromHex(
      "78 0100 0200 03000000 0400  0206 01  0500 06000000  64000000 C8000000"
      "01000000 02000000 04000000 08000000 10000000 20000000 40000000 80000000  02 4800 6900");
  // The position is relative to the text before, 100,200 plus 1,1. Of the font settings this form
  // carries just the rotation, 7, and the height, 8.
  const std::string shortForm = fromHex("18 0700 08000000  01000000 01000000  01 E900");
  EXPECT_EQ(described(streamOf(longForm + shortForm, 31), 1),
            "(Text 100,200 Hi (Overscore (1 5)) (Bounds 116,264 244,296 248,304 117,266)) "
            "(Text 101,201 \"00E9\")");
  // The rotation 7 and height 8 of the second text replace 5 and 6, while the width 1, spacing 2,
  // flags 3 and oblique 4 of the first remain in force.
  EXPECT_TRUE(Read(longForm + shortForm, 31).current<VG_Font>() ==
              VG_Font("Arial", false, false, false, 0, 2, 16, 8, 7, 1, 2, 4, 3));
}

// A plain view is scaled and then moved: 1 * 2 + 100 = 102. A named view is moved first: (1 + 100)
// * 2 = 202. Calling it by name must not transform it again. The result also shows that the first
// view named "a" is found, since the second would give 204,4. The font height doubles and stops at
// INT32_MAX.
TEST(Reading, TransformsViewsOnceAndNamedViewsTheirOwnWay) {
  const VG_Transform transform = {{100, 0}, 2, 2};
  const auto corner = [&](const char* body) {
    return Read(body, 600, transform).current<VG_View>().box().minimum;
  };
  EXPECT_EQ(corner("(View 1,1 5,5)"), (VG_Logical_Point{102, 2}));
  EXPECT_EQ(corner("(NamedView 1,1 5,5 a)(NamedView 2,2 5,5 a)(View 'a')"),
            (VG_Logical_Point{202, 2}));
  EXPECT_EQ(Read("(Font (Height 2000000000))", 600, transform)
                .current<VG_Font>()
                .get<VG_Font_Option_Height>(),
            INT32_MAX);
}

// Version 36 has a word for the rotation, 38 has no field at all, and 40 reads the angle but does
// not use it. Later versions take the nearest quarter turn, so 100 gives 90 and the halfway case
// 135 gives 180.
TEST(Reading, PlotInformationFollowsItsVersionAndCreator) {
  const std::string rest = "MM 8.5 11 0.25 0.25 8.25 10.75 ((1 0 0) (0 1 0) (0 0 1)))";
  const std::tuple<int32_t, std::string, int32_t> rotations[] = {
      {36, "Flipped ", 90}, {38, "", 0}, {40, "180 ", 0}, {600, "100 ", 90}, {41, "135 ", 180}};
  for (const auto& [version, field, degrees] : rotations) {
    Read in("(PlotInfo SHOW " + field + rest, version);
    EXPECT_EQ(in.current<VG_Plot_Info>().rotation(), degrees) << version;
    EXPECT_TRUE(in.current<VG_Plot_Info>().paper().show);
  }

  // With an old creator, processing converts the object itself: 8.5 * 25.4 = 215.9, and the right
  // clip edge lies 0.25 before that, at 215.65. The drawing state of the file still holds 8.5.
  VG_Stream_File file;
  file.set_old_creator_switch(true);
  VG_Plot_Info info({.units = VG_Paper_Units::Millimeters});
  ASSERT_OK(info.process(file));
  EXPECT_DOUBLE_EQ(info.paper().width, 215.9);
  EXPECT_DOUBLE_EQ(info.paper().clip_maximum_x, 215.65);
  EXPECT_EQ(file.current_drawing_state().get<VG_Plot_Info>().paper().width, 8.5);
}

}  // namespace
}  // namespace g2d_test
