#pragma once

#include <cstddef>
#include <string>

#include "markup/selection_path.h"

// The values that the details pane can show.
enum class DetailsValue {
  SetFileName = 0,
  SetFolder = 1,
  DrawingStatus = 2,
  DrawingFile = 3,
  DrawingFolder = 4,
  DrawingSize = 5,
  DrawingTime = 6,
  SheetAuthor = 7,
  MarkupStatus = 8,  // As a decimal number from 0 to 3.
  MarkupAuthor = 9,
  MarkupCreated = 10,
  SetStatus = 11,
  HistoryHeading = 12,
  History = 13,
  NotesHeading = 14,
  Notes = 15,
};

// How much the pane shows of a value: of the history and the notes `os::kShownTextLength`
// characters, of every other value `os::kShownLineLength` (os/shown_text.h).
size_t shownLengthOf(DetailsValue value);

// The text of one value, as far as the pane shows it. Empty when `path` does not lead to the
// record that holds it.
std::u16string detailsValueText(const MxKvSelectionPath& path, DetailsValue value);
