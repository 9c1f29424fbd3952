#pragma once

#include <functional>
#include <string>
#include <string_view>

// The width of a text in pixels. A longer text is never narrower than its beginning.
using TextMeasure = std::function<int(std::u16string_view)>;

// Shortens a text that is wider than `width` and ends it with "...". At least one character
// stays. True when it was shortened.
bool fitTextToWidth(std::u16string& text, const TextMeasure& measure, int width);
// The same, but the text keeps its beginning and its end around "...", so that names that differ
// only near their end stay told apart. At least its first and last character stay.
bool fitTextToWidthInMiddle(std::u16string& text, const TextMeasure& measure, int width);

// Unless it is the only one. A surrogate pair is one character.
void removeLastCharacter(std::u16string& text);

// Takes out the extra carriage returns that repeated text-mode writing puts before a line end.
void normalizeLineEnds(std::u16string& text);

// Replaces an empty text by the words for "not available".
void defaultTextIfEmpty(std::u16string& text);

// The text as an XML reader gives an attribute value that was written raw: each line end (CR LF,
// CR or LF) and each tab is one space. Keywords such as statuses are compared in this form.
std::u16string asAttributeValue(std::u16string_view text);
