#include "host/registry.h"

#include "host/application_services.h"
#include "os/file_lock.h"
#include "os/file_system.h"
#include "os/number.h"
#include "os/replace.h"
#include "os/text.h"

namespace host {
namespace {

// A stored value starts with its type.
constexpr std::u16string_view kText = u"text:";
constexpr std::u16string_view kNumber = u"number:";

constexpr std::u16string_view kFirstProfile = u"Default";

// Names the lock file beside the settings' file.
constexpr std::u16string_view kLockSuffix = u".lock";

std::u16string profilesKey() { return std::u16string(kProductRegistryKey) + u"\\Profiles"; }

template <class File>
auto* findKey(File& file, std::u16string_view key) {
  for (auto& section : file.sections) {
    if (os::equalsIgnoreCase(section.name, key)) return &section;
  }
  return decltype(file.sections.data()){};
}

KeyValueSection& createKey(KeyValueFile& file, std::u16string_view key) {
  if (KeyValueSection* existing = findKey(file, key)) return *existing;
  return file.sections.emplace_back(KeyValueSection{std::u16string(key)});
}

// UTF-8 without a zero byte: what a person or a host could have written.
bool isText(std::string_view bytes) {
  return bytes.find('\0') == bytes.npos && os::toUtf8(os::toUtf16(bytes)) == bytes;
}

// What the file holds, with any line that cannot be read kept as it stands. Nothing when the file
// is there but cannot be read, or is no text: writing it back would lose what it holds.
std::optional<KeyValueFile> load(const os::Path& file) {
  if (os::isMissing(file)) return KeyValueFile{};
  const auto bytes = os::readFile(file);
  if (!bytes || !isText(*bytes)) return std::nullopt;
  return KeyValueFile::parseKeepingEveryLine(*bytes);
}

}  // namespace

Registry::Registry(std::u16string file) : file_(std::move(file)) { reload(); }

bool Registry::reload() {
  auto stored = load(file_);
  if (stored) contents_ = std::move(*stored);
  KeyValueSection& profiles = createKey(contents_, profilesKey());
  if (!profiles.text(u"")) profiles.setText(u"", std::u16string(kText).append(kFirstProfile));
  return stored.has_value();
}

std::optional<std::u16string> Registry::read(std::u16string_view key, std::u16string_view name,
                                             std::u16string_view type) const {
  const KeyValueSection* section = findKey(contents_, key);
  const auto value = section ? section->text(name) : std::nullopt;
  if (!value || !value->starts_with(type)) return std::nullopt;
  return value->substr(type.size());
}

std::optional<std::u16string> Registry::readText(std::u16string_view key,
                                                 std::u16string_view name) const {
  return read(key, name, kText);
}

std::optional<uint32_t> Registry::readNumber(std::u16string_view key,
                                             std::u16string_view name) const {
  return os::readExactDigits<uint32_t>(os::toUtf8(read(key, name, kNumber).value_or(u"")));
}

std::vector<std::u16string> Registry::valueNames(std::u16string_view key) const {
  std::vector<std::u16string> names;
  if (const KeyValueSection* section = findKey(contents_, key)) {
    for (const auto& [name, value] : section->values) names.emplace_back(name);
  }
  return names;
}

bool Registry::whileLocked(const std::function<bool()>& change) {
  if (isLocked_) return change();
  if (!os::createFolders(os::folderOf(file_))) return false;
  // Another host may have stored something since the last reload, and must not store anything
  // more until the file is replaced, or one of the two would lose it.
  const os::FileLock lock(os::Path(file_).append(kLockSuffix));
  if (!lock.isHeld() || !reload()) return false;
  struct Held {
    explicit Held(bool& flag) : flag_(flag) { flag_ = true; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { flag_ = false; }
    bool& flag_;
  } held(isLocked_);
  return change();
}

bool Registry::write(std::u16string_view key, std::u16string_view name,
                     const std::u16string& typedValue) {
  return whileLocked([&] { return writeLocked(key, name, typedValue); });
}

bool Registry::writeLocked(std::u16string_view key, std::u16string_view name,
                           const std::u16string& typedValue) {
  if (read(key, name, u"") == typedValue) return true;

  KeyValueFile changed = contents_;
  createKey(changed, key).setText(name, typedValue);
  if (!os::writeFile(file_, changed.toText())) return false;
  contents_ = std::move(changed);
  return true;
}

bool Registry::writeText(std::u16string_view key, std::u16string_view name,
                         std::u16string_view text) {
  return write(key, name, std::u16string(kText).append(text));
}

bool Registry::writeNumber(std::u16string_view key, std::u16string_view name, uint32_t number) {
  return write(key, name, std::u16string(kNumber) + os::toDecimal(number));
}

std::optional<std::u16string> profileKey(std::u16string_view subKey) {
  const auto profile = registry().readText(profilesKey(), u"");
  if (!profile) return std::nullopt;
  return (profilesKey() + u'\\' + *profile + u'\\').append(subKey);
}

std::optional<std::u16string> dialogKey(std::u16string_view dialogName) {
  return profileKey(std::u16string(u"Dialogs\\").append(dialogName));
}

}  // namespace host
