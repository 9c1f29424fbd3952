#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// What a window shows of a name or a text that a package or a drawing gave, whatever its length.
//
// A text longer than its bound is shown as its beginning and its end around "...", so that two
// long names that differ only near one end stay told apart. Only the shown copy is cut: the
// records keep the whole text, and a save writes it as it was read. The bounds lie far beyond any
// real name or note, and keep what the window lays out and draws of one text to a few kilobytes.
namespace os {

// A name, a path or any value shown on one line: 1,024 characters. Wider than a window can show,
// and longer than the longest path that the file systems allow.
inline constexpr size_t kShownLineLength = 1024;
// A text of many lines, such as a markup's history or its notes: 65,536 characters.
inline constexpr size_t kShownTextLength = 64 * 1024;

// Whether `shownText` gives the text as it is.
constexpr bool isShownWhole(std::u16string_view text, size_t bound = kShownLineLength) {
  constexpr size_t kShortestCut = 5;  // "a...z"
  return text.size() <= std::max(bound, kShortestCut);
}

// At most `bound` UTF-16 units of `text`, "..." included. A character beyond U+FFFF is kept whole
// or left out whole.
std::u16string shownText(std::u16string_view text, size_t bound = kShownLineLength);

}  // namespace os
