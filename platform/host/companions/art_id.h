/*
 * Gives code fixed names for the numbered icons, menus and commands and for the bitmaps, which are
 * identified by text. Icons, menus and commands are separate enumerations, so one number may stand
 * in two of them: 263 is both the palette icon and the command that republishes the markup sheets.
 */
#pragma once

#include <string_view>

// The icons, bitmaps and menus of the resource module "MxKwxMarkupUiRes.dll".

enum class IconId {
  MarkupSet = 224,
  Sheet = 225,
  // The four status icons keep the order of the status commands, 226 to 229 against 258 to 261, so
  // each pair lies 32 apart.
  StatusNone = 226,
  StatusQuestion = 227,
  StatusForReview = 228,
  StatusDone = 229,
  SheetWithoutDrawing = 230,
  Palette = 263,
};

namespace bitmap_name {
constexpr std::u16string_view kRepublish = u"REPUBLISH_BTN_BMP";
constexpr std::u16string_view kViewRedline = u"VIEW_REDLINE_BTN_BMP";
constexpr std::u16string_view kViewDrawing = u"VIEW_ZRG_BTN_BMP";
constexpr std::u16string_view kViewPackage = u"VIEW_KWX_BTN_BMP";
constexpr std::u16string_view kShowAllSheets = u"SHOW_ALL_SHEETS_BMP";
constexpr std::u16string_view kHideSheetsWithoutMarkups = u"HIDE_NON_MARKUP_SHEETS_BMP";
constexpr std::u16string_view kExpanded = u"CAT_EXPAND";
constexpr std::u16string_view kCollapsed = u"CAT_COLLAPSE";
constexpr std::u16string_view kDetails = u"DETAILS_BTN_BMP";
constexpr std::u16string_view kPreview = u"PREVIEW_BTN_BMP";
}  // namespace bitmap_name

enum class MenuId {
  MarkupSet = 240,
  Sheet = 244,
  Markup = 248,  // Its second entry is the submenu of the statuses, in their order.
  Republish = 256,
};

enum class MenuCommand {
  OpenSet = 241,
  CloseSet = 242,
  OpenSheet = 246,
  OpenMarkup = 252,
  RestoreMarkupView = 253,
  SaveSet = 254,
  StatusNone = 258,
  StatusQuestion = 259,
  StatusForReview = 260,
  StatusDone = 261,
  RepublishAllSheets = 262,
  RepublishMarkupSheets = 263,
};
