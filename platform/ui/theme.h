#pragma once

#include <QColor>

enum class QlUiThemeElement {
  Background = 8,
  ActiveCaption = 9,
  CaptionText = 11,
  Frame = 24,  // Also an inactive caption.
  CategoryBackground = 26,
  CategoryText = 27,
  ActiveCategoryBackground = 28,
  Light = 32,  // The lit edge of a pressed toggle.
  InspectorBackground = 40,
  InspectorText = 41,
  NameBackground = 42,
  ValueBackground = 43,
  Grid = 44,
  ReadOnlyText = 45,
  SelectionBackground = 46,
  SelectionText = 47,
  ReadOnlyBackground = 48,
  DescriptionBackground = 49,
  DescriptionText = 50,
  CategoryBorder = 51,
  ButtonFace = 52,
  ButtonFrame = 53,  // Around a pressed button.
  ButtonGlyph = 54,
};

// The colours that a palette set and its palettes share: greys and one accent.
class CQlUiTheme {
 public:
  explicit CQlUiTheme(const QColor& accent) : accent_(accent) {}

  QColor GetColor(QlUiThemeElement element) const;

 private:
  QColor accent_;
};
