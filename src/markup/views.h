#pragma once

#include "markup/markup_status.h"
#include "markup/selection_path.h"

// All that the manager knows of the palette. A view stores its address in the manager when it is
// made and clears it when it is destroyed; the manager works without any of them.

class MxKvBaseTab {
 public:
  // Brings the three view buttons back to their default state.
  virtual void resetViewButtons() = 0;
  // Enables the republish button when a set is selected, and the view buttons as told.
  virtual void updateButtons(bool enableViewButtons) = 0;
  // Refills the set selector from the manager's sets.
  virtual void refreshSetSelector() = 0;
  virtual bool isButtonEnabled(int controlId) const = 0;
  virtual bool isButtonPressed(int controlId) const = 0;

 protected:
  ~MxKvBaseTab() = default;
};

class MxKvBaseTree {
 public:
  // Rebuilds the tree from the manager's sets and selection.
  virtual void rebuild() = 0;
  // Gives the item of that markup the image of `status`. False when the tree has no such item.
  virtual bool setStatusImage(const MxKvSelectionPath& item, MxKvMarkupStatus status) = 0;
  // Stores the tree's own settings in the profile.
  virtual void saveSettings() = 0;

 protected:
  ~MxKvBaseTree() = default;
};

class MxKvBaseDetails {
 public:
  // Rebuilds the pane for the current selection.
  virtual void refresh(bool withObjects, bool force) = 0;
  // Asks for a refresh once the current event has been handled. True when it was queued.
  virtual bool postRefresh(bool withObjects) = 0;
  virtual bool isDescriptionShown() const = 0;

 protected:
  ~MxKvBaseDetails() = default;
};
