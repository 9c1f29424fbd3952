#include "host/key_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/percent_coding.h"
#include "os/file_system.h"
#include "os/number.h"
#include "os/text.h"

namespace host {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kReservedInKeys = "=#[";

std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The text of a key, a value or a section's name. When `exact`, nothing for escaped bytes that
// are no UTF-8, since as text they would change.
std::optional<std::u16string> decode(std::string_view text, bool exact) {
  const std::string bytes = percentDecode(trimmed(text));
  std::u16string decoded = os::toUtf16(bytes);
  if (exact && os::toUtf8(decoded) != bytes) return std::nullopt;
  return decoded;
}

template <class Values>
auto findKey(Values& values, std::u16string_view key) {
  return std::find_if(values.begin(), values.end(),
                      [&](const auto& value) { return os::equalsIgnoreCase(value.first, key); });
}

// A line as it stands in the file, without its LF or CR LF. Every CR before the LF goes, so that
// the line reads back the same once it is written with an LF alone.
std::string_view withoutLineEnd(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  while (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

void appendValues(std::string& text, const KeyValueSection& section) {
  for (const auto& [key, value] : section.values) {
    text += percentEncode(os::toUtf8(key), kReservedInKeys) + '=' +
            percentEncode(os::toUtf8(value)) + '\n';
  }
  for (const std::string& line : section.keptLines) text += line + '\n';
}

// Whether a kept line is a value of that key, kept since its value escapes bytes that are no UTF-8.
bool isKeptValueOf(std::string_view line, std::u16string_view key) {
  line = trimmed(line);
  const size_t equals = line.find('=');
  if (equals == line.npos || line.starts_with('#')) return false;
  const auto decoded = decode(line.substr(0, equals), true);
  return decoded && os::equalsIgnoreCase(*decoded, key);
}

// What a parse holds of each record. Each counts twice, since its vector may grow to twice its
// size.
constexpr size_t sectionCost() { return 2 * sizeof(KeyValueSection); }
constexpr size_t valueCost(size_t characters) {
  return 2 * (characters * sizeof(char16_t) + 2 * sizeof(uint32_t));
}
constexpr size_t lineCost(size_t bytes) { return 2 * (sizeof(std::string) + bytes); }

// False, with nothing read, when `exact` and the key or the value would change as text, or when it
// would hold more than is left.
bool readValue(std::string_view key, std::string_view value, bool exact, KeyValueSection& section,
               os::Allowance& room) {
  auto decodedKey = decode(key, exact);
  auto decodedValue = decode(value, exact);
  if (!decodedKey || !decodedValue) return false;
  if (!room.take(valueCost(decodedKey->size() + decodedValue->size()))) return false;
  section.values.emplace_back(std::move(*decodedKey), std::move(*decodedValue));
  return true;
}

// `keepsUndecodable` keeps a value that would change as text among the lines it cannot read.
// Nothing once the file would hold more than `room` has left.
std::optional<KeyValueFile> parseLines(std::string_view contents, bool keepsUndecodable,
                                       os::Allowance& room) {
  if (contents.starts_with(kByteOrderMark)) contents.remove_prefix(kByteOrderMark.size());
  KeyValueFile file;
  KeyValueSection* section = &file.top;
  while (!contents.empty() && !room.refused()) {
    const size_t end = std::min(contents.find('\n'), contents.size() - 1) + 1;
    const std::string_view whole = withoutLineEnd(contents.substr(0, end));
    const std::string_view line = trimmed(whole);
    contents.remove_prefix(end);

    if (line.empty() || line.starts_with('#')) continue;
    const size_t equals = line.find('=');
    if (line.starts_with('[') && line.ends_with(']')) {
      if (!room.take(sectionCost())) break;
      section = &file.sections.emplace_back();
      const std::string_view name = line.substr(1, line.size() - 2);
      section->name = *decode(name, false);
      if (keepsUndecodable && !decode(name, true)) section->keptHeading = whole;
    } else if (equals == line.npos || !readValue(line.substr(0, equals), line.substr(equals + 1),
                                                 keepsUndecodable, *section, room)) {
      if (room.take(lineCost(whole.size()))) section->keptLines.emplace_back(whole);
    }
  }
  if (room.refused()) return std::nullopt;
  file.top.values.shrink_to_fit();
  for (KeyValueSection& each : file.sections) each.values.shrink_to_fit();
  file.sections.shrink_to_fit();
  return file;
}

}  // namespace

std::optional<std::u16string> KeyValueSection::text(std::u16string_view key) const {
  const auto found = findKey(values, key);
  if (found == values.end()) return std::nullopt;
  return std::u16string((*found).second);
}

std::optional<int32_t> KeyValueSection::integer(std::u16string_view key) const {
  return os::readExactDigits<int32_t>(os::toUtf8(text(key).value_or(u"")));
}

std::optional<double> KeyValueSection::real(std::u16string_view key) const {
  return os::readExactDigits<double>(os::toUtf8(text(key).value_or(u"")));
}

std::optional<bool> KeyValueSection::flag(std::u16string_view key) const {
  const auto value = text(key);
  if (value == u"true" || value == u"1") return true;
  if (value == u"false" || value == u"0") return false;
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> KeyValueSection::bytes(std::u16string_view key) const {
  const auto value = text(key);
  if (!value || value->size() % 2 != 0) return std::nullopt;
  const std::string digits = os::toUtf8(*value);
  std::vector<uint8_t> result;
  for (size_t at = 0; at < digits.size(); at += 2) {
    const auto byte = os::readExactDigits<uint8_t>(std::string_view(digits).substr(at, 2), 16);
    if (!byte) return std::nullopt;
    result.push_back(*byte);
  }
  return result;
}

void KeyValueSection::setText(std::u16string_view key, std::u16string_view value) {
  if (const auto found = findKey(values, key); found != values.end()) {
    values.setValue(found.index(), value);
  } else {
    values.emplace_back(key, value);
  }
  // A key holds one value, so the new one also replaces one that could not be read.
  std::erase_if(keptLines, [&](const std::string& line) { return isKeptValueOf(line, key); });
}

size_t KeyValueSection::heldBytes() const {
  size_t held = sectionCost();
  for (const auto& [key, value] : values) held += valueCost(key.size() + value.size());
  for (const std::string& line : keptLines) held += lineCost(line.size());
  return held;
}

void KeyValueSection::setInteger(std::u16string_view key, int64_t value) {
  setText(key, os::toDecimal(value));
}

void KeyValueSection::setReal(std::u16string_view key, double value) {
  char digits[32];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  setText(key, os::toUtf16({digits, end}));
}

void KeyValueSection::setFlag(std::u16string_view key, bool value) {
  setText(key, value ? u"true" : u"false");
}

std::optional<KeyValueFile> KeyValueFile::parse(std::string_view contents) {
  os::Allowance room = allowance();
  auto parsed = parseLines(contents, false, room);
  if (!parsed) return std::nullopt;
  KeyValueFile& file = *parsed;
  const auto keptAny = [](const KeyValueSection& section) { return !section.keptLines.empty(); };
  if (keptAny(file.top) || std::any_of(file.sections.begin(), file.sections.end(), keptAny)) {
    return std::nullopt;
  }
  return parsed;
}

KeyValueFile KeyValueFile::parseKeepingEveryLine(std::string_view contents) {
  // The settings are the host's own, and every line of them is kept.
  os::Allowance unbounded(UINT64_MAX);
  return *parseLines(contents, true, unbounded);
}

std::optional<KeyValueFile> KeyValueFile::read(const std::u16string& path) {
  const auto contents = os::readFile(path);
  return contents ? parse(*contents) : std::nullopt;
}

std::string KeyValueFile::toText() const {
  // The heading also keeps a first key from being taken for a byte order mark.
  std::string text = "# Meridax\n";
  appendValues(text, top);
  for (const KeyValueSection& section : sections) {
    text += section.keptHeading.empty() ? "\n[" + percentEncode(os::toUtf8(section.name)) + "]\n"
                                        : "\n" + section.keptHeading + "\n";
    appendValues(text, section);
  }
  return text;
}

}  // namespace host
