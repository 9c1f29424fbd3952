#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "markup/markup_status.h"

// What the host showed when a markup's view was last applied.
struct ViewRect {
  double height = 0;
  double width = 0;
  double centreX = 0;
  double centreY = 0;
};

// One reviewer's markup on a sheet.
struct MxKvMarkupRecord {
  // Takes over a property as a package names it, in any letter case. False for an unknown name,
  // which changes nothing, and for an unknown status, which counts as None. Of the properties that
  // have two names ("History" and "Remark", for example), the later text counts, but an empty one
  // never takes the place of a text.
  bool setProperty(std::u16string_view property, std::u16string_view value);

  // Fills `viewBox` from a list of four numbers or more (see os/number.h); a list with fewer, or
  // with an item that is no number, leaves it as it was.
  bool parseView(std::u16string_view text);

  // The user's changes. A text counts as an edit only when it differs from the old one.
  void setStatus(MxKvMarkupStatus newStatus);
  void setComment(std::u16string_view text);
  void setHistory(std::u16string_view text);

  bool isModified() const { return edited || status != savedStatus; }

  // Gives the history as a save would store it: a line about the new status and the note, in
  // front of the old history. False, with the old history alone, when there is neither.
  bool historyLine(std::u16string& text) const;
  // Stores that history, if it is new, and marks the markup edited.
  void appendHistory();

  std::u16string instanceId;
  std::u16string name;
  std::u16string label;
  MxKvMarkupStatus status = MxKvMarkupStatus::Unset;
  MxKvMarkupStatus savedStatus = MxKvMarkupStatus::Unset;  // The last status the history knows of.
  std::u16string author;
  std::u16string created;   // ISO 8601.
  std::u16string modified;  // ISO 8601.
  std::u16string history;
  std::u16string comment;  // The user's note; a save moves it into `history`.
  std::u16string view;
  std::u16string version;
  bool viewParsed = false;  // `viewBox` holds the numbers of `view`.
  std::array<double, 4> viewBox{};
  bool edited = false;  // Holds a change that is not on disk yet.
  std::u16string nodes;
  std::u16string objectRef;
  std::u16string propertiesId;
  std::optional<ViewRect> savedView;  // Only while the sheet's drawing is open.
  std::u16string markupType;
};
