#pragma once

#include <string>

enum class BrowseMode { Package, Drawing };

// Asks for a package: on the command line when dialogs are switched off or a script runs, else in
// a dialog. False when the user cancels.
bool choosePackagePath(std::u16string& path);

// True when the user chose a file that can be used. A chosen remote package is locked. The very
// first dialog of a mode starts in `initialFolder`; later ones in the folder of `path`, or, when
// there is no such folder, in that of the last choice.
bool browseForFile(std::u16string& path, BrowseMode mode);

bool promptForPackage(std::u16string& path);

// Where a dialog starts that has no folder on record: the user's documents.
std::u16string initialFolder();

// Creates a folder with every missing parent. True when it exists afterwards.
bool createFolderPath(const std::u16string& path);
