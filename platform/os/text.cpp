/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and maps, compares and classifies
 * text one UTF-16 unit at a time. Both takeCodePoint overloads shorten the caller's view and give
 * U+FFFD for malformed input, so the conversions cannot fail and always move on. The letter
 * functions share one locale object, made on first use.
 */
#include "os/text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include "os/surrogates.h"

namespace os {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Each of the two `take` functions removes one character from the front of a non-empty text.
char32_t takeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!isSurrogate(first)) return first;
  // Only the first unit is gone here, so an ordinary character after a lone high surrogate is
  // still read. The pair D83D DE00 gives U+1F600.
  if (isLowSurrogate(first) || text.empty() || !isLowSurrogate(text.front())) return kReplacement;
  const char32_t second = text.front();
  text.remove_prefix(1);
  return joinSurrogates(first, second);
}

char32_t takeCodePoint(std::string_view& text) {
  // The smallest code point that needs each number of trailing bytes. Anything lower is an
  // overlong form: C0 80 would give 0, which is below 0x80.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const size_t trail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // A refused sequence loses only its lead byte, and reading resumes at the next one. E2 82 41
  // thus becomes U+FFFD twice, then A.
  if (lead < 0xC0 || lead > 0xF4 || text.size() < trail) return kReplacement;
  // Keeps the payload of the lead byte: five bits with one trailing byte, four with two, three
  // with three.
  char32_t point = lead & (0x3F >> trail);
  for (const char byte : text.substr(0, trail)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    point = point << 6 | (byte & 0x3F);
  }
  if (point < kSmallest[trail] || point > kLastCodePoint || isSurrogate(point)) return kReplacement;
  text.remove_prefix(trail);
  return point;
}

void appendUtf8(std::string& out, char32_t point) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  int trail = point < 0x80 ? 0 : point < 0x800 ? 1 : point < kFirstSupplementary ? 2 : 3;
  // The lead byte takes the topmost bits, and the loop adds six more per byte. U+20AC has two
  // trailing bytes and becomes E2 82 AC.
  out += static_cast<char>(kLeads[trail] | point >> 6 * trail);
  while (trail-- > 0) out += static_cast<char>(0x80 | (point >> 6 * trail & 0x3F));
}

// The C library's Unicode tables, whatever locale the user has chosen.
locale_t unicode() {
  static const locale_t locale = [] {
    // Should this locale be missing, the plain C one still handles ASCII letters.
    const locale_t full = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return full ? full : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

// Each unit maps to exactly one, so the length never changes, and the halves of a surrogate pair
// are mapped separately.
std::u16string mapUnits(std::u16string_view text, char16_t (*map)(char16_t)) {
  std::u16string mapped(text);
  std::transform(mapped.begin(), mapped.end(), mapped.begin(), map);
  return mapped;
}

}  // namespace

std::string toUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) appendUtf8(out, takeCodePoint(text));
  return out;
}

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const char32_t point = takeCodePoint(utf8);
    // No surrogate comes out of takeCodePoint, so a single unit written here is a whole character.
    if (point < kFirstSupplementary) {
      out += static_cast<char16_t>(point);
    } else {
      out += highSurrogate(point);
      out += lowSurrogate(point);
    }
  }
  return out;
}

char16_t toLower(char16_t unit) { return static_cast<char16_t>(towlower_l(unit, unicode())); }
char16_t toUpper(char16_t unit) { return static_cast<char16_t>(towupper_l(unit, unicode())); }
std::u16string toLower(std::u16string_view text) { return mapUnits(text, toLower); }
std::u16string toUpper(std::u16string_view text) { return mapUnits(text, toUpper); }

// The first units that differ in lower case decide; when one text begins the other, the shorter
// comes first. "ab" against "ABC" gives -1.
int compareIgnoreCase(std::u16string_view left, std::u16string_view right) {
  for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
    if (left[i] == right[i]) continue;
    if (const int difference = toLower(left[i]) - toLower(right[i])) return difference;
  }
  return (left.size() > right.size()) - (left.size() < right.size());
}

bool equalsIgnoreCase(std::u16string_view left, std::u16string_view right) {
  // Texts of different lengths cannot match, as case mapping keeps the length.
  return left.size() == right.size() && compareIgnoreCase(left, right) == 0;
}

bool isAlpha(char16_t unit) { return iswalpha_l(unit, unicode()); }
bool isAlphanumeric(char16_t unit) { return iswalnum_l(unit, unicode()); }
bool isSpace(char16_t unit) { return iswspace_l(unit, unicode()); }

// The result points into the caller's text and must not outlive it. Text that is all white space
// gives an empty view.
std::u16string_view trim(std::u16string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::u16string toDecimal(int64_t number) { return toUtf16(std::to_string(number)); }

}  // namespace os
