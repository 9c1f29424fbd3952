#pragma once

#include <string>
#include <string_view>
#include <vector>

// One sheet to be published.
struct MxPlLSQEntry {
  std::u16string title;
  std::u16string zrgName;  // The drawing.
  std::u16string layoutName;
  std::u16string sheetIdentifier;

  bool hasPlotPort = false;
  double lowerLeftX = 0;
  double lowerLeftY = 0;
  double upperRightX = 0;
  double upperRightY = 0;

  // Where the sheet's markups come from, for a sheet that is published with them.
  std::u16string markupPropertiesFile;
  std::u16string originalPackageName;
  std::u16string parentPackagePath;
};

// A sheet list: what was, or is to be, published.
struct MxPlLSQData {
  static constexpr int kPackagePerSheet = 0;
  static constexpr int kOnePackage = 1;

  int sheetType = kOnePackage;
  std::vector<MxPlLSQEntry> entries;
  std::u16string destinationName;
  std::u16string plotSettingsFile;
  std::u16string sheetSetFile;

  // The rest is handed to the publisher and never read from a file.
  std::u16string password;
  bool publishing = false;
  bool republishing = false;
  bool interactive = false;

  // Replaces what a file holds. False, with nothing changed, when it is not a sheet list.
  bool readLSQ(const std::u16string& path);
  bool parse(std::string_view contents);

  // The contents of a sheet-list file. It tells whether there is a password, never which.
  std::string toText() const;
};
