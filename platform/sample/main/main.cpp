// make-sample FOLDER: writes the review of a small house, "house-review.kwx", and its drawings.

#include <iostream>
#include <map>

#include "os/file_system.h"
#include "os/replace.h"
#include "os/text.h"
#include "sample/review_package.h"

namespace {

using sample::frame;
using sample::Sheet;
using sample::Stroke;

// In pixels. Paper of the default size, 420 by 297 mm, then gets 255 rows, from 360 * 297 / 420 =
// 254.57.
constexpr int kThumbnailWidth = 360;
// Sheets with the same one of these names become layouts of one drawing file.
constexpr char16_t kPlans[] = u"house-plans.zrg";
constexpr char16_t kElevations[] = u"house-elevations.zrg";

// The outline of the house seen from the front, standing at `x`, `y`.
std::vector<Stroke> houseFront(double x, double y) {
  // On the cover, with `x` 140 and `y` 90, the walls reach from 140 to 280, the ridge lies at 210,
  // 235 and the ground line runs from 115 to 305.
  return {frame(x, y, x + 140, y + 90),
          {{x - 10, y + 90}, {x + 70, y + 145}, {x + 150, y + 90}, {x - 10, y + 90}},
          frame(x + 58, y, x + 82, y + 40),
          frame(x + 15, y + 15, x + 45, y + 40),
          frame(x + 95, y + 15, x + 125, y + 40),
          frame(x + 15, y + 55, x + 45, y + 80),
          frame(x + 95, y + 55, x + 125, y + 80),
          {{x - 25, y}, {x + 165, y}}};
}

// Takes the inner walls by value, so that it can add to them what both floors share: the outer
// wall as two outlines, and the stair.
std::vector<Stroke> floorPlan(std::vector<Stroke> walls) {
  walls.push_back(frame(50, 65, 370, 260));
  walls.push_back(frame(55, 70, 365, 255));
  // Eight steps: the first spans 175 to 185, the last 245 to 255, where the inner outline of the
  // wall runs.
  for (double y = 175; y < 255; y += 10) walls.push_back(frame(190, y, 230, y + 10));  // The stair.
  return walls;
}

// Without markups the sheet still gets its markup definition, with no instances in it.
Sheet cover() {
  return {.name = u"A-001 Cover",
          .drawing = kPlans,
          .layout = u"Cover",
          .layoutHandle = u"1A",
          .strokes = houseFront(140, 90)};
}

// The status `<None>` is ordinary text and is written like the others. Only an empty status would
// leave the property out.
Sheet groundFloor() {
  return {.name = u"A-101 Ground Floor",
          .markups = {{u"Widen the front door", u"Question", u"Robin Okafor",
                       u"Robin Okafor\r\nA wheelchair needs 900 mm clear. Can the frame move?\r\n",
                       u"2006-11-28T09:12:40", u"180 52 245 108"},
                      {u"Kitchen island too close", u"For Review", u"Mirela Ionescu",
                       u"Mirela Ionescu\r\nLeave 1200 mm between island and counter.\r\n",
                       u"2006-11-28T14:03:05", u"262 172 358 248"},
                      {u"Name this room", u"<None>", u"Søren Lund", u"", u"2006-11-29T08:45:00",
                       u"70 170 170 240"},
                      {u"Stair handrail added", u"Done", u"Robin Okafor",
                       u"Dana Whitfield\r\nStatus changed to: Done\r\n", u"2006-11-27T16:30:12",
                       u"182 165 238 266"}},
          .drawing = kPlans,
          .layout = u"Ground Floor",
          .layoutHandle = u"1B",
          .strokes = floorPlan({{{55, 155}, {150, 155}},
                                {{190, 255}, {190, 110}},
                                {{230, 255}, {230, 155}, {365, 155}},
                                {{200, 70}, {200, 95}, {214, 90}, {225, 70}},
                                frame(285, 195, 335, 215),
                                frame(240, 235, 365, 255)})};
}

// The wardrobe markup has no history. Unlike an empty status, an empty history is still written,
// as a property with an empty value.
Sheet firstFloor() {
  return {.name = u"A-102 First Floor",
          .markups = {{u"Bathroom needs a window", u"Question", u"Søren Lund",
                       u"Søren Lund\r\nOr is there mechanical ventilation?\r\n",
                       u"2006-11-29T10:20:31", u"290 180 378 268"},
                      {u"Wardrobe depth 600", u"Done", u"Mirela Ionescu", u"",
                       u"2006-11-28T15:41:19", u"48 78 100 158"}},
          .drawing = kPlans,
          .layout = u"First Floor",
          .layoutHandle = u"1C",
          .strokes = floorPlan({frame(55, 70, 190, 165), frame(230, 70, 365, 165),
                                frame(300, 190, 365, 255), frame(55, 90, 75, 150),
                                frame(110, 80, 160, 135), frame(275, 80, 320, 135)})};
}

Sheet elevations() {
  // With its ground line this view covers 20 to 210 across the paper, so the one added next, which
  // begins at 248, stays clear of it.
  std::vector<Stroke> strokes = houseFront(45, 90);
  strokes.insert(strokes.end(), {frame(255, 90, 385, 180), frame(248, 180, 392, 235),
                                 frame(280, 105, 360, 130), frame(350, 235, 365, 255)});
  return {.name = u"A-201 Elevations",
          .markups = {{u"Check the roof pitch", u"For Review", u"Robin Okafor",
                       u"Robin Okafor\r\nThe permit allows 35° at most.\r\n",
                       u"2006-11-30T08:15:07", u"28 172 202 244"}},
          .drawing = kElevations,
          .layout = u"Elevations",
          .layoutHandle = u"2A",
          .strokes = strokes};
}

// A scan: no drawing is known for it.
Sheet siteSurvey() {
  // The empty `drawing` has to be spelled out, because the default names a drawing. It also keeps
  // the sheet out of the files that `writeSample` makes.
  return {.name = u"S-900 Site Survey",
          .markups = {{u"Oak tree is protected", u"Question", u"Mirela Ionescu",
                       u"Mirela Ionescu\r\nKeep the foundations 5 m from the trunk.\r\n",
                       u"2006-11-30T11:02:55", u"270 170 345 245"}},
          .drawing = u"",
          .layout = u"Survey",
          .author = u"County Survey Office",
          .strokes = {{{40, 70}, {90, 265}, {380, 250}, {350, 60}, {40, 70}},
                      frame(140, 120, 240, 190),
                      {{307, 185}, {287, 205}, {307, 228}, {328, 205}, {307, 185}}}};
}

// Writes the drawings first and the package last. When a step fails, the drawings written until
// then stay in the folder.
bool writeSample(const os::Path& folder) {
  sample::ReviewPackage review{
      .sheets = {cover(), groundFloor(), firstFloor(), elevations(), siteSurvey()}};
  std::map<std::u16string, std::vector<Sheet>> drawings;
  // The loop needs a reference: the width has to reach the sheets in `review`, which
  // `writePackage` reads later. It is set before the sheet is copied into the map.
  for (Sheet& sheet : review.sheets) {
    sheet.thumbnailWidth = kThumbnailWidth;
    // Groups the sheets by drawing file: the cover and both floors go to the plans, the elevations
    // to a file of their own, and the survey to none.
    if (!sheet.drawing.empty()) drawings[sheet.drawing].push_back(sheet);
  }

  if (!os::createFolders(folder)) return false;
  for (const auto& [name, sheets] : drawings) {
    if (!sample::writeDrawing(os::joinPath(folder, name), sheets)) return false;
  }
  const os::Path package = os::joinPath(folder, u"house-review.kwx");
  const os::TemporaryFile staged = os::stageBeside(package, u".sample");
  // The conditions run from left to right and end at the first failure, so the staged file takes
  // the place of an earlier package only after it has been written and closed as a whole.
  return staged && sample::writePackage(staged.path(), review) &&
         os::replaceFile(staged.path(), package);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-sample FOLDER\n";
    return EXIT_FAILURE;
  }
  if (writeSample(os::toUtf16(argv[1]))) return EXIT_SUCCESS;
  std::cerr << "make-sample: cannot write the sample into " << argv[1] << '\n';
  return EXIT_FAILURE;
}
