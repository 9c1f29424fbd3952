/*
 * Maps each theme element to a colour: three take the accent given at construction, the others are
 * fixed, so a new accent means a new theme object.
 */
#include "ui/theme.h"

QColor CQlUiTheme::GetColor(QlUiThemeElement element) const {
  using enum QlUiThemeElement;
  switch (element) {
    case ActiveCaption:
    case ActiveCategoryBackground:
    case SelectionBackground:
      return accent_;
    case Frame:
    case CategoryBackground:
    case CategoryBorder:
      // This constructor ignores the alpha bits, so the six-digit colours are opaque.
      return QColor(0x66707C);
    case CaptionText:
    case CategoryText:
    case SelectionText:
    case ValueBackground:
    case InspectorBackground:
      return Qt::white;
    case Background:
    case NameBackground:
    case DescriptionBackground:
    case ButtonFace:
      return QColor(0xEFEFEF);
    case Light:
    case ButtonFrame:
      return QColor(0xFFB000);
    case ReadOnlyBackground:
      return QColor(0xF8F8F8);
    case Grid:
      return QColor(0xB8BCC2);
    case ReadOnlyText:
      return QColor(0x555555);
    case InspectorText:
    case DescriptionText:
    case ButtonGlyph:
      return QColor(0x202020);
  }
  // Reached only by a value outside the enumeration, and gives an invalid colour.
  return {};
}
