/*
 * Gives the markup tests a common fixture that starts a host, supplies a palette without a window
 * and shortens opening, running commands and changing a set. The manager and the document manager
 * come from global accessors, so a test sees the same objects as the commands it runs. The tab is
 * not connected by default: a test that needs it points `manager.tab` at the fixture's own.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "host/commands.h"
#include "host/documents.h"
#include "markup/control_id.h"
#include "markup/manager.h"
#include "markup/palette_window.h"
#include "os/path.h"
#include "sample/review_package.h"
#include "support/markup/markup_host.h"

// A host with the module in it, one empty drawing, and stand-ins for the palette and its tab.

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the process in a folder for as long as it lives, where relative names are taken.
class InFolder {
 public:
  explicit InFolder(const os::Path& folder) {
    std::filesystem::current_path(os::toSystemPath(folder));
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  ~InFolder() { std::filesystem::current_path(before_); }

 private:
  // The initialiser runs before the constructor's body, so this is the folder from before the
  // change.
  std::filesystem::path before_ = std::filesystem::current_path();
};

struct FakePalette : PaletteWindow {
  bool hasWindow() const override { return created; }
  bool create(host::Frame&) override { return created = true; }
  void registerTool(std::u16string_view, std::u16string_view) override {}
  void restorePlacement(const host::Rect&) override {}
  bool isShown() const override { return shown; }
  void setShown(bool value) override { shown = value; }
  bool floats() const override { return true; }
  bool rollsUpByItself() const override { return false; }
  void rollOut() override {}

  bool created = false;
  bool shown = false;
};

struct FakeTab final : MxKvBaseTab {
  void resetViewButtons() override {}
  void updateButtons(bool enable) override { viewButtonsEnabled = enable; }
  void refreshSetSelector() override {}
  bool isButtonEnabled(int) const override { return viewButtonsEnabled; }
  // Only the drawing button can be pressed; the other ids report false whatever `drawingPressed`
  // says.
  bool isButtonPressed(int id) const override {
    return drawingPressed && id == static_cast<int>(ControlId::ViewDrawing);
  }

  bool viewButtonsEnabled = false;
  bool drawingPressed = true;
};

struct MarkupTest : testing::Test, support::MarkupHost {
  MarkupTest() {
    // The factory has to be in place before the first document, since a new document can bring the
    // palette up.
    setPaletteFactory([] { return std::make_unique<FakePalette>(); });
    documents.newDocument();
  }
  ~MarkupTest() override {
    // The tab dies with the fixture, while the manager is reached through a global accessor and
    // must not keep a pointer to it.
    manager.tab = nullptr;
    // A start of the busy state without its end would leave the depth above 0.
    EXPECT_EQ(user.busyDepth, 0);
  }

  bool open(const os::Path& path, std::u16string password = {}) {
    return manager.openPackage(path, password);
  }

  void run(std::u16string_view command) {
    EXPECT_EQ(mxedCommandStack().execute(command), Mrdx::ErrorStatus::Ok);
  }

  // Sets the first markup of the first sheet to Done, which leaves the set modified. The set
  // therefore needs a sheet with a markup at these indices.
  void changeSet(int set) { manager.setMarkupStatus({set, 0, 0}, MxKvMarkupStatus::Done); }

  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  MxApDocManager& documents = *mxDocManagerPtr();
  FakeTab tab;
};
