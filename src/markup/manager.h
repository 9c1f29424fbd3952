#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/selection_path.h"
#include "markup/set_record.h"
#include "markup/views.h"

// Owns the open markup sets, the selection and the list of recent packages. Everything runs on the
// host's user-interface thread. References to records last until a set is opened or closed.
class MxKvMarkupManager {
 public:
  // The one manager, created on first use.
  static MxKvMarkupManager& get();
  // The manager if there is one. For destructors, which must not create it.
  static MxKvMarkupManager* existing();
  // Deletes the manager and its sets, saving nothing.
  static void destroy();

  MxKvMarkupManager(const MxKvMarkupManager&) = delete;
  MxKvMarkupManager& operator=(const MxKvMarkupManager&) = delete;
  ~MxKvMarkupManager();

  // The indexes must be in range.
  MxKvMarkupSetRecord& setAt(int set);
  MxKvSheetRecord& sheetAt(int set, int sheet);
  MxKvMarkupRecord& markupAt(int set, int sheet, int markup);

  // The record that a path leads through, or null when an index is absent or out of range.
  MxKvMarkupSetRecord* findSet(const MxKvSelectionPath& path);
  MxKvSheetRecord* findSheet(const MxKvSelectionPath& path);
  MxKvMarkupRecord* findMarkup(const MxKvSelectionPath& path);

  MxKvSelectionPath selection() const { return {currentSet, currentSheet, currentMarkup}; }
  // Makes `path` the selection, lets its set remember it and refreshes the details. Always true.
  bool select(MxKvSelectionPath path);

  // Does nothing when `path` names no markup.
  void setMarkupStatus(const MxKvSelectionPath& path, MxKvMarkupStatus status);
  // Switches the details pane between the properties and the sheet's preview.
  void togglePreview();

  // Lets every sheet shown in that database and layout release its drawing; null matches any.
  // Switches the view buttons off when the selected sheet was among them.
  void releaseDrawing(const MxDbDatabase* database, MxDbObjectId layout);
  // Sets the view buttons by whether the host now shows an overlaid sheet of the selected set,
  // and answers the same. `path` is the file of the activated document, if it has one.
  bool onDocumentActivated(std::optional<std::u16string_view> path);

  // Reads the profile on the first call only. False when it holds no list of recent packages.
  bool loadSettings();
  // False when the list of recent packages could not be written.
  bool saveSettings();
  // Makes the package the newest of the recent ones. The next save adds it to the list as the
  // profile holds it then, so that the packages of other hosts that share the profile stay.
  void rememberRecentPackage(std::u16string path);

  // Gives the position of the set opened under exactly that path.
  bool findOpenSet(std::u16string_view path, int& index) const;
  // Opens or selects the package, which is known from then on by its whole path (a relative one is
  // taken in the process's folder). `password` receives what the user entered. True means "stop
  // asking": the package is open, or the user has been told why not.
  bool openPackage(std::u16string path, std::u16string& password);
  // Asks for packages until one opens (true) or the user cancels (false).
  bool openPackageLoop();
  // Makes that set current. Always false.
  bool selectSet(int index);
  // Closes that set without saving it. False for an index out of range.
  bool closeSet(int index);
  // Saves every modified set. Always true: a save that fails reports itself.
  bool saveAllModifiedSets();
  // Hands the selected set to the publisher: all its sheets, or only those with markups.
  bool republish(bool allSheets);

  std::vector<MxKvMarkupSetRecord> sets;  // In opening order.

  // Not owned; null while the view does not exist.
  MxKvBaseTab* tab = nullptr;
  MxKvBaseTree* tree = nullptr;
  MxKvBaseDetails* details = nullptr;

  int currentSet = kNoIndex;
  int currentSheet = kNoIndex;
  int currentMarkup = kNoIndex;

  bool previewMode = false;
  bool descriptionShown = true;               // The inspector's state while the preview hides it.
  std::deque<std::u16string> recentPackages;  // Oldest first.

 private:
  MxKvMarkupManager() = default;

  bool saveRecentPackages();

  bool settingsLoaded_ = false;
  std::deque<std::u16string> recentOpenedHere_;  // Since the list was last saved, oldest first.
};
