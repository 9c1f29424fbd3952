#pragma once

// An index that names nothing.
inline constexpr int kNoIndex = -1;

// Names a set, a sheet of it or a markup of that sheet by position. A sheet index means something
// only with a set index, a markup index only with both.
struct MxKvSelectionPath {
  int set = kNoIndex;
  int sheet = kNoIndex;
  int markup = kNoIndex;

  friend bool operator==(const MxKvSelectionPath&, const MxKvSelectionPath&) = default;
};
