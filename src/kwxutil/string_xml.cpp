// The String's XML escaping and unescaping.

#include <charconv>
#include <iterator>

#include "kwxutil/string.h"
#include "os/digits.h"
#include "os/surrogates.h"

namespace KWXUtil {
namespace {

struct NamedReference {
  std::u16string_view text;
  char16_t character;
  bool isQuote;
};

constexpr NamedReference kNamedReferences[] = {
    {u"&lt;", u'<', false},   {u"&gt;", u'>', false},  {u"&amp;", u'&', false},
    {u"&apos;", u'\'', true}, {u"&quot;", u'"', true},
};

constexpr std::u16string_view kNumericOpening = u"&#";
constexpr size_t kShortestNumericReference = 4;

const NamedReference* namedReferenceFor(char16_t unit, bool quotes) {
  for (const auto& reference : kNamedReferences) {
    if (reference.character == unit && (quotes || !reference.isQuote)) return &reference;
  }
  return nullptr;
}

const NamedReference* namedReferenceAt(std::u16string_view text) {
  for (const auto& reference : kNamedReferences) {
    if (text.starts_with(reference.text)) return &reference;
  }
  return nullptr;
}

bool isPrintableAscii(char16_t unit) { return unit >= 0x20 && unit < 0x80; }

// Two hexadecimal digits below 0x100, decimal from there on.
void appendNumericReference(String& out, char16_t unit) {
  out.append(kNumericOpening);
  if (unit < 0x100) {
    out += u'x';
    out += static_cast<char16_t>(os::kHexDigits[unit >> 4]);
    out += static_cast<char16_t>(os::kHexDigits[unit & 0xF]);
  } else {
    char digits[5];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), unsigned{unit}).ptr;
    for (const char digit : std::string_view(digits, end)) out += static_cast<char16_t>(digit);
  }
  out += u';';
}

// The value of what stands between "&#" and ";". Nothing is checked: a unit that is no hexadecimal
// digit counts as -1, and the sum wraps.
uint32_t numericValue(std::u16string_view body) {
  uint32_t value = 0;
  if (body.starts_with(u'x')) {
    for (const char16_t unit : body.substr(1)) value = value * 16 + os::hexDigitValue(unit);
  } else {
    for (const char16_t unit : body) value = value * 10 + unit - u'0';
  }
  return value;
}

void appendCharacter(String& out, uint32_t value) {
  if (os::isSupplementary(value)) {
    out += os::highSurrogate(value);
    out += os::lowSurrogate(value);
  } else {
    out += static_cast<char16_t>(value);  // a zero unit appends nothing
  }
}

}  // namespace

String String::xmlEscape(bool quotes) const {
  const std::u16string_view text = wideView();
  String out;
  size_t copied = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    const NamedReference* named = namedReferenceFor(unit, quotes);
    if (!named && isPrintableAscii(unit)) continue;

    out.append(text.substr(copied, at - copied));
    copied = at + 1;
    if (named) {
      out.append(named->text);
    } else if (unit != 0) {
      appendNumericReference(out, unit);
    }
  }
  out.append(text.substr(copied));
  return out;
}

String String::xmlUnescape() const {
  std::u16string_view rest = wideView();
  String out;
  for (size_t at; (at = rest.find(u'&')) != rest.npos;) {
    out.append(rest.substr(0, at));
    rest.remove_prefix(at);
    if (rest.size() >= kShortestNumericReference && rest.starts_with(kNumericOpening)) {
      rest.remove_prefix(kNumericOpening.size());
      const size_t semicolon = rest.find(u';');
      if (semicolon == rest.npos) return String(wideView());
      appendCharacter(out, numericValue(rest.substr(0, semicolon)));
      rest.remove_prefix(semicolon + 1);
    } else {
      const NamedReference* named = namedReferenceAt(rest);
      out += named ? named->character : u'&';
      rest.remove_prefix(named ? named->text.size() : 1);
    }
  }
  out.append(rest);
  return out;
}

}  // namespace KWXUtil
