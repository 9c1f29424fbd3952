/*
 * Measures text through whichever measurer is installed, and gives nothing without one.
 */
#include "os/text_metrics.h"

#include <utility>

namespace os {
namespace {

TextMeasurer installed;

}  // namespace

std::optional<TextExtent> measureText(const FontFace& face, std::u16string_view text) {
  return installed ? installed(face, text) : std::nullopt;
}

ScopedTextMeasurer::ScopedTextMeasurer(TextMeasurer measurer)
    : previous_(std::exchange(installed, std::move(measurer))) {}

// Nested scopes must end in reverse order, or an outdated measurer comes back.
ScopedTextMeasurer::~ScopedTextMeasurer() { installed = std::move(previous_); }

}  // namespace os
