/*
 * Reads and writes texts and numbers in the host's registry. The module functions get the key from
 * `profileKeyPath` and hand it to the general functions, so without a profile key they fail before
 * the registry is touched. No key is kept between calls; it is asked for anew, under the profile
 * that is then current.
 */
#include "markup/settings.h"

#include "host/registry.h"

namespace {

constexpr std::u16string_view kModuleKey = u"MxKwxMarkup";
constexpr size_t kLongestText = 259;

}  // namespace

bool profileKeyPath(std::u16string& path, std::u16string_view subKey) {
  const auto key = host::profileKey(subKey);
  if (key) path = *key;
  return key.has_value();
}

bool readRegistryString(std::u16string_view key, std::u16string_view name, std::u16string& text) {
  const auto stored = host::registry().readText(key, name);
  // The stored length counts, not the length up to a terminator: 259 units pass, while 300 units
  // with a null at position 5 are refused.
  if (!stored || stored->size() > kLongestText) return false;
  // Without a null, `find` gives `npos` and `substr` takes the whole text.
  text = stored->substr(0, stored->find(u'\0'));
  return true;
}

bool readRegistryDword(std::u16string_view key, std::u16string_view name, uint32_t& value) {
  const auto stored = host::registry().readNumber(key, name);
  if (stored) value = *stored;
  return stored.has_value();
}

bool writeRegistryString(std::u16string_view key, std::u16string_view text,
                         std::u16string_view name) {
  return name.empty() || host::registry().writeText(key, name, text);
}

bool writeRegistryDword(std::u16string_view key, std::u16string_view name, uint32_t value) {
  return name.empty() || host::registry().writeNumber(key, name, value);
}

bool readModuleString(std::u16string_view name, std::u16string& text) {
  std::u16string key;
  return profileKeyPath(key, kModuleKey) && readRegistryString(key, name, text);
}

bool readModuleDword(std::u16string_view name, uint32_t& value) {
  std::u16string key;
  return profileKeyPath(key, kModuleKey) && readRegistryDword(key, name, value);
}

bool writeModuleString(std::u16string_view name, std::u16string_view text) {
  std::u16string key;
  // The text goes before the name here, the other way round than in `writeModuleString`. Both are
  // string views, so swapped arguments would still compile.
  return profileKeyPath(key, kModuleKey) && writeRegistryString(key, text, name);
}

bool writeModuleDword(std::u16string_view name, uint32_t value) {
  std::u16string key;
  return profileKeyPath(key, kModuleKey) && writeRegistryDword(key, name, value);
}

std::vector<std::u16string> moduleValueNames() {
  std::u16string key;
  // An empty list can mean that the key could not be had as well as that it holds no values.
  if (!profileKeyPath(key, kModuleKey)) return {};
  return host::registry().valueNames(key);
}

bool changeSettingsAlone(const std::function<bool()>& change) {
  return host::registry().whileLocked(change);
}

bool readDialogInitialDirectory(std::u16string& folder, std::u16string_view dialogName) {
  const auto key = host::dialogKey(dialogName);
  return key && readRegistryString(*key, host::kDialogFolderValue, folder);
}

bool readSheetSetTemplatePath(std::u16string& path) {
  std::u16string key;
  return profileKeyPath(key, u"General") && readRegistryString(key, u"SheetSetTemplatePath", path);
}
