#pragma once

// The strings of the resource module "MxKwxMarkupUiRes.dll". In a string, "%s" stands for the next
// argument and "%1", "%2" for a numbered one; "&" marks the mnemonic of a caption.
enum class StringId {
  CancelCaption = 104,
  CommandMarkup = 120,
  CommandMarkupClose = 121,
  CommandOpenPackage = 122,

  FileNotAccessible = 135,
  FileReadOnly = 136,
  NotAvailable = 137,
  FilePresent = 138,
  FileMissing = 139,
  PackagePresent = 140,
  PackageMissing = 141,
  YesNoKeywords = 142,
  FileSize = 156,  // The short size, the number of bytes.

  OpenPackageCaption = 157,
  PackagePrompt = 158,
  PromptFileMissing = 159,  // The path.
  PromptReadOnly = 160,     // The path.
  PackageFilter = 161,
  RecentPackages = 162,
  OpenPackage = 163,

  MarkupTabName = 167,
  TreeCaption = 170,
  DetailsButton = 172,
  BrowseCaption = 174,
  HideAlertCaption = 175,
  PreviewButton = 256,
  NoPreview = 257,

  PaletteName = 2100,
  RepublishTip = 2211,
  ShowAllSheetsTip = 2220,
  HideSheetsWithoutMarkupsTip = 2221,
  ViewRedlineTip = 2250,
  ViewDrawingTip = 2251,
  ViewPackageTip = 2252,

  FirstPropertyDescription = 2255,  // Plus the property's id.
  PreviewDescription = 2272,
  FirstPropertyName = 2280,  // Plus the property's id.
  HistoryHeading = 2292,
  NotesHeading = 2294,

  DetailsCaption = 2350,
  FirstStatusName = 2351,  // Plus the status.
  PreviewCaption = 2356,

  // The pieces of a history entry. They are written into packages.
  HistoryHeader = 2357,  // %1 the user, %2 the time.
  HistoryStatus = 2358,  // %1 the status.
  HistoryNote = 2359,    // %1 the note.
  HistoryEnd = 2360,

  FirstAlertTitle = 2400,  // Plus the alert's index.
  FirstAlertText = 2430,   // Plus the alert's index.

  OpenDrawingCaption = 2511,
  DrawingFilter = 2512,
  ViewerOfferCaption = 2513,
  ViewerOffer = 2514,  // The path.
  GeneralFilter = 2515,
  StandardsFilter = 2516,
  TemplateFilter = 2517,
  BadPassword = 2523,  // The path.
  SaveAsCaption = 2524,
  HelpLink = 2526,

  // Lines for the command line.
  SheetSetsBusy = 2530,
  SheetHasNoMarkups = 2531,   // The sheet's name.
  MarkupHasNoView = 2532,     // The markup's label.
  NothingToRepublish = 2533,  // The path.

  // Notices of a package that is sound but in a form that this system does not read: the first
  // two take the path and one of the reasons.
  UnreadFormAtOpen = 2540,
  UnreadFormAtSave = 2541,
  NotDeflatedReason = 2542,
  TooLargeReason = 2543,
  OtherEncryptionReason = 2544,
  // A save stopped because no password that opens the package was given. The path.
  SaveWithoutPassword = 2545,
  // The reason that a save did not happen when what it wrote would not open again.
  TooLargeToSaveReason = 2546,
};

constexpr StringId operator+(StringId first, int offset) {
  return static_cast<StringId>(static_cast<int>(first) + offset);
}
