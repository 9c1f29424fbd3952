#include "os/shown_text.h"

#include "os/surrogates.h"

namespace os {
namespace {

constexpr std::u16string_view kEllipsis = u"...";

}  // namespace

std::u16string shownText(std::u16string_view text, size_t bound) {
  if (isShownWhole(text, bound)) return std::u16string(text);
  const size_t kept =
      std::max(bound, kEllipsis.size() + 2) - kEllipsis.size();  // Less than the text.
  size_t head = (kept + 1) / 2;
  size_t tail = kept - head;
  // Neither cut may fall between the two units of one character.
  if (isLowSurrogate(text[head])) --head;
  if (isLowSurrogate(text[text.size() - tail])) --tail;

  std::u16string shown;
  shown.reserve(head + kEllipsis.size() + tail);
  shown.append(text.substr(0, head)).append(kEllipsis).append(text.substr(text.size() - tail));
  return shown;
}

}  // namespace os
