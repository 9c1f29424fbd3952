#pragma once

#include <QColor>
#include <QFont>

#include <array>

// The colours, fonts and column width that the parts of one property inspector share.
namespace ui {

enum class InspectorColor {
  Background,
  Text,
  NameBackground,
  ValueBackground,
  Grid,
  ReadOnlyText,
  SelectionBackground,
  SelectionText,
  ReadOnlyBackground,
  DescriptionBackground,
  DescriptionText,
  CategoryBorder,
  CategoryBackground,
  CategoryText,
  ActiveCategoryBackground,
  ButtonFace,
  ButtonFrame,
  ButtonGlyph,
};

struct InspectorLook {
  static constexpr int kColorCount = static_cast<int>(InspectorColor::ButtonGlyph) + 1;
  // The room between a text and the edge of its cell.
  static constexpr int kPadding = 4;

  QColor operator[](InspectorColor color) const { return colors[static_cast<int>(color)]; }

  std::array<QColor, kColorCount> colors;
  QFont font;
  QFont boldFont;
  int namePercent = 42;  // The name column's share of the width.
  bool showsGrid = true;
  bool showsSelection = true;
};

}  // namespace ui
