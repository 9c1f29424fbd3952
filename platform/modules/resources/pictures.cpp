// Lines of one pixel run along half coordinates, where they cover whole pixels.
#include "modules/resources/pictures.h"

#include <map>

namespace {

using host::Argb;
using host::kInk;
using host::kNoPaint;
using host::Picture;
using Shape = host::PictureShape;
using Points = std::vector<host::PicturePoint>;

// Alpha is the top byte, then red, green and blue: 0xFFD22B2B is opaque, with red at D2. A colour
// that lost its leading FF would no longer be opaque.
constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kSlate = 0xFF4A5562;
constexpr Argb kGrey = 0xFF98A0AA;
constexpr Argb kRed = 0xFFD22B2B;
constexpr Argb kBlue = 0xFF1F66C1;
constexpr Argb kGreen = 0xFF218739;
constexpr Argb kAmber = 0xFFFFC233;
constexpr Argb kBrown = 0xFF8A5A00;
constexpr Argb kCream = 0xFFFFE6A8;

// The outline closes by itself, so the first corner is not repeated at the end. Without a stroke
// only the inside is painted.
Shape polygon(Points corners, Argb fill, Argb stroke = kNoPaint) {
  return {Shape::Kind::Polygon, std::move(corners), fill, stroke};
}

// An outlined box takes half coordinates and a plain one whole coordinates. With a one-pixel
// outline, 0.5 to 15.5 covers pixels 0 to 15, the full width of an icon; without one, 9 to 15
// fills pixels 9 to 14.
Shape box(float left, float top, float right, float bottom, Argb fill, Argb stroke = kNoPaint) {
  return polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, fill, stroke);
}

// Stays open between its last point and its first, and paints no inside: the colour goes in the
// place of the stroke, after an empty fill.
Shape line(Points points, Argb color, float width = 1) {
  return {Shape::Kind::Polyline, std::move(points), kNoPaint, color, width};
}

// An ellipse is given by two opposite corners of the box around it. Centre 8, 8 and radius 5 give
// 3, 3 and 13, 13; a stroke of width 2, centred on that edge, then reaches from 2 to 14.
Shape circle(float x, float y, float radius, Argb fill, Argb stroke = kNoPaint, float width = 1) {
  return {Shape::Kind::Ellipse,
          {{x - radius, y - radius}, {x + radius, y + radius}},
          fill,
          stroke,
          width};
}

// Shapes are listed from back to front, so a sheet comes before the title block that lies on it.
// Coordinates are those of a 16 by 16 square.
Picture icon(std::vector<Shape> shapes) { return {16, 16, std::move(shapes)}; }
Picture glyph(std::vector<Shape> shapes) { return {12, 12, std::move(shapes)}; }

// The box in which a review comes back.
Shape packageBody() { return box(1.5, 5.5, 14.5, 14.5, kCream, kBrown); }
// Its lower edge is the upper edge of the body, from 1.5 to 14.5 at height 5.5, so the two must be
// moved together.
Shape packageLid() {
  return polygon({{3.5, 1.5}, {12.5, 1.5}, {14.5, 5.5}, {1.5, 5.5}}, kAmber, kBrown);
}

Picture markedPackage() {
  return icon({packageBody(), packageLid(),
               line({{4, 11.5}, {6.5, 8.5}, {8.5, 11.5}, {12, 8.5}}, kRed, 1.5)});
}

// Filled once when the module loads and constant from then on, which lets pointers to its pictures
// be given out. Were an id listed twice, the first picture would stay.
const std::map<IconId, Picture> kIcons = {
    {IconId::MarkupSet, markedPackage()},
    {IconId::Palette, markedPackage()},
    // A sheet with its title block.
    {IconId::Sheet, icon({box(0.5, 2.5, 15.5, 13.5, kWhite, kSlate), box(9, 10, 15, 13, kBlue),
                          line({{3.5, 10.5}, {3.5, 5.5}, {9.5, 5.5}, {9.5, 7.5}}, kSlate)})},
    {IconId::SheetWithoutDrawing,
     icon({box(0.5, 2.5, 15.5, 13.5, kWhite, kGrey), line({{5.5, 5.5}, {10.5, 10.5}}, kGrey, 1.3f),
           line({{10.5, 5.5}, {5.5, 10.5}}, kGrey, 1.3f)})},
    // The statuses: a ring, a diamond, a triangle and a square.
    {IconId::StatusNone, icon({circle(8, 8, 5, kWhite, kRed, 2)})},
    {IconId::StatusQuestion,
     icon({polygon({{8, 0.5}, {15.5, 8}, {8, 15.5}, {0.5, 8}}, kBlue, kBlue),
           line({{6, 6}, {6.8f, 4.6f}, {9.2f, 4.6f}, {10, 6}, {9.4f, 7.2f}, {8, 8}, {8, 9}}, kWhite,
                1.5),
           circle(8, 11.6f, 1, kWhite)})},
    {IconId::StatusForReview, icon({polygon({{8, 1.5}, {15, 14.5}, {1, 14.5}}, kAmber, kBrown),
                                    box(7, 6, 9, 10, 0xFF302000), box(7, 11, 9, 13, 0xFF302000)})},
    {IconId::StatusDone, icon({box(2.5, 2.5, 13.5, 13.5, kGreen, kGreen),
                               line({{4.5, 8.2f}, {7, 10.7f}, {11.5, 5.3f}}, kWhite, 2)})},
};

// The keys are views that own no text, so the names behind them must last as long as the map.
const std::map<std::u16string_view, Picture> kBitmaps = {
    // A printer.
    {bitmap_name::kRepublish,
     icon({box(3.5, 0.5, 12.5, 5.5, kWhite, kSlate), box(0.5, 5.5, 15.5, 12.5, kGrey, kSlate),
           box(3.5, 9.5, 12.5, 15.5, kWhite, kSlate), box(5, 11, 11, 12, kBlue),
           box(5, 13, 9, 14, kBlue)})},
    // A red pencil and its stroke.
    {bitmap_name::kViewRedline,
     icon({polygon({{11.5, 0.8f}, {14.7f, 4}, {7.2f, 11}, {4, 8}}, kRed),
           polygon({{4, 8}, {7.2f, 11}, {2.8f, 12.2f}}, kCream, kBrown),
           line({{1, 14.7f}, {6, 14}, {9, 15}, {15, 13.5}}, kRed, 1.5)})},
    // A set square.
    {bitmap_name::kViewDrawing,
     icon({polygon({{1.5, 0.8f}, {15.2f, 14.5}, {1.5, 14.5}}, 0xFF9CC4F5, kBlue),
           polygon({{4.5, 8}, {8, 11.5}, {4.5, 11.5}}, kWhite, kBlue)})},
    {bitmap_name::kViewPackage, icon({packageBody(), packageLid(), box(6, 8, 10, 10, kBrown)})},
    {bitmap_name::kShowAllSheets,
     glyph({box(4.5, 1.5, 10.5, 7.5, kWhite, kInk), box(1.5, 4.5, 7.5, 10.5, kWhite, kInk)})},
    {bitmap_name::kHideSheetsWithoutMarkups,
     glyph({box(1.5, 1.5, 10.5, 10.5, kWhite, kInk), circle(6, 6, 2, kNoPaint, kRed, 1.4f)})},
    {bitmap_name::kExpanded, glyph({line({{2.5, 8}, {6, 4}, {9.5, 8}}, kWhite, 1.6f)})},
    {bitmap_name::kCollapsed, glyph({line({{2.5, 4}, {6, 8}, {9.5, 4}}, kWhite, 1.6f)})},
    // A list, and a picture.
    {bitmap_name::kDetails,
     glyph({box(1, 2, 3, 4, kBlue), box(1, 5, 3, 7, kBlue), box(1, 8, 3, 10, kBlue),
            box(4, 2, 11, 3, kInk), box(4, 5, 11, 6, kInk), box(4, 8, 11, 9, kInk)})},
    {bitmap_name::kPreview,
     glyph({box(0.5, 1.5, 11.5, 10.5, kWhite, kInk), circle(8.5, 4, 1.2f, kAmber),
            polygon({{1, 10}, {4.5, 4.5}, {7, 8}, {8.5, 6.5}, {11, 10}}, kGreen)})},
};

// Both arguments must give the same Key, since it is deduced from each. The pointer leads into the
// map, without a copy of the picture.
template <class Key>
const Picture* find(const std::map<Key, Picture>& pictures, Key key) {
  const auto found = pictures.find(key);
  return found == pictures.end() ? nullptr : &found->second;
}

}  // namespace

// Null for an id without a picture. The map keeps ownership, so the caller must not delete the
// result.
const host::Picture* findIcon(IconId id) { return find(kIcons, id); }

// Names are compared by their characters, case included, not by address; the view passed in need
// only last for the call.
const host::Picture* findBitmap(std::u16string_view name) { return find(kBitmaps, name); }
