/*
 * Shortens texts to a pixel width and tidies line ends, white space and empty texts. Both fitting
 * functions halve the range between a length that fits and one that does not, so they measure a
 * long text just a few times. The text is changed in place, except in `asAttributeValue`, which
 * returns a new one.
 */
#include "markup/text_helpers.h"

#include "markup/ql_string/ql_string.h"
#include "markup/resources.h"
#include "os/shown_text.h"
#include "os/surrogates.h"

namespace {

constexpr std::u16string_view kEllipsis = u"...";

// The length of the longest beginning that fits, but at least 1. The whole text does not fit.
size_t fittingLength(std::u16string_view text, const TextMeasure& measure, int width) {
  // With 10 characters of 7 pixels and a width of 30, the range 1 to 10 shrinks to 1 to 5, 3 to 5
  // and 4 to 5, and the result is 4.
  size_t fits = 1;
  size_t tooLong = text.size();
  while (tooLong - fits > 1) {
    const size_t middle = fits + (tooLong - fits) / 2;
    (measure(text.substr(0, middle)) <= width ? fits : tooLong) = middle;
  }
  return fits;
}

}  // namespace

bool fitTextToWidth(std::u16string& text, const TextMeasure& measure, int width) {
  if (text.size() <= 1 || measure(text) <= width) return false;
  const size_t fits = fittingLength(text, measure, width);
  // Half a character cannot be drawn.
  text.resize(os::isLowSurrogate(text[fits]) ? fits + 1 : fits);
  // Three characters make room for the three dots: "ABCDEFGH" with 5 fitting becomes "AB...". The
  // first character stays, so in a very narrow space the result can be wider than `width`.
  for (size_t count = 0; count < kEllipsis.size(); ++count) removeLastCharacter(text);
  text += kEllipsis;
  return true;
}

bool fitTextToWidthInMiddle(std::u16string& text, const TextMeasure& measure, int width) {
  // A text that even the shortest cut would show whole cannot be shortened, however wide it is.
  if (os::isShownWhole(text, 0) || measure(text) <= width) return false;
  // The longest cut text that fits lies between the shortest and the whole, which does not fit.
  size_t fits = 0;
  size_t tooLong = text.size();
  while (tooLong - fits > 1) {
    const size_t middle = fits + (tooLong - fits) / 2;
    (measure(os::shownText(text, middle)) <= width ? fits : tooLong) = middle;
  }
  text = os::shownText(text, fits);
  return true;
}

void removeLastCharacter(std::u16string& text) {
  // A text that is one surrogate pair has 2 units, which is not more than `units`, so it stays
  // whole.
  const size_t units = !text.empty() && os::isLowSurrogate(text.back()) ? 2 : 1;
  if (text.size() > units) text.resize(text.size() - units);
}

void normalizeLineEnds(std::u16string& text) {
  if (text.find(u"\r\r\n") == text.npos) return;
  QlString normal(text);
  // The longer run goes first. The second replacement alone would turn CR CR CR LF into CR CR LF
  // and leave one return too many.
  normal.Replace(u"\r\r\r\n", u"\r\n", false, 0);
  normal.Replace(u"\r\r\n", u"\r\n", false, 0);
  text = std::move(normal);
}

void defaultTextIfEmpty(std::u16string& text) {
  if (text.empty()) text = loadResourceString(StringId::NotAvailable);
}

std::u16string asAttributeValue(std::u16string_view text) {
  std::u16string value;
  value.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    // The CR of a CR LF is dropped and its LF gives the space, so the pair becomes one space,
    // while two LFs become two.
    if (unit == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') continue;
    value += unit == u'\t' || unit == u'\r' || unit == u'\n' ? u' ' : unit;
  }
  return value;
}
