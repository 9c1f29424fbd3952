#pragma once

#include <optional>
#include <string>
#include <vector>

// Makes packages such as reviewers send back, for samples, tests and benchmarks:
//
//   sample::writePackage(path, {.sheets = {{.name = u"Plan", .markups = {{.label = u"Door"}}}}});
//
// Sheet N, counted from 1, gets the id "sheet-N" and the entries "sheetN\descriptor.xml",
// "sheetN\markups.xml", "sheetN\thumbnail.png" and "sheetN\state.txt". The global section comes
// first, with the sheet list "global\sheets.lsq".
namespace sample {

struct Markup {
  std::u16string label{};
  std::u16string status = u"Question";  // Empty: the markup has no status.
  std::u16string author = u"Robin";
  std::u16string history{};
  std::u16string created = u"2006-11-30T08:15:07";
  std::u16string view = u"0 0 10 4";  // Two opposite corners on the paper.
};

// In millimetres from the paper's lower left corner.
struct Point {
  double x;
  double y;
};
using Stroke = std::vector<Point>;

// The outline of the rectangle with these opposite corners.
Stroke frame(double x1, double y1, double x2, double y2);

struct Sheet {
  std::u16string name{};
  std::vector<Markup> markups{};
  std::u16string drawing = u"plan.zrg";  // As the sheet list names it.
  std::u16string layout = u"Layout1";
  std::u16string layoutHandle{};  // Hexadecimal.
  std::u16string author = u"Dana";
  double paperWidth = 420;  // In millimetres.
  double paperHeight = 297;
  std::optional<double> plotOrder{};  // Otherwise the sheet's number.
  std::vector<Stroke> strokes{};      // With any, the sheet has "sheetN\graphics.g2d".
  int thumbnailWidth = 212;           // In pixels.
  std::u16string descriptorName = u"descriptor.xml";

  // The bytes of three resources. One that is not given is made to suit the sheet; one that is
  // empty is left out.
  std::optional<std::string> definition{};
  std::optional<std::string> thumbnail{};
  std::optional<std::string> drawingState{};
};

struct ReviewPackage {
  std::vector<Sheet> sheets{};
  std::u16string password{};
  // Unless given, it lists every sheet in plot order; when empty it is left out.
  std::optional<std::string> sheetList{};
};

// Sheets "Sheet 1" and so on, each with the markups "Markup 1" and so on.
ReviewPackage uniformPackage(int sheetCount, int markupsPerSheet);

[[nodiscard]] bool writePackage(const std::u16string& path, const ReviewPackage& package);

// Writes a drawing that has the layouts of these sheets.
[[nodiscard]] bool writeDrawing(const std::u16string& path, const std::vector<Sheet>& sheets);

}  // namespace sample
