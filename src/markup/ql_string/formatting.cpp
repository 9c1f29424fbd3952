#include "markup/ql_string/formatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "os/text.h"

namespace {

using Text = std::u16string_view;

constexpr int kLargestField = 1023;
constexpr int kNoPrecision = -1;
constexpr int kDefaultRealPrecision = 6;
constexpr int kMostInserts = 99;

constexpr Text kSignedTypes = u"di";
constexpr Text kUnsignedTypes = u"uoxXp";
constexpr Text kRealTypes = u"fFeEgG";
constexpr Text kTextTypes = u"sS";
constexpr Text kCharacterTypes = u"cC";

// What follows a "%": flags, width, precision, size and type.
struct Conversion {
  Text flags;
  bool leftAligned = false;
  int width = 0;
  int precision = kNoPrecision;
  bool isShort = false;
  bool is64Bit = false;
  char16_t type = u's';

  bool has(char16_t flag) const { return flags.find(flag) != Text::npos; }
  bool isOneOf(Text types) const { return types.find(type) != Text::npos; }
};

struct Argument {
  int64_t integer = 0;
  double real = 0;
  std::u16string text;
};

bool take(Text& rest, Text prefix) {
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  return true;
}

Text takeAll(Text& rest, Text set) {
  const Text taken = rest.substr(0, rest.find_first_not_of(set));
  rest.remove_prefix(taken.size());
  return taken;
}

// Gives `limit` + 1 for anything above `limit`.
int takeNumber(Text& rest, int limit) {
  int number = 0;
  for (const char16_t digit : takeAll(rest, u"0123456789")) {
    number = std::min(number * 10 + (digit - u'0'), limit + 1);
  }
  return number;
}

// Without `arguments`, a "*" is malformed.
int takeField(Text& rest, std::va_list* arguments) {
  if (!arguments || !take(rest, u"*")) return takeNumber(rest, kLargestField);
  return std::clamp(va_arg(*arguments, int), -kLargestField - 1, kLargestField + 1);
}

std::optional<Conversion> takeConversion(Text& rest, std::va_list* arguments) {
  Conversion conversion;
  conversion.flags = takeAll(rest, u"-+ #0");
  const int width = takeField(rest, arguments);
  conversion.leftAligned = width < 0 || conversion.has(u'-');
  conversion.width = std::abs(width);
  if (take(rest, u".")) conversion.precision = std::max(takeField(rest, arguments), kNoPrecision);
  conversion.isShort = take(rest, u"h");
  conversion.is64Bit = take(rest, u"I64") || !takeAll(rest, u"lz").empty();
  if (rest.empty() || std::max(conversion.width, conversion.precision) > kLargestField) return {};

  conversion.type = rest.front();
  rest.remove_prefix(1);
  for (const Text types : {kSignedTypes, kUnsignedTypes, kRealTypes, kTextTypes, kCharacterTypes}) {
    if (conversion.isOneOf(types)) return conversion;
  }
  return {};
}

std::u16string readText(const Conversion& conversion, std::va_list& arguments) {
  if (conversion.isShort || conversion.type == u'S') {
    if (const char* text = va_arg(arguments, const char*)) return os::toUtf16(text);
  } else if (const char16_t* text = va_arg(arguments, const char16_t*)) {
    return text;
  }
  return u"(null)";
}

int64_t readInteger(const Conversion& conversion, std::va_list& arguments) {
  if (conversion.is64Bit || conversion.type == u'p') return va_arg(arguments, int64_t);
  const int value = va_arg(arguments, int);
  if (conversion.isOneOf(kSignedTypes)) {
    return conversion.isShort ? static_cast<int16_t>(value) : value;
  }
  return conversion.isShort ? static_cast<uint16_t>(value) : static_cast<uint32_t>(value);
}

Argument readArgument(const Conversion& conversion, std::va_list& arguments) {
  Argument argument;
  if (conversion.isOneOf(kTextTypes)) {
    argument.text = readText(conversion, arguments);
  } else if (conversion.isOneOf(kCharacterTypes)) {
    argument.text.assign(1, static_cast<char16_t>(va_arg(arguments, int)));
  } else if (conversion.isOneOf(kRealTypes)) {
    argument.real = va_arg(arguments, double);
  } else {
    argument.integer = readInteger(conversion, arguments);
  }
  return argument;
}

template <class... Form>
std::u16string digitsOf(Form... numberAndForm) {
  char digits[2 * kLargestField];
  return {digits, std::to_chars(digits, std::end(digits), numberAndForm...).ptr};
}

std::u16string signOf(const Conversion& conversion, bool negative) {
  return negative ? u"-" : conversion.has(u'+') ? u"+" : conversion.has(u' ') ? u" " : u"";
}

void padFront(std::u16string& text, int width, char16_t fill) {
  text.insert(0, std::max<ptrdiff_t>(width - std::ssize(text), 0), fill);
}

std::u16string joinNumber(const Conversion& conversion, const std::u16string& prefix,
                          std::u16string digits, bool mayFillWithZeros) {
  if (mayFillWithZeros && conversion.has(u'0') && !conversion.leftAligned) {
    padFront(digits, conversion.width - static_cast<int>(prefix.size()), u'0');
  }
  return conversion.isOneOf(u"XpFEG") ? os::toUpper(prefix + digits) : prefix + digits;
}

std::u16string integerText(const Conversion& conversion, int64_t value) {
  const bool isSigned = conversion.isOneOf(kSignedTypes);
  const bool negative = isSigned && value < 0;
  const auto bits = static_cast<uint64_t>(value);
  const int base = conversion.type == u'o' ? 8 : conversion.isOneOf(u"xXp") ? 16 : 10;

  std::u16string digits = value == 0 ? u"" : digitsOf(negative ? -bits : bits, base);
  padFront(digits, conversion.precision == kNoPrecision ? 1 : conversion.precision, u'0');
  std::u16string prefix = isSigned ? signOf(conversion, negative) : u"";
  if (conversion.has(u'#') && value != 0 && base != 10) prefix = base == 8 ? u"0" : u"0x";
  return joinNumber(conversion, prefix, digits, conversion.precision == kNoPrecision);
}

std::u16string realText(const Conversion& conversion, double value) {
  const auto form = conversion.isOneOf(u"fF")   ? std::chars_format::fixed
                    : conversion.isOneOf(u"eE") ? std::chars_format::scientific
                                                : std::chars_format::general;
  const int precision =
      conversion.precision == kNoPrecision ? kDefaultRealPrecision : conversion.precision;
  return joinNumber(conversion, signOf(conversion, std::signbit(value)),
                    digitsOf(std::abs(value), form, precision), std::isfinite(value));
}

std::u16string convert(const Conversion& conversion, const Argument& argument) {
  std::u16string text;
  if (conversion.isOneOf(kTextTypes) || conversion.isOneOf(kCharacterTypes)) {
    text = argument.text.substr(0, static_cast<size_t>(conversion.precision));
  } else if (conversion.isOneOf(kRealTypes)) {
    text = realText(conversion, argument.real);
  } else {
    text = integerText(conversion, argument.integer);
  }
  if (!conversion.leftAligned) padFront(text, conversion.width, u' ');
  text.resize(std::max<size_t>(text.size(), conversion.width), u' ');
  return text;
}

// Moves what stands before the next "%" to `out` and drops the "%". False when there is none.
bool copyToPercent(Text& rest, std::u16string& out) {
  const Text plain = rest.substr(0, rest.find(u'%'));
  out += plain;
  rest.remove_prefix(plain.size());
  return take(rest, u"%");
}

struct Insert {
  size_t position;  // In the message's plain text.
  int number;
  Conversion conversion;
};

Text takeEscape(Text& rest) {
  if (take(rest, u"n")) return u"\r\n";
  if (take(rest, u"r")) return u"\r";
  if (take(rest, u"t")) return u"\t";
  const Text itself = rest.substr(0, 1);
  rest.remove_prefix(1);
  return itself;
}

bool parseMessage(Text rest, std::u16string& plain, std::vector<Insert>& inserts) {
  while (copyToPercent(rest, plain) && !rest.starts_with(u'0')) {
    if (rest.empty()) return false;
    const int number = takeNumber(rest, kMostInserts);
    if (number == 0) {
      plain += takeEscape(rest);
      continue;
    }
    std::optional<Conversion> conversion = Conversion();
    if (take(rest, u"!")) {
      conversion = takeConversion(rest, nullptr);
      if (!take(rest, u"!")) return false;
    }
    if (!conversion || number > kMostInserts) return false;
    inserts.push_back({plain.size(), number, *conversion});
  }
  return true;
}

// The first insert that names an argument tells its type; one that none names is stepped over.
std::vector<Argument> readInsertArguments(const std::vector<Insert>& inserts,
                                          std::va_list& arguments) {
  int count = 0;
  for (const Insert& insert : inserts) count = std::max(count, insert.number);
  Conversion unused;
  unused.type = u'p';
  std::vector<Argument> values;
  for (int number = 1; number <= count; ++number) {
    const auto first = std::ranges::find(inserts, number, &Insert::number);
    values.push_back(readArgument(first == inserts.end() ? unused : first->conversion, arguments));
  }
  return values;
}

}  // namespace

std::optional<std::u16string> formatPrintf(Text format, std::va_list& arguments) {
  std::u16string out;
  while (copyToPercent(format, out)) {
    if (take(format, u"%")) {
      out += u'%';
    } else if (const auto conversion = takeConversion(format, &arguments)) {
      out += convert(*conversion, readArgument(*conversion, arguments));
    } else {
      return {};
    }
  }
  return out;
}

std::optional<std::u16string> formatInserts(Text format, std::va_list& arguments) {
  std::u16string message;
  std::vector<Insert> inserts;
  if (!parseMessage(format, message, inserts)) return {};
  const std::vector<Argument> values = readInsertArguments(inserts, arguments);
  for (auto insert = inserts.rbegin(); insert != inserts.rend(); ++insert) {
    message.insert(insert->position, convert(insert->conversion, values[insert->number - 1]));
  }
  return message;
}
