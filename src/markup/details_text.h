#pragma once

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

// The text of one value. Empty when `path` does not lead to the record that holds it.
std::u16string detailsValueText(const MxKvSelectionPath& path, DetailsValue value);
