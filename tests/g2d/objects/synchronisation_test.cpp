// What a writer sends for the state that it wants, and what it refuses.

#include <zlib.h>

#include "g2d/attributes/all.h"
#include "g2d/definitions/named_view.h"
#include "g2d/definitions/plot_info.h"
#include "g2d/definitions/trusted_font_list.h"
#include "g2d/definitions/units.h"
#include "g2d/drawables/all.h"
#include "g2d/framing/embed.h"
#include "g2d/framing/group.h"
#include "g2d/framing/user_data.h"
#include "g2d/metadata/timestamp.h"
#include "g2d/state/drawing_state.h"
#include "samples.h"

namespace g2d_test {
namespace {

// Only changes the state that the client wants. No byte goes out here: a later sync or drawable
// has to bring the attribute into the stream.
template <class Attribute>
Writing want(Attribute attribute) {
  // The attribute is captured by value, so the step can outlive its argument and run again for
  // another stream.
  return [attribute](VG_Stream_File& file) {
    file.desired_drawing_state().change<Attribute>() = attribute;
    return VG_Result::Success;
  };
}

// Wants the attribute and syncs at once with all dependency bits set, so it goes out, if it
// differs, without a drawable that needs it.
template <class Attribute>
Writing send(Attribute attribute) {
  return inTurn(want(attribute),
                [](VG_Stream_File& file) { return file.desired_drawing_state().sync(file, ~0u); });
}

// The switch stays on for the file object after this step, so a test that reuses the file for
// another stream has to turn it off itself.
Writing transformBy(VG_Transform transform) {
  return [transform](VG_Stream_File& file) {
    file.transform() = transform;
    file.set_transform_switch(true);
    return VG_Result::Success;
  };
}

// The friendly name is "n" throughout, so two links made here under one index can differ only in
// their address. EXPECT_OK is used because the fatal ASSERT macros cannot stand in a function that
// returns a value.
VG_URL link(int32_t index, const char* address) {
  VG_URL url;
  EXPECT_OK(url.add_item(index, address, "n"));
  return url;
}

// A drawable that depends on the attributes of lines and leaves the last point at (0, 0).
const VG_Polyline kDot(Points{{0, 0}});
// A count of one, then two 16-bit coordinates relative to the last point. As the point is (0, 0)
// and stays the last point, repeated dots give the same bytes.
const std::string kDotBytes = fromHex("10 01 0000 0000");
const VG_Contour_Set kOutline({3}, Points{{0, 0}, {9, 0}, {9, 9}});
// How kOutline looks inside a viewport: one contour, its count of three points, then the points,
// on an indented line of its own.
const std::string kOutlineText = " \r\n   (Contour 1 3 0,0 9,0 9,9) ";

// One row of a table: the steps to run, the exact bytes expected from them, and the target version
// to write for.
struct Case {
  const char* what;
  Writing write;
  std::string body;
  int32_t target = 600;
};

// The settings leave the form at its default, so a body can mix binary opcodes with parenthesised
// text. `what` names the row when its bytes differ.
void expectBodies(const std::vector<Case>& cases) {
  for (const auto& [what, write, body, target] : cases) {
    EXPECT_EQ(bodyOf(write, {.target = target}), body) << what;
  }
}

TEST(Synchronisation, SendsOnlyWhatChangedAndWhatTheDrawableNeeds) {
  using Style = VG_Line_Style;
  // A join and no weight: on its own it must not be written, and with a weight of 5 it follows
  // that weight.
  const Style round = with<Style::VG_Line_Join>(Style(), VG_Join::Round);
  const VG_Color red(VG_RGBA32(255, 0, 0));
  const VG_Viewport viewport("V", kOutline);
  // A wanted attribute goes out before the first drawable that needs it, and only if it differs
  // from what was sent. The marker symbol shows this: the first polymarker goes out bare, as no
  // size is wanted yet. Once size 1 is wanted, the size (73 01000000) and the symbol (G 2) both
  // precede the second. In the font row only the height is sent, with -500 written as 500
  // (F4010000).
  expectBodies({
      {"once", inTurn(want(red), kDot, want(red), kDot), fromHex("03 FF0000FF") + kDotBytes},
      {"no change", inTurn(want(VG_Color()), kDot), kDotBytes},
      {"not needed", inTurn(want(VG_Marker_Size(3)), want(VG_Code_Page(1)), kDot), kDotBytes},
      {"rendering options always", inTurn(want(VG_Plot_Optimized(true)), VG_Fill(true)),
       "(PlotOptimized 1)F"},
      {"a symbol needs a size",
       inTurn(want(VG_Marker_Symbol(2)), VG_Polymarker(kDot.points()), want(VG_Marker_Size(1)),
              VG_Polymarker(kDot.points())),
       fromHex("8D 01 00000000  73 01000000") + "G 2" + fromHex("8D 01 00000000")},
      {"a join needs a weight", inTurn(want(round), kDot), kDotBytes},
      {"a join", inTurn(want(VG_Line_Weight(5)), want(round), kDot),
       fromHex("17 05000000") + "(LineStyle (LineJoin round))" + kDotBytes},
      {"the changed font options, after the extension",
       inTurn(want(with<VG_Font_Option_Height>(VG_Font(), -500)), want(VG_Font_Extension("a", "b")),
              VG_Text({10, 20}, "Hi")),
       "(FontExtension 'a' 'b')" + fromHex("06 2000 F4010000  78 0A000000 14000000") + "'Hi'"},
      {"a viewport", inTurn(send(viewport), send(viewport)), "(Viewport V" + kOutlineText + ")"},
      {"links that differ only in their texts", inTurn(send(link(0, "a")), send(link(0, "b"))),
       "(URL (0 a n))(URL (0 b n))"},
  });
}

TEST(Synchronisation, KeepsTheWritersStateInStepWithTheReaders) {
  using Scale = VG_Fill_Pattern::VG_Pattern_Scale;
  const VG_Dash_Pattern dashes(1, {2, 3});
  const VG_Fill_Pattern scaled = with<Scale>(VG_Fill_Pattern(), 2);
  const VG_Fill_Pattern diamonds(VG_Fill_Pattern_Id::Diamonds);
  // Has units but neither name nor contour. It is written as a bare "(Viewport)", so the units
  // must not count as known to the reader.
  VG_Viewport unitsAlone;
  unitsAlone.set_units({"m", {}});
  // Adds to the desired list and writes nothing. The definition goes out later, just before the
  // first view that names it.
  const Writing defineHome = [](VG_Stream_File& file) {
    return file.desired_drawing_state().get<VG_Named_View_List>().add({{{1, 1}, {5, 5}}, "home"});
  };
  // The node row traces the forms. 5 goes out in full, 6 as the one-byte step of +1 (0E), 6 with a
  // blank name as a 16-bit difference of 0 (6E 0000). 40000 is 39994 further on, too much for a
  // signed 16-bit difference, so it is written in full (409C0000). In the last row a node written
  // directly displaces the synced one, and 6 goes out in full instead of as a difference from 5.
  expectBodies({
      {"a named view holds the box of its definition",
       inTurn(defineHome, send(VG_View("home")), send(VG_View("home")), send(VG_View())),
       "(NamedView 1,1 5,5 home)(View 'home')(View 0,0 0,0)"},
      {"a line pattern displaces the dashes",
       inTurn(send(dashes), send(VG_Line_Pattern(2)), send(dashes)),
       "(DashPattern 1 \t2,3)\xCC\x02(DashPattern 1 \t2,3)"},
      {"a scale stays in force",
       inTurn(send(scaled), send(diamonds), send(diamonds),
              send(with<Scale>(VG_Fill_Pattern(), 0))),
       "(FillPattern Solid (FillPatternScale 2))(FillPattern Diamonds)"
       "(FillPattern Solid (FillPatternScale 0))"},
      {"units that were not sent are not current",
       inTurn(send(unitsAlone), send(VG_Viewport("V", kOutline))),
       "(Viewport)(Viewport V" + kOutlineText + ")"},
      {"nothing lands inside a fill pattern", inTurn(want(VG_Plot_Optimized(true)), scaled),
       "(PlotOptimized 1)(FillPattern Solid (FillPatternScale 2))"},
      {"nothing lands inside a line style",
       inTurn(want(VG_Plot_Optimized(true)),
              with<VG_Line_Style::VG_Adapt_Patterns>(VG_Line_Style(), true)),
       "(PlotOptimized 1)(LineStyle (AdaptPatterns true))"},
      {"node differences",
       inTurn(send(VG_Object_Node(5)), send(VG_Object_Node(6)), send(VG_Object_Node(6, "")),
              send(VG_Object_Node(40000))),
       fromHex("4E 05000000  0E  6E 0000  4E 409C0000")},
      {"no difference from a node that another object has displaced",
       inTurn(send(VG_Object_Node(5)), VG_Object_Node(9), send(VG_Object_Node(6))),
       fromHex("4E 05000000  4E 09000000  4E 06000000")},
  });
}

// What a reader holds at each text of `stream`: the layer and the node by the names that their
// numbers stand for, the links, the view and the code page.
Texts statesAtTexts(const std::string& stream) {
  Texts states;
  MemoryFile in(stream);
  // The action runs when a text has been read, so it sees the state that the stream had built up
  // by then. It looks numbers up in the reader's own tables, which is how a number left with an
  // outdated name would show.
  in.file.set_action(VG_Type_Id::Text, [&](VG_Object&, VG_Stream_File& file) {
    VG_Drawing_State& state = file.current_drawing_state();
    const auto nameOf = [](const auto* entry) {
      // "?" means that the number has no entry at all. An entry with a blank name gives an empty
      // string instead, so "layer " and "layer ?" are different results.
      return entry ? std::string(entry->name().ascii_view()) : "?";
    };
    std::string text = "layer " + nameOf(file.layers().find(state.get<VG_Layer>().number())) +
                       ", node " +
                       nameOf(file.object_nodes().find(state.get<VG_Object_Node>().number()));
    // Adds one part for each current link, and nothing when there is none, so rows without links
    // need not mention them.
    for (const VG_URL_Item& item : state.get<VG_URL>().items().items()) {
      text += ", link " + std::string(item.address().ascii_view()) + " " +
              std::string(item.friendly_name().ascii_view());
    }
    // A named view is reported by its name, any other by the right edge of its box, which is 0
    // until a view is set.
    const VG_View& view = state.get<VG_View>();
    text += view.is_named() ? ", view " + std::string(view.name().ascii_view())
                            : ", box " + std::to_string(view.box().maximum.x);
    states.push_back(text + ", code page " + std::to_string(state.get<VG_Code_Page>().value()));
    return VG_Result::Success;
  });
  EXPECT_OK(in.open(VG_Stream_File::Read));
  // Reading must reach the proper end. Otherwise a stream that breaks off after its last text
  // would still give the expected states.
  EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream);
  return states;
}

// A number or an index that the stream gave another text carries that text again.
TEST(Synchronisation, ReadsBackWhatItWasAskedWhereANameChanges) {
  const auto text = [](const char* what) { return writing(VG_Text({0, 0}, what)); };
  // A table entry takes address, index and friendly name in that order, whereas add_item takes the
  // index first.
  const Writing tableOfLinks = [](VG_Stream_File& file) -> VG_Result {
    auto& table = file.desired_drawing_state().get<VG_URL_List>();
    VG_TRY(table.add({"a", 4, "n"}));
    return table.add({"u", 5, "x"});
  };
  const Writing home = [](VG_Stream_File& file) {
    return file.desired_drawing_state().get<VG_Named_View_List>().add({{{0, 0}, {1, 1}}, "home"});
  };
  // Differs from the table's entry 5 only in the friendly name, "y" instead of "x", so the address
  // and index alone are not enough to tell whether the short form will do.
  const VG_URL friendlyY = [] {
    VG_URL url;
    EXPECT_OK(url.add_item(5, "u", "y"));
    return url;
  }();
  // What a reader holds before the stream sets anything: no node, an empty box and code page 1252.
  const std::string rest = ", node ?, box 0, code page 1252";
  // `states` has one entry for each text written. In the layer rows a layer given without a name
  // keeps the last name that its number had: 3 is "a" again at the fourth text, and 5 is still
  // "Late" after layer 3 came between.
  const struct {
    const char* what;
    Writing write;
    Texts states;
  } cases[] = {
      {"layers written",
       inTurn(VG_Layer(3, "a"), text("t"), VG_Layer(3, "b"), text("t"), VG_Layer(3, "a"), text("t"),
              VG_Layer(3), text("t")),
       {"layer a" + rest, "layer b" + rest, "layer a" + rest, "layer a" + rest}},
      {"layers wanted",
       inTurn(want(VG_Layer(5)), text("t"), want(VG_Layer(5, "Late")), text("t"),
              want(VG_Layer(3, "a")), text("t"), want(VG_Layer(5)), text("t")),
       {"layer " + rest, "layer Late" + rest, "layer a" + rest, "layer Late" + rest}},
      {"nodes wanted",
       inTurn(want(VG_Object_Node(7, "x")), text("t"), want(VG_Object_Node(7, "y")), text("t"),
              want(VG_Object_Node(7)), text("t"), want(VG_Object_Node(7, "x")), text("t")),
       {"layer ?, node x, box 0, code page 1252", "layer ?, node y, box 0, code page 1252",
        "layer ?, node y, box 0, code page 1252", "layer ?, node x, box 0, code page 1252"}},
      {"links wanted",
       inTurn(tableOfLinks, want(link(4, "a")), text("t"), want(link(4, "b")), text("t"),
              want(link(4, "a")), text("t"), want(friendlyY), text("t")),
       {"layer ?, node ?, link a n, box 0, code page 1252",
        "layer ?, node ?, link b n, box 0, code page 1252",
        "layer ?, node ?, link a n, box 0, code page 1252",
        "layer ?, node ?, link u y, box 0, code page 1252"}},
      {"a named view",
       inTurn(home, want(VG_View("home")), text("t"), want(VG_View({{0, 0}, {1, 1}})), text("t")),
       {"layer ?, node ?, view home, code page 1252", "layer ?, node ?, box 1, code page 1252"}},
      {"code pages",
       inTurn(want(VG_Code_Page(1251)), text("t"), want(VG_Code_Page(1253)), text("\xE9"),
              want(VG_Code_Page(1251)), text("\xE9")),
       {"layer ?, node ?, box 0, code page 1251", "layer ?, node ?, box 0, code page 1253",
        "layer ?, node ?, box 0, code page 1251"}},
  };
  for (const auto& [what, write, states] : cases) {
    // Both forms have to leave the reader with the same states, though their short forms differ.
    for (const bool binary : {true, false}) {
      SCOPED_TRACE(std::string(what) + (binary ? ", binary" : ", ASCII"));
      EXPECT_EQ(statesAtTexts(written(write, {.binary = binary})), states);
    }
  }
}

// Where nothing differs the short forms stay, and what differs costs only its own texts.
TEST(Synchronisation, WritesTheFullFormOnlyWhereTheShortOneWouldMislead) {
  // Ties index 4 to address "a", so a link to "b" under the same index contradicts the table and
  // has to carry its own texts.
  const Writing tableOfLinks = [](VG_Stream_File& file) {
    return file.desired_drawing_state().get<VG_URL_List>().add({"a", 4, "n"});
  };
  // Layer 3 goes out in full as "a", then as AC 03 while the name holds, in full as "b", short
  // again when no name is given, and in full once more for "a". Node 7 "y" after node 8 can be the
  // difference -1 (6E FFFF), because the reader still knows 7 as "y". Of the six links the last
  // equals the one before it and adds nothing. The 16-bit text leaves the code page pending until
  // the 8-bit one.
  expectBodies({
      {"a renamed layer",
       inTurn(VG_Layer(3, "a"), VG_Layer(3, "a"), VG_Layer(3, "b"), VG_Layer(3), VG_Layer(3, "a")),
       "(Layer 3 a)" + fromHex("AC 03") + "(Layer 3 b)" + fromHex("AC 03") + "(Layer 3 a)"},
      {"a renamed node",
       inTurn(send(VG_Object_Node(7, "x")), send(VG_Object_Node(7, "y")), send(VG_Object_Node(8)),
              send(VG_Object_Node(7, "y"))),
       "(Node 7 x)(Node 7 y)" + fromHex("0E 6E FFFF")},
      {"another link under an index",
       inTurn(tableOfLinks, send(link(4, "a")), send(link(4, "b")), send(link(4, "a")),
              send(link(4, "b")), send(link(4, "a")), send(link(4, "a"))),
       "(URL (4 a n))(URL (4 b n))(URL (4 a n))(URL (4 b n))(URL (4 a n))"},
      {"a code page before an 8-bit text, and not before a 16-bit one",
       inTurn(want(VG_Code_Page(1251)), VG_Text({0, 0}, kWide), VG_Text({0, 0}, "a")),
       "x" + fromHex("00000000 00000000") + kWideBytes + "(CodePage 1251)x" +
           fromHex("00000000 00000000") + "'a'"},
  });
}

// The code page says what the bytes of an 8-bit text mean, whichever object carries the text.
TEST(Synchronisation, BringsTheCodePageBeforeEveryEightBitText) {
  VG_Trusted_Font_List fonts;
  ASSERT_OK(fonts.add({"Serif"}));
  // The description can only be set with the file at hand, so the object is made inside the step
  // instead of beforehand.
  const Writing embed = [](VG_Stream_File& file) {
    VG_Embed object;
    object.set_description("a", file);
    return object.write(file);
  };
  // The rows are objects that carry an 8-bit "a" or, for the fonts, "Serif". The group is written
  // for target 55, the others for 600.
  const struct {
    const char* what;
    Writing write;
    int32_t target = 600;
  } cases[] = {
      {"text", writing(VG_Text({0, 0}, "a"))},
      {"title", writing(VG_Title("a"))},
      {"timestamp", writing(VG_Creation_Time(0, "", "a"))},
      {"layer", writing(VG_Layer(3, "a"))},
      {"node", writing(VG_Object_Node(3, "a"))},
      {"named view", writing(VG_Named_View({{0, 0}, {1, 1}}, "a"))},
      {"font", writing(with<VG_Font_Option_Font_Name>(VG_Font(), VG_Stream_String("a")))},
      {"font extension", writing(VG_Font_Extension("", "a"))},
      {"embed", embed},
      {"user data", writing(VG_UserData("a", {}))},
      {"group", writing(VG_Group_Begin("a")), 55},
      {"units", writing(VG_Units("a", {}))},
      {"viewport", writing(VG_Viewport("a", kOutline))},
      {"trusted fonts", writing(fonts)},
      {"URL", writing(link(0, "a"))},
  };
  for (const auto& [what, write, target] : cases) {
    for (const bool binary : {true, false}) {
      SCOPED_TRACE(std::string(what) + (binary ? ", binary" : ", ASCII"));
      const std::string body =
          bodyOf(inTurn(want(VG_Code_Page(1251)), write), {.target = target, .binary = binary});
      // Only the start is compared, since what follows differs by object and form. In ASCII the
      // code page begins on a new line, hence the line break in front.
      EXPECT_TRUE(body.starts_with(binary ? "(CodePage 1251)" : "\r\n(CodePage 1251)")) << body;
    }
  }
}

// A reader keeps the first definition of a name, so a second box for it would be a lie.
TEST(Synchronisation, RefusesANamedViewOfASecondBoxBeforeItsFirstByte) {
  MemoryFile out;
  ASSERT_OK(out.open(VG_Stream_File::Write));
  VG_Drawing_State& desired = out.file.desired_drawing_state();
  // A reference into the desired state, not a copy, so later changes to the list are what the next
  // sync sees.
  auto& views = desired.get<VG_Named_View_List>();
  ASSERT_OK(views.add({{{0, 0}, {1, 1}}, "home"}));
  desired.change<VG_View>() = VG_View("home");
  // No dependency bits are set, yet the view and its definition go out: they do not wait for a
  // drawable that needs them.
  ASSERT_OK(desired.sync(out.file, 0));
  const std::string defined = out.bytes;

  // Changes the box of the entry in place. The name stays "home", but the entry now contradicts
  // the definition that the stream already has.
  views.find_by_name(VG_Stream_String("home"))->set_box({{2, 2}, {3, 3}});
  // Moves to a box without a name first, so that wanting "home" again is a change which the next
  // sync has to write.
  desired.change<VG_View>() = VG_View({{0, 0}, {0, 0}});
  ASSERT_OK(desired.sync(out.file, 0));
  desired.change<VG_View>() = VG_View("home");
  const std::string before = out.bytes;
  EXPECT_EQ(desired.sync(out.file, 0), VG_Result::Usage_Error);
  EXPECT_EQ(out.bytes, before);
  // The name may be defined again as long as the box is the one in the stream. The refusal thus
  // depends on the box and not on the repeated name, and it holds for an object written directly
  // as well as for a sync.
  VG_Named_View again({{0, 0}, {1, 1}}, "home");
  EXPECT_OK(again.write(out.file));
  EXPECT_EQ(out.bytes, before + "(NamedView 0,0 1,1 home)");
  EXPECT_EQ(defined, kHeader + "(NamedView 0,0 1,1 home)(View 'home')");
  VG_Named_View other({{2, 2}, {3, 3}}, "home");
  EXPECT_EQ(other.write(out.file), VG_Result::Usage_Error);
  EXPECT_OK(out.file.close());
  // The refused writes left no trace that would stop a reader.
  EXPECT_EQ(resultOfReading(out.bytes), VG_Result::End_Of_Stream);
}

TEST(Synchronisation, GivesOldTargetsFormsThatTheyRead) {
  VG_Font tall;
  // With only this bit in the mask, the height is the one option written and the rest of the font
  // stays out of the expected text.
  tall.set_option_mask(VG_Font_Option_Height::kBit);
  const std::string paper = "in 8.5 11 0.25 0.25 8.25 10.75 ((1 0 0)(0 1 0)(0 0 1)))";
  // One plot, rotated by 90 degrees, is written for three neighbouring versions: 39 drops the
  // rotation, 40 has only the word "flipped", and 41 gives the degrees.
  const Writing turnedPaper = inTurn(transformBy({.rotation = 90}), VG_Plot_Info());
  const VG_Vector<VG_RGBA32> colors(3);
  // The colour (1, 2, 3, 4) shows that target 32 takes blue first: 03 02 01 04. The newest form
  // begins with red. The viewport for target 41 keeps only the first contour, two of the three
  // points. Objects that a target cannot express leave an empty body and still succeed.
  expectBodies({
      {"font", inTurn(tall), "(Font (Height 1000))", 30},
      {"text", inTurn(VG_Text({1, 2}, "a")), fromHex("06 0100") + "'courier'(Text 1,2 a)", 31},
      {"colour", inTurn(VG_Color(VG_RGBA32(1, 2, 3, 4))), fromHex("03 03020104"), 32},
      {"weight", inTurn(VG_Line_Weight(5)), "(LineWeight 5)", 36},
      {"URL", inTurn(link(0, "a")), "(URL a)", 36},
      {"no rotation", turnedPaper, "(PlotInfo hide " + paper, 39},
      {"rotation as a word", turnedPaper, "(PlotInfo hide flipped " + paper, 40},
      {"rotation", turnedPaper, "(PlotInfo hide 90 " + paper, 41},
      {"viewport", inTurn(VG_Viewport("V", VG_Contour_Set({2, 1}, kOutline.points()))),
       "(Viewport 'V'\r\n     2 0,0 9,0)", 41},
      {"nothing", inTurn(VG_Object_Node(1), VG_Gouraud_Polytriangle(kOutline.points(), colors)), "",
       599},
      {"no background", inTurn(VG_Background()), ""},
  });
}

TEST(Synchronisation, WritesColorsByIndexWhenAsked) {
  const VG_RGBA32 red(255, 0, 0);
  // Close to red but not equal to any entry of the default map, so an exact lookup fails and the
  // colour is written in full.
  const VG_RGBA32 nearlyRed(250, 1, 1);
  // Its last index, 300, does not fit in the single byte of the binary form, so both the colour
  // and the map fall back to text.
  const VG_Color_Map big(VG_Vector<VG_RGBA32>(301));
  // Two equal entries, so the closest match to red is a tie. The expected index 00 shows that the
  // first one wins.
  const VG_Color_Map twins({nearlyRed, nearlyRed});
  // Red is entry BE of the default map, but the cube has only a neighbour at B4, so the exact cube
  // mode writes the full colour. In the map's bytes, the length 0C000000 is 12: two for the
  // opcode, one for the count, eight for two colours and one for the closing brace.
  expectBodies({
      {"exact cube", inTurn(VG_Color(red, VG_Index_Mode::Exact_Cube)), fromHex("03 FF0000FF")},
      {"cube", inTurn(VG_Color(red, VG_Index_Mode::Cube)), fromHex("63 B4")},
      {"exact",
       inTurn(VG_Color(red, VG_Index_Mode::Exact), VG_Color(nearlyRed, VG_Index_Mode::Exact)),
       fromHex("63 BE  03 FA0101FF")},
      {"closest, after its map",
       inTurn(VG_Color(red, VG_Index_Mode::Closest), want(twins),
              VG_Color(red, VG_Index_Mode::Closest)),
       fromHex("63 BE  7B 0C000000 0100 02 FA0101FF FA0101FF 7D  63 00")},
      {"beyond a byte", inTurn(VG_Color(300, big)), "C 300"},
  });
  EXPECT_TRUE(bodyOf(inTurn(big)).starts_with("(ColorMap 301\t0,0,0,0 "));
  // A constructor has no result to return, so a bad index is reported by throwing the VG_Result.
  EXPECT_THROW(VG_Color(-1, big), VG_Result);

  // The default map differs between versions 37 and 38, and a checksum of its colour bytes pins
  // each. Sending twins first makes the default map a change, as otherwise it might equal the
  // current one. The 17 bytes cut off are the twins map: an opening brace, four bytes of length
  // and the 12 they count.
  for (const auto& [version, crc] : {std::pair{38, 0x8E4B405Bu}, {37, 0x718A452Cu}}) {
    const std::string body = bodyOf(inTurn(send(twins), send(VG_Color_Map(version)))).substr(17);
    // Has to hold before the colours are read through a pointer. A count byte of 00 stands for 256
    // colours, so there are 1024 bytes of them, and the length field is 2 + 1 + 1024 + 1 = 1028,
    // or 04040000.
    ASSERT_EQ(body.size(), 8u + 1024 + 1);
    EXPECT_EQ(body.substr(0, 8), fromHex("7B 04040000 0100 00"));
    EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(&body[8]), 1024), crc);
  }
}

TEST(Synchronisation, DefinesNamesOnceInEveryStream) {
  MemoryFile out;
  VG_Drawing_State& desired = out.file.desired_drawing_state();
  ASSERT_OK(desired.get<VG_Named_View_List>().add({{{0, 0}, {1, 1}}, "home"}));
  ASSERT_OK(desired.get<VG_URL_List>().add({"a", 4, "n"}));
  // Runs between two rounds of the same writes. The lists grow in the meantime, and the names
  // already defined must still go out in their short forms.
  const Writing growLists = [&](VG_Stream_File&) -> VG_Result {
    for (int i = 0; i < 9; ++i) {
      VG_TRY(desired.get<VG_Named_View_List>().add({{}, "other"}));
      VG_TRY(desired.get<VG_URL_List>().add({"other", 5, "n"}));
    }
    return VG_Result::Success;
  };
  // In the first round this defines the view, the layer and the link. In the second it gives only
  // "(View 'home')", AC 03 and "(URL 4)", and nothing for the node, which has not changed.
  const Writing once = inTurn(send(VG_View()), send(VG_View("home")), VG_Layer(3, "Walls"),
                              link(4, "a"), send(VG_Object_Node(1)));
  // The turn of 90 degrees reaches the font as a rotation of 0x4000, a quarter of the 65536 steps
  // in a circle. That is the 0040 in the first stream, next to the flags.
  const Writing turnedFont =
      inTurn(transformBy({.rotation = 90}), send(with<VG_Font_Option_Flags>(VG_Font(), 1)));
  const std::string names = "(NamedView 0,0 1,1 home)(View 'home')(Layer 3 Walls)(URL (4 a n))";
  const std::string again = "(View 0,0 0,0)(View 'home')" + fromHex("AC 03") + "(URL 4)";
  // The second stream begins with what the first left desired: the node, and the font as the
  // transform, off at that point, gives it.
  const std::string streams[] = {
      kHeader + names + fromHex("4E 01000000") + again + fromHex("06 4004 0040 01000000") + kEnd,
      kHeader + fromHex("06 0004 01000000 4E 01000000") + names + again + kEnd,
  };
  for (const std::string& stream : streams) {
    // The previous round left the transform on. Turned off before opening, it leaves the font at
    // the start of the second stream with its flags only.
    out.file.set_transform_switch(false);
    ASSERT_OK(out.open(VG_Stream_File::Write));
    ASSERT_OK(inTurn(once, growLists, once, turnedFont)(out.file));
    ASSERT_OK(out.file.close());
    EXPECT_EQ(out.bytes, stream);
  }
}

// Every stream from a file object starts from a fresh state, so each carries the state wanted.
TEST(Synchronisation, GivesEveryStreamTheDesiredState) {
  using Look = std::string (*)(VG_Stream_File&);
  // `want` sets up the writer, and `look` turns the matching part of the reader's state into text.
  // `look` is a plain function pointer, so its lambdas cannot capture anything.
  const struct {
    const char* what;
    Writing want;
    Look look;
    std::string wanted;
  } cases[] = {
      {"colour", want(VG_Color(VG_RGBA32(255, 0, 0))),
       [](VG_Stream_File& file) {
         return std::to_string(file.current_drawing_state().get<VG_Color>().rgba().red);
       },
       "255"},
      {"layer", want(VG_Layer(3, "Walls")),
       [](VG_Stream_File& file) {
         const auto* entry =
             file.layers().find(file.current_drawing_state().get<VG_Layer>().number());
         // A missing entry gives "?" instead of a null dereference, so a layer number without its
         // name shows up as a wrong result.
         return entry ? std::string(entry->name().ascii_view()) : "?";
       },
       "Walls"},
      {"URL", want(link(4, "a")),
       [](VG_Stream_File& file) {
         const auto& items = file.current_drawing_state().get<VG_URL>().items().items();
         return items.empty() ? "" : std::string(items.front().address().ascii_view());
       },
       "a"},
      {"named view",
       [](VG_Stream_File& file) -> VG_Result {
         // Needs two changes, unlike the other rows: the definition in the list and the view that
         // names it. Without the first, the view would be refused.
         auto& desired = file.desired_drawing_state();
         VG_TRY(desired.get<VG_Named_View_List>().add({{{0, 0}, {1, 1}}, "home"}));
         desired.change<VG_View>() = VG_View("home");
         return VG_Result::Success;
       },
       [](VG_Stream_File& file) {
         return std::string(file.current_drawing_state().get<VG_View>().name().ascii_view());
       },
       "home"},
      {"code page", want(VG_Code_Page(1251)),
       [](VG_Stream_File& file) {
         return std::to_string(file.current_drawing_state().get<VG_Code_Page>().value());
       },
       "1251"},
      {"line weight", want(VG_Line_Weight(5)),
       [](VG_Stream_File& file) {
         return std::to_string(file.current_drawing_state().get<VG_Line_Weight>().weight());
       },
       "5"},
  };
  const VG_Polyline line(Points{{0, 0}, {5, 5}});
  // Six states, two targets, two forms and merging on or off give 48 writers, and each of them
  // writes two streams.
  for (const auto& [what, wantIt, look, wanted] : cases) {
    for (const int32_t target : {55, 600}) {
      for (const bool binary : {true, false}) {
        for (const bool merge : {true, false}) {
          SCOPED_TRACE(testing::Message()
                       << what << ' ' << target << ' ' << binary << ' ' << merge);
          MemoryFile out;
          Settings{.target = target, .binary = binary}.applyTo(out.file);
          out.file.set_merge_switch(merge);
          // Done once, before the first stream is opened. The second stream gets no new request,
          // so whatever it carries comes from the desired state that outlived the first.
          ASSERT_OK(wantIt(out.file));
          for (int stream = 0; stream < 2; ++stream) {
            ASSERT_OK(out.open(VG_Stream_File::Write));
            // The 8-bit text is there to bring the code page, which the line alone would not. The
            // line needs the colour and the weight, and it is where the reader looks.
            ASSERT_OK(inTurn(VG_Text({0, 0}, "\xE9"), line)(out.file));
            ASSERT_OK(out.file.close());
            Texts seen;
            MemoryFile in(out.bytes);
            in.file.set_action(VG_Type_Id::Polyline, [&](VG_Object&, VG_Stream_File& file) {
              seen.push_back(look(file));
              return VG_Result::Success;
            });
            ASSERT_OK(in.open(VG_Stream_File::Read));
            EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream);
            // Compares the whole list, so the line must also have been read exactly once.
            EXPECT_EQ(seen, Texts{wanted}) << "stream " << stream;
          }
        }
      }
    }
  }
}

TEST(Synchronisation, RefusesBeforeTheFirstByte) {
  VG_Trusted_Font_List wide;
  // A name with a character outside ASCII, which the list of trusted fonts does not accept.
  ASSERT_OK(wide.add({u"\u00E9"}));
  // In the row with a wanted colour, not even that colour may go out ahead of the refused text.
  // The last row is the opposite case: shapes with no points, or too few, are no error and simply
  // write nothing.
  const std::pair<Writing, VG_Result> cases[] = {
      {inTurn(VG_Inked_Area(VG_Corners())), VG_Result::Usage_Error},
      {inTurn(VG_Named_View()), VG_Result::Usage_Error},
      {inTurn(wide), VG_Result::Usage_Error},
      {inTurn(VG_Pen_Pattern(6, 0, VG_Color_Map())), VG_Result::Usage_Error},
      {inTurn(want(VG_Color(VG_RGBA32())), with<VG_Text_Option_Overscore>(VG_Text(), {1})),
       VG_Result::Usage_Error},
      {inTurn(VG_Pen_Pattern(113)), VG_Result::Internal_Error},
      {inTurn(VG_Fill_Pattern(static_cast<VG_Fill_Pattern_Id>(11))), VG_Result::Internal_Error},
      {inTurn(VG_Line_Pattern(-1)), VG_Result::Internal_Error},
      {send(VG_View("nowhere")), VG_Result::Named_View_Not_Found},
      {inTurn(VG_Polyline(), VG_Polygon(), VG_Polymarker(), VG_Gouraud_Polyline(),
              VG_Polytriangle(kDot.points())),
       VG_Result::Success},
  };
  // Compares the result as well as the body, so a refusal for another reason fails too.
  for (const auto& [write, result] : cases) EXPECT_EQ(bodyOf(write, {}, result), "");
  EXPECT_EQ(bodyOf(inTurn(transformBy({}), VG_Inked_Area()), {.target = 55}), "");
}

// A view that names a definition the stream lacks would end what a reader can read.
TEST(Synchronisation, WritesANamedViewOnlyAfterItsDefinition) {
  const VG_Named_View home({{1, 1}, {5, 5}}, "home");
  // Its first definition is fine and its second is refused, so writing the list fails after "home"
  // is already in the stream. A view of "home" must then be accepted.
  VG_Named_View_List refusedLater;
  ASSERT_OK(refusedLater.add(home));
  ASSERT_OK(refusedLater.add(VG_Named_View()));
  // Turns the expected refusal into success so that inTurn goes on to the next step. Any other
  // result becomes an error that ends the chain and fails the row.
  const auto refused = [](VG_View view) {
    return [view](VG_Stream_File& file) mutable {
      return view.write(file) == VG_Result::Named_View_Not_Found ? VG_Result::Success
                                                                 : VG_Result::Internal_Error;
    };
  };
  const auto usageError = [](auto object) {
    return [object](VG_Stream_File& file) mutable {
      return object.write(file) == VG_Result::Usage_Error ? VG_Result::Success
                                                          : VG_Result::Internal_Error;
    };
  };
  // Written after a refusal to show that the stream can still be continued.
  const VG_Title after("after");
  // A blank name is refused while the stream has no definition at all, and accepted once there is
  // one, even though that one has another name.
  const struct {
    const char* what;
    Writing write;
    std::string body;
  } cases[] = {
      {"no definition", inTurn(refused(VG_View("home")), after), "(Title after)"},
      {"no definition of a blank name", inTurn(refused(VG_View("")), after), "(Title after)"},
      {"another name", inTurn(home, refused(VG_View("away")), after),
       "(NamedView 1,1 5,5 home)(Title after)"},
      {"after its definition", inTurn(home, VG_View("home"), VG_View("")),
       "(NamedView 1,1 5,5 home)(View 'home')(View '')"},
      {"after a list refused at a later definition",
       inTurn(usageError(refusedLater), VG_View("home"), refused(VG_View("away"))),
       "(NamedView 1,1 5,5 home)(View 'home')"},
  };
  for (const auto& [what, write, body] : cases) {
    SCOPED_TRACE(what);
    const std::string stream = written(write);
    EXPECT_EQ(stream, kHeader + body + kEnd);
    // The bytes alone would not show that a reader accepts the view, so the stream is also read to
    // its end.
    EXPECT_EQ(resultOfReading(stream), VG_Result::End_Of_Stream);
  }
}

TEST(Synchronisation, RefusesATextTooLongToReadBackBeforeTheFirstByte) {
  // One more than 65535, the largest length that 16 bits can hold.
  const std::string tooLong(65536, 'a');
  const VG_Stream_String text(tooLong);
  VG_Trusted_Font_List fonts;
  // One character shorter, 65535 in all, and still refused: the limit for a font in this list is
  // lower than for the other texts.
  ASSERT_OK(fonts.add({VG_Stream_String(tooLong.substr(1))}));
  VG_Viewport viewport(text, kOutline);
  // Takes the setter as a parameter and makes a new object for each write, as the setters of an
  // embed need the file.
  const auto embed = [&](auto set) {
    return [=](VG_Stream_File& file) {
      VG_Embed object;
      set(object, file);
      return object.write(file);
    };
  };
  const struct {
    const char* what;
    Writing write;
    Settings settings = {};
  } cases[] = {
      {"title", inTurn(VG_Title(text))},
      {"timestamp", inTurn(VG_Creation_Time(0, "", text))},
      {"text", inTurn(VG_Text({1, 2}, text))},
      {"text in ASCII", inTurn(VG_Text({1, 2}, text)), {.binary = false}},
      {"font", inTurn(want(with<VG_Font_Option_Font_Name>(VG_Font(), text)), VG_Text({1, 2}, "a"))},
      {"font extension", inTurn(VG_Font_Extension("a", text))},
      {"group", inTurn(VG_Group_Begin(text)), {.target = 55}},
      {"embed",
       embed([&](VG_Embed& object, VG_Stream_File& file) { object.set_description(text, file); })},
      {"MIME type", embed([&](VG_Embed& object, VG_Stream_File& file) {
         // 65533 characters and "/a" make exactly 65535, so it is the options after them, ";b",
         // that take the whole beyond the limit.
         object.set_mime_type((tooLong.substr(3) + "/a;b").c_str(), file);
       })},
      {"layer", inTurn(VG_Layer(3, text))},
      {"view", inTurn(VG_View(text))},
      {"named view", inTurn(VG_Named_View({{0, 0}, {1, 1}}, text))},
      {"viewport", inTurn(viewport)},
      {"units", inTurn(VG_Units(text, {}))},
      {"node", [&](VG_Stream_File& file) { return VG_Object_Node(file, 1, text).write(file); }},
      {"URL", inTurn(link(1, tooLong.c_str()))},
      {"trusted font", inTurn(fonts)},
  };
  for (const auto& [what, write, settings] : cases) {
    // An empty body shows that the length is checked before anything is written. In the font row
    // the name is only wanted, and the refusal comes when the text needs it.
    EXPECT_EQ(bodyOf(write, settings, VG_Result::Usage_Error), "") << what;
  }
}

TEST(Synchronisation, NeverLetsAPolylineReadAsAPolygon) {
  // Ends where the next line begins, so the two could be joined into one polyline of three points,
  // which a reader would fill as an area.
  const VG_Polyline first(Points{{0, 0}, {10, 0}});
  const VG_Polyline second(Points{{10, 0}, {10, 10}});
  // Under the fill the two lines stay separate segments. The second starts at the last point, so
  // its offsets are 0,0 and then 0,10 (0A00). In the last row polygon and polyline have the same
  // bytes, and only the "F" and "f" before them tell a reader which is which.
  expectBodies({
      {"segments under the fill", inTurn(want(VG_Fill(true)), first, second),
       fromHex("46  0C 0000 0000 0A00 0000  0C 0000 0000 0000 0A00")},
      {"a fill that is still to come", inTurn(want(VG_Fill(true)), kDot), kDotBytes},
      {"after a polygon", inTurn(VG_Polygon(kDot.points()), kDot),
       "F" + kDotBytes + "f" + kDotBytes},
  });
}

// A drawable held back for merging goes out as it was asked, whatever the client sets after it.
TEST(Synchronisation, WritesAHeldDrawableAsItWasAsked) {
  const VG_Polyline line(Points{{0, 0}, {5, 5}});
  const Writing compress = [](VG_Stream_File& file) {
    file.set_compression_switch(true);
    return VG_Result::Success;
  };
  // `later` runs while the line is still held back, so anything in it that leaked into the line
  // would show in the reader's first polyline.
  const struct {
    const char* what;
    Writing later;
  } cases[] = {
      {"a transform", transformBy({{10, 20}, 2, 3, 90})},
      {"a view, then a stretch that the drawable begins",
       inTurn(want(VG_View({{1, 1}, {2, 2}})), compress)},
      {"a colour and a transform, then a drawable that cannot join it",
       inTurn(want(VG_Color(VG_RGBA32(1, 2, 3))), transformBy({{10, 20}, 2, 3, 90}),
              VG_Polyline(Points{{5, 5}, {6, 6}}))},
  };
  for (const auto& [what, later] : cases) {
    SCOPED_TRACE(what);
    std::vector<std::string> seen;
    MemoryFile in(written(inTurn(line, later)));
    in.file.set_action(VG_Type_Id::Polyline, [&](VG_Object& object, VG_Stream_File& file) {
      VG_Drawing_State& state = file.current_drawing_state();
      const VG_Logical_Point end = static_cast<VG_Polyline&>(object).points().back();
      // Each leak would show in its own part. The transform would move the end from 5,5 to
      // 2147483612,20, the view would give a box of 2, and the colour a red of 1.
      seen.push_back(std::to_string(end.x) + "," + std::to_string(end.y) + " box " +
                     std::to_string(state.get<VG_View>().box().maximum.x) + " red " +
                     std::to_string(state.get<VG_Color>().rgba().red));
      return VG_Result::Success;
    });
    ASSERT_OK(in.open(VG_Stream_File::Read));
    EXPECT_EQ(in.processAll(), VG_Result::End_Of_Stream);
    // Guards the access to the first element below, which has no meaning for an empty list.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "5,5 box 0 red 255");
  }
}

TEST(Synchronisation, TransformsWhatIsWrittenAndLeavesTheObjectAlone) {
  const Points points = {{1, 1}, {2, 1}, {2, 3}};
  const VG_Corners corners = {{{1, 1}, {2, 1}, {2, 3}, {1, 3}}};
  // A point is scaled, shifted and then turned. (1, 1) becomes (2 + 10, 3 + 20) = (12, 23), and
  // the quarter turn makes it (-23, 12). A negative coordinate is written with 2147483647 added,
  // hence 2147483624. The tilt of the ellipse wraps in a similar way: 60000 + 16384 - 65536 =
  // 10848. The view's corners are put back in order, smallest first.
  const std::pair<Writing, std::string> cases[] = {
      {inTurn(VG_Polymarker(points)), "M 3 2147483624,12 2147483624,14 2147483618,14"},
      {inTurn(VG_Contour_Set({1}, VG_Points(points).first(1))), "(Contour 1 1 2147483624,12)"},
      {inTurn(VG_Outline_Ellipse({{1, 1}, 5, -5, 0, 9, 60000})),
       "(Ellipse 2147483624,12 10,15 0,9 10848)"},
      {inTurn(with<VG_Text_Option_Bounds>(VG_Text({1, 1}, "a"), corners)),
       "(Text 2147483624,12 a (Bounds 2147483624,12 2147483624,14 2147483618,14 2147483618,12))"},
      {inTurn(VG_Inked_Area(corners)),
       "(InkedArea 2147483624,12 2147483624,14 2147483618,14 2147483618,12)"},
      {inTurn(VG_View({{1, 1}, {2, 3}})), "(View 2147483618,12 2147483624,14)"},
      {inTurn(VG_Units()),
       "(Units '' \r\n\t\t((-0 2 0 0)\r\n\t\t(-3 0 0 0)\r\n\t\t(-0 0 1 0)\r\n\t\t"
       "(2147483627 10 0 1)))"},
  };
  for (const auto& [write, text] : cases) {
    // std::ref makes both runs use the same stored object. With copies, a write that changed its
    // object would go unnoticed.
    const Writing twice =
        inTurn(transformBy({{10, 20}, 2, 3, 90}), std::ref(write), std::ref(write));
    const std::string body = bodyOf(twice, {.target = 55, .binary = false});
    // If the first write had transformed the object itself, the second would apply the transform
    // again and the halves would differ.
    EXPECT_EQ(body.substr(0, body.size() / 2), body.substr(body.size() / 2));
    EXPECT_EQ(body.substr(body.find_first_not_of("\r\n ", body.size() / 2)), text);
  }
}

}  // namespace
}  // namespace g2d_test
