#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/key_value.h"

namespace host {

// The user's settings: named texts and numbers under keys such as "Software\Meridax". Names are
// compared without regard to case; the empty name is a key's default value. They live in one
// file, which is replaced as a whole whenever a value changes, and only then. A line of the file
// that cannot be read is kept as it stands. A file that is there but cannot be read at all, or is
// no text, is never written over: the registry starts from its defaults and every write fails.
//
// Each write first reloads the file, under a lock that other registries of the same file wait for,
// so that no host loses what another has stored.
class Registry {
 public:
  explicit Registry(std::u16string file);

  // Nothing when the value is missing or of the other type.
  std::optional<std::u16string> readText(std::u16string_view key, std::u16string_view name) const;
  std::optional<uint32_t> readNumber(std::u16string_view key, std::u16string_view name) const;
  std::vector<std::u16string> valueNames(std::u16string_view key) const;

  // False, with the old value kept, when the file cannot be read, locked or replaced.
  bool writeText(std::u16string_view key, std::u16string_view name, std::u16string_view text);
  bool writeNumber(std::u16string_view key, std::u16string_view name, uint32_t number);

  // Runs `change` with the file locked against other registries and reloaded, so that what it
  // reads is what the file holds and what it writes depends on nothing that another host stores
  // meanwhile. Its writes take no lock of their own. False, without running `change`, when the
  // file cannot be locked or read; otherwise what `change` answers.
  bool whileLocked(const std::function<bool()>& change);

 private:
  // False, with the values kept, when the file is there but cannot be read.
  bool reload();
  std::optional<std::u16string> read(std::u16string_view key, std::u16string_view name,
                                     std::u16string_view type) const;
  bool write(std::u16string_view key, std::u16string_view name, const std::u16string& typedValue);
  bool writeLocked(std::u16string_view key, std::u16string_view name,
                   const std::u16string& typedValue);

  std::u16string file_;
  KeyValueFile contents_;
  bool isLocked_ = false;  // While `whileLocked` runs.
};

Registry& registry();

// The key of that name in the current profile. The profile's name is the default value of the key
// kProductRegistryKey + "\Profiles"; nothing when it cannot be read.
std::optional<std::u16string> profileKey(std::u16string_view subKey);

// The key of the current profile in which a dialog keeps its settings, such as a file dialog's
// folder.
std::optional<std::u16string> dialogKey(std::u16string_view dialogName);
constexpr std::u16string_view kDialogFolderValue = u"InitialDirectory";

}  // namespace host
