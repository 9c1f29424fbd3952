// Merging, the limits of the point forms, and bounds.

#include "g2d/attributes/line_weight.h"
#include "g2d/drawables/all.h"
#include "g2d/state/drawing_state.h"
#include "os/text_metrics.h"
#include "samples.h"

namespace g2d_test {
namespace {

// Each letter stands for a point.
Points pointsOf(std::string_view letters) {
  // A letter becomes the x of a point through its character code, with y at 0: 'a' is the point
  // 97,0. merged() relies on this when it casts each x back to a letter.
  Points points;
  for (char letter : letters) points.push_back({letter, 0});
  return points;
}

// Writes one drawable for each word, and gives a word for each drawable of the stream.
template <class Drawable>
std::string merged(const Texts& words) {
  // The words share one stream because joining takes place between a drawable and those written
  // before it. Separate streams would give nothing to join.
  const std::string stream = written([&](VG_Stream_File& file) -> VG_Result {
    for (const std::string& word : words) {
      const Points points = pointsOf(word);
      VG_TRY(Drawable(points, false).write(file));
      // Joining can reverse points on their way to the stream, so this checks that the array
      // handed to the drawable has kept its order.
      EXPECT_EQ(points, pointsOf(word));
    }
    return VG_Result::Success;
  });
  std::string result;
  for (const Drawable& drawable : objectsIn<Drawable>(stream)) {
    // A space marks the border between two drawables, so a result without one means that every
    // word ended up in a single object.
    if (!result.empty()) result += ' ';
    for (VG_Logical_Point point : drawable.points()) result += static_cast<char>(point.x);
  }
  return result;
}

// A polyline joins when its first or last point equals an end of the line so far, and it is
// reversed where needed: "axy" meets "abc" at a and goes in front as "yx". "cxa" touches both ends
// and is appended. "bx" meets an inner point and stays apart. The last row grows at both ends: ab,
// cab, dcab, dcabe, fdcabe, gfdcabe.
TEST(Merging, JoinsPolylinesAtEitherEnd) {
  const std::pair<Texts, std::string> cases[] = {
      {{"abc", "axy"}, "yxabc"},
      {{"abc", "cxy"}, "abcxy"},
      {{"abc", "xyc"}, "abcyx"},
      {{"abc", "xya"}, "xyabc"},
      {{"abc", "cxa"}, "abcxa"},
      {{"abc", "bx"}, "abc bx"},
      {{"ab", "ca", "dc", "be", "fd", "gf"}, "gfdcabe"},
  };
  for (const auto& [words, result] : cases) EXPECT_EQ(merged<VG_Polyline>(words), result);
  // Markers are loose points, so they join without a shared end, and the b that occurs twice is
  // kept twice.
  EXPECT_EQ(merged<VG_Polymarker>({"ab", "b", "xy"}), "abbxy");
}

// Strips need two common points, in an order that continues the strip. "xydc" works after reversal
// to "cdyx", but "dcxy" has its edge the wrong way round in both directions and stays separate.
// Three points are one triangle whose corners may be reordered, so "dcx" still adds x after
// "abcd". In the same way a stored "abc" is turned to "bca" to put the edge c, a at its end before
// x is added.
TEST(Merging, JoinsTriangleStripsOnASharedEdge) {
  const std::pair<Texts, std::string> cases[] = {
      {{"abcd", "xyab"}, "xyabcd"}, {{"abcd", "cdxy"}, "abcdxy"},    {{"abcd", "xydc"}, "abcdyx"},
      {{"abcd", "baxy"}, "yxabcd"}, {{"abcd", "dcxy"}, "abcd dcxy"}, {{"abcd", "dcx"}, "abcdx"},
      {{"abcd", "dxc"}, "abcdx"},   {{"abcd", "cxd"}, "abcdx"},      {{"abcd", "xcd"}, "abcdx"},
      {{"abcd", "abx"}, "xabcd"},   {{"abcd", "axb"}, "xabcd"},      {{"abcd", "bxa"}, "xabcd"},
      {{"abcd", "xba"}, "xabcd"},   {{"abc", "axc"}, "bcax"},        {{"abc", "axy"}, "abc axy"},
  };
  for (const auto& [words, result] : cases) EXPECT_EQ(merged<VG_Polytriangle>(words), result);
}

// The marker read under the translation already stands at 101,1. Writing it with the same
// translation in force must not move it to 201,1, while the new marker at 2,2 has yet to be moved
// and comes out at 102,2.
TEST(PointSets, AreTransformedOnlyOnce) {
  const auto moving = [](VG_Stream_File& file) {
    file.transform().translation = {100, 0};
    file.set_transform_switch(true);
    return VG_Result::Success;
  };
  MemoryFile in(kHeader + "M 1 1,1" + kEnd);
  ASSERT_OK(moving(in.file));
  ASSERT_OK(in.open(VG_Stream_File::Read));
  // The first read delivers the header and the second the marker. The cast below depends on
  // exactly these two reads.
  ASSERT_OK(in.readObject());
  ASSERT_OK(in.readObject());
  const auto& moved = static_cast<VG_Polymarker&>(*in.file.current_object());
  EXPECT_EQ(bodyOf(inTurn(moving, moved, VG_Polymarker(Points{{2, 2}})), {.binary = false}),
            "\r\n   M 1 101,1\r\n   M 1 102,2");
}

// Coordinates go out as differences, but the polygon must keep absolute points, or its second
// write would start from the wrong place. That write begins at -10,-10 (F6FF F6FF), the step from
// the last point 100010,10 back to 100000,0. For the two markers the 32-bit form takes 18 bytes,
// against 9 for an origin plus 10 for the 16-bit form.
TEST(PointSets, StayAbsoluteWhenWrittenAgain) {
  VG_Polygon polygon(Points{{100000, 0}, {100010, 0}, {100010, 10}});
  const Writing write = [&](VG_Stream_File& file) { return polygon.write(file); };
  EXPECT_EQ(bodyOf(inTurn(write, write)),
            fromHex("46 4F A0860100 00000000  10 03 0000 0000 0A00 0000 0000 0A00"
                    "10 03 F6FF F6FF 0A00 0000 0000 0A00"));
  // An origin does not pay for two points.
  EXPECT_EQ(bodyOf(inTurn(VG_Polymarker(polygon.points().first(2)))),
            fromHex("6D 02 A0860100 00000000 0A000000 00000000"));
}

// A count from 1 to 255 takes one byte. A zero byte announces a 16-bit count less 256, so 256 is
// stored as 0000 and 65791 as FFFF. One more point no longer fits and the ASCII form takes over.
TEST(PointSets, TurnToTheAsciiFormBeyondTheLargestCount) {
  const std::pair<int32_t, std::string> cases[] = {{255, fromHex("8D FF")},
                                                   {256, fromHex("8D 00 0000")},
                                                   {65791, fromHex("8D 00 FFFF")},
                                                   {65792, "M 65792 0,0 1,0 2,0 3,0    4,0"}};
  for (const auto& [count, start] : cases) {
    Points points;
    // Steps of 1 keep the differences within 16 bits even where x itself exceeds 32767, so the
    // count alone decides the form. Distinct x values also expose a lost or repeated point.
    for (int32_t i = 0; i < count; ++i) points.push_back({i, 0});
    const VG_Contour_Set contour({count}, points);
    const std::string stream = written(inTurn(VG_Polymarker(points), contour));
    EXPECT_EQ(stream.substr(kHeader.size(), start.size()), start);
    EXPECT_TRUE(std::ranges::equal(objectsIn<VG_Polymarker>(stream).at(0).points(), points));
    EXPECT_TRUE(objectsIn<VG_Contour_Set>(stream).at(0) == contour);
  }
}

// The short form 12 has 16-bit fields and 72 has 32-bit ones. A radius of 32768 already takes the
// long form. So does -1, which in 16 bits would be FFFF, and that is read back as 65535.
TEST(Ellipses, WithEqualAnglesHaveShortForms) {
  const auto circle = [](int32_t radius) {
    return bodyOf(inTurn(VG_Outline_Ellipse({{5, 6}, radius, radius, 0, 0})));
  };
  EXPECT_EQ(circle(10), fromHex("12 0500 0600 0A00"));
  EXPECT_EQ(circle(32768), fromHex("72 05000000 06000000 00800000"));
  EXPECT_EQ(circle(-1), fromHex("72 05000000 06000000 FFFFFFFF"));
}

// Gives the box as minimum x, minimum y, maximum x, maximum y. The weight has to be in the drawing
// state before extend_bounds() runs, since the box is worked out from the state of the file at
// that moment.
std::array<int32_t, 4> boundsOf(VG_Drawable&& drawable, int32_t weight = 0) {
  VG_Stream_File file;
  file.current_drawing_state().get<VG_Line_Weight>() = VG_Line_Weight(weight);
  drawable.extend_bounds(file);
  const auto [minimum, maximum] = drawable.bounds();
  return {minimum.x, minimum.y, maximum.x, maximum.y};
}

using Box = std::array<int32_t, 4>;

// Half of weight 5, rounded down to 2, widens the box on each side: 0 becomes -2 and 10 becomes
// 12. At INT32_MAX the addition stops at the limit instead of wrapping round. Gouraud lines ignore
// the weight.
TEST(Bounds, OfPointsAllowForTheLineWeight) {
  const Points points = {{0, 10}, {INT32_MAX, -10}};
  EXPECT_EQ(boundsOf(VG_Polyline(points), 5), (Box{-2, -12, INT32_MAX, 12}));
  EXPECT_EQ(boundsOf(VG_Contour_Set({2}, points), 5), (Box{-2, -12, INT32_MAX, 12}));
  EXPECT_EQ(boundsOf(VG_Gouraud_Polyline(points, VG_Vector<VG_RGBA32>(2)), 5),
            (Box{0, -10, INT32_MAX, 10}));
}

// A box depends on the state it was computed under, such as the line weight, so a copy takes the
// points but starts with the empty box.
TEST(Bounds, AreNotCopiedWithThePoints) {
  VG_Stream_File file;
  VG_Polyline line(pointsOf("ab"));
  line.extend_bounds(file);
  EXPECT_EQ(VG_Polyline(line).bounds(), VG_Logical_Box::empty());
}

// Angles count 65536 to a turn, and maxima come out one larger than the point reached. From 8192
// to 24576, 45 to 135 degrees, the ends lie at x 930 and 1070 with y 1070, and the extreme between
// them at y 1100. The row from 57344 to 73728 crosses the zero angle and must include the extreme
// on the right. Equal angles mean the whole ellipse, and huge radii stop at the integer limits.
TEST(Bounds, OfAnArcHoldItsEndsAndTheExtremesOnIt) {
  const std::pair<VG_Ellipse_Shape, Box> cases[] = {
      {{{1000, 1000}, 100, 50}, {900, 950, 1101, 1051}},
      {{{1000, 1000}, 100, 50, 9, 9}, {900, 950, 1101, 1051}},
      {{{1000, 1000}, 100, 50, 0, 65536, 8192}, {920, 920, 1080, 1080}},
      {{{1000, 1000}, 100, 100, 8192, 24576}, {930, 1070, 1071, 1101}},
      {{{1000, 1000}, 100, 100, 57344, 73728}, {1070, 930, 1101, 1071}},
      {{{0, 0}, INT32_MIN, INT32_MIN}, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}},
  };
  for (const auto& [shape, box] : cases) EXPECT_EQ(boundsOf(VG_Outline_Ellipse(shape)), box);
}

// Without a measurer or corners the box shrinks to the position. The measurer reports 2048 by 2500
// for "Hi" with 2048 as its third value, and the box takes 1000/2048 of this: 1000 wide and 1220
// high. An empty text gets no height either, and the line weight of 9 changes nothing.
TEST(Bounds, OfATextComeFromItsCornersOrItsMeasures) {
  EXPECT_EQ(boundsOf(VG_Text({1, 2}, "Hi")), (Box{1, 2, 1, 2}));
  // The measurer is in force until the end of the test, so the case without one has to come before
  // it.
  const os::ScopedTextMeasurer measurer([](const os::FontFace& face, std::u16string_view text) {
    EXPECT_TRUE(face == (os::FontFace{.name = u"Arial", .pitchAndFamily = 0x12}));
    return os::TextExtent{1024 * static_cast<int32_t>(text.size()), 2500, 2048};
  });
  EXPECT_EQ(boundsOf(VG_Text({1, 2}, "Hi"), 9), (Box{1, 2, 1001, 1222}));
  EXPECT_EQ(boundsOf(VG_Text({1, 2}, "")), (Box{1, 2, 1, 2}));
  EXPECT_EQ(boundsOf(VG_Text({2147483000, 0}, "Hi")), (Box{2147483000, 0, INT32_MAX, 1220}));
  // Corners given with the text take precedence over both the measurer and the position 50,50. No
  // two corners of the diamond span its box, so all four must be taken into account.
  const VG_Corners diamond = {{{5, 0}, {9, 5}, {5, 9}, {0, 5}}};
  EXPECT_EQ(boundsOf(with<VG_Text_Option_Bounds>(VG_Text({50, 50}, "Hi"), diamond)),
            (Box{0, 0, 9, 9}));
}

}  // namespace
}  // namespace g2d_test
