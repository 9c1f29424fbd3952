#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The warnings and questions of the module, each with what its text takes as argument.
enum class Alert {
  OpenReadOnly = 1,  // Question; the path.
  NoFileChosen = 2,
  PackageUnreadable = 3,   // The path.
  SaveFailed = 7,          // The path.
  NoSheetList = 8,         // The path.
  PackageMissing = 9,      // The path; also raised for a drawing.
  RepublishFailed = 10,    // The path.
  PackagePartlyRead = 11,  // The path.
  ServerUnavailable = 12,
  DrawingNotOpened = 13,    // The layout's name.
  ShadedView = 14,          // Question that the user can suppress.
  DrawingNotFound = 15,     // Question; the path.
  SaveReadOnly = 16,        // Question; the path.
  DiscardChanges = 17,      // Question; the path.
  SheetListDiffers = 18,    // Question.
  SaveTargetInUse = 19,     // The path.
  PackageAlreadyOpen = 20,  // The path.
  OverlayFailed = 21,       // The drawing's path.
};

// True for Yes and OK, and at once for an alert that the user has suppressed.
bool showAlert(Alert alert, std::u16string_view argument = {});

std::u16string loadAlertTitle(Alert alert);

// Not an alert but a plain message: the package at `path` is protected, and no password that the
// user gave opens it.
void showBadPasswordNotice(const std::u16string& path);

// The same at a save: nothing was written, since no password that opens the package was given.
void showSaveWithoutPasswordNotice(const std::u16string& path);

// The same when the package that a save wrote would not open again here, since it is larger than
// what this system reads: the old package stays.
void showTooLargeToSaveNotice(const std::u16string& path);

// When is a package found in a form that is not read.
enum class Occasion { Open, Save };

// A plain message that the package at `path` is sound, but in the form that `code` names, one of
// host::PackageReader's `isUnreadForm`; at a save, that the save did not happen.
void showUnreadFormNotice(int32_t code, const std::u16string& path, Occasion occasion);
