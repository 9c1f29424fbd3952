#pragma once

#include <optional>
#include <string>
#include <string_view>

// Writes a line into the command line's history.
void mxutPrintf(std::u16string_view line);

// Asks for a line of text. Nothing when the user cancels.
std::optional<std::u16string> mxedGetString(std::u16string_view prompt);

// Asks until the answer is empty or the beginning of one of the keywords, which are separated by
// spaces and matched without regard to case. Gives that whole keyword, an empty text for an empty
// answer, and nothing when the user cancels.
std::optional<std::u16string> mxedGetKword(std::u16string_view prompt,
                                           std::u16string_view keywords);

// Shows the ordinary command prompt again.
void mxedPostCommandPrompt();
