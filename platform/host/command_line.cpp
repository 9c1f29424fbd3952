/*
 * Passes command-line input and output to the host's user interface, and builds the keyword
 * question on top of the plain text one by asking again until an answer fits.
 */
#include "host/command_line.h"

#include <algorithm>

#include "host/user_interface.h"
#include "os/text.h"

namespace {

// The first keyword that fits wins, so order matters: with "Yes No None", "n" gives No and "non"
// gives None. An empty answer would fit the first keyword, so the caller deals with it beforehand.
std::optional<std::u16string> matchKeyword(std::u16string_view answer,
                                           std::u16string_view keywords) {
  while (!keywords.empty()) {
    const std::u16string_view keyword = keywords.substr(0, keywords.find(u' '));
    if (os::equalsIgnoreCase(keyword.substr(0, answer.size()), answer)) {
      return std::u16string(keyword);
    }
    // The last keyword has no space after it; the cap keeps the removal within the text.
    keywords.remove_prefix(std::min(keyword.size() + 1, keywords.size()));
  }
  return std::nullopt;
}

}  // namespace

void mxutPrintf(std::u16string_view line) { host::userInterface().printLine(line); }

std::optional<std::u16string> mxedGetString(std::u16string_view prompt) {
  return host::userInterface().readLine(prompt);
}

std::optional<std::u16string> mxedGetKword(std::u16string_view prompt,
                                           std::u16string_view keywords) {
  while (const auto line = mxedGetString(prompt)) {
    const std::u16string_view answer = os::trim(*line);
    if (answer.empty()) return u"";
    if (auto keyword = matchKeyword(answer, keywords)) return keyword;
    mxutPrintf(std::u16string(u"Please answer with one of: ").append(keywords));
  }
  return std::nullopt;
}

void mxedPostCommandPrompt() { host::userInterface().showCommandPrompt(); }
