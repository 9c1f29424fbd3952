#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/key_value_list.h"
#include "os/allowance.h"

// The one text format of the host's files: lines of key=value, grouped under [section] lines.
// docs/formats.md describes it.
namespace host {

struct KeyValueSection {
  std::u16string name;
  KeyValueList values;
  // The lines that are neither blank, a comment, a section nor a value, as they stood but for their
  // line end. Only `parseKeepingEveryLine` fills them; they are written after the values.
  std::vector<std::string> keptLines;
  // The section's line as it stood but for its line end, when its name escapes bytes that are no
  // UTF-8: it is written in place of `name`, which holds them as U+FFFD. Only
  // `parseKeepingEveryLine` fills it.
  std::string keptHeading;

  // The first value of that key (case does not matter). Nothing when there is none, or when it is
  // not wholly of the asked kind.
  std::optional<std::u16string> text(std::u16string_view key) const;
  std::optional<int32_t> integer(std::u16string_view key) const;
  std::optional<double> real(std::u16string_view key) const;  // Always finite.
  std::optional<bool> flag(std::u16string_view key) const;
  std::optional<std::vector<uint8_t>> bytes(std::u16string_view key) const;

  // Each replaces the key's value, or adds it. A kept line that is a value of the key goes.
  void setText(std::u16string_view key, std::u16string_view value);
  void setInteger(std::u16string_view key, int64_t value);
  void setReal(std::u16string_view key, double value);
  void setFlag(std::u16string_view key, bool value);

  // What the section counts against `KeyValueFile::kMaxHeldBytes` when it is read.
  size_t heldBytes() const;

  bool operator==(const KeyValueSection&) const = default;
};

struct KeyValueFile {
  // What a parse may hold besides the file's own bytes: a record for each section, each value's
  // text and ends, each kept line, all counted at what they take in memory with room for growth, so
  // that a line of two bytes costs what its record costs. No real file of the host comes near.
  static constexpr size_t kMaxHeldBytes = size_t{128} << 20;

  // The values in front of the first section.
  KeyValueSection top;
  // In file order; several may have the same name.
  std::vector<KeyValueSection> sections;

  // Nothing when a line is neither blank, a comment, a section nor a value, or when the file would
  // hold more than `kMaxHeldBytes`, refused before it is held.
  static std::optional<KeyValueFile> parse(std::string_view contents);
  // What a parse may hold, refusing everything once anything is refused: a file is read whole.
  static os::Allowance allowance() {
    return os::Allowance(kMaxHeldBytes, os::Allowance::AfterRefusal::RefusesAll);
  }
  // Reads what can be read, and keeps any other line in the `keptLines` of its section, so that
  // writing the file back loses no line but blanks and comments. A value whose key or value
  // escapes bytes that are no UTF-8 is such a line too, so that its bytes come back unchanged, and
  // so is a section's line whose name does.
  static KeyValueFile parseKeepingEveryLine(std::string_view contents);
  // Nothing also when the file cannot be read.
  static std::optional<KeyValueFile> read(const std::u16string& path);

  std::string toText() const;

  bool operator==(const KeyValueFile&) const = default;
};

}  // namespace host
