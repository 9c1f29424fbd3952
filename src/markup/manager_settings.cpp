// What the manager keeps in the host's profile.

#include <algorithm>
#include <set>

#include "host/internet_proxy.h"
#include "markup/manager.h"
#include "markup/recent_packages.h"
#include "markup/settings.h"
#include "os/number.h"
#include "os/text.h"

namespace {

constexpr std::u16string_view kPreview = u"Preview";
constexpr std::u16string_view kDescription = u"Description";
constexpr std::u16string_view kRecentCount = u"MarkupSetCount";
constexpr std::u16string_view kRecentPrefix = u"MarkupSet";

bool readFlag(std::u16string_view name) {
  uint32_t value = 0;
  return readModuleDword(name, value) && value != 0;
}

std::u16string recentValueName(uint32_t number) {
  return std::u16string(kRecentPrefix) + os::toDecimal(number);
}

// The numbers from 1 to `count` that may have a value. The count is only a claim, so they are
// taken from the names that exist.
std::set<uint32_t> storedRecentNumbers(uint32_t count) {
  std::set<uint32_t> numbers;
  for (const std::u16string& name : moduleValueNames()) {
    const std::string digits = os::toUtf8(name.substr(std::min(kRecentPrefix.size(), name.size())));
    const uint32_t number = os::readExactDigits<uint32_t>(digits).value_or(0);
    if (number >= 1 && number <= count) numbers.insert(number);
  }
  return numbers;
}

// A relative name, which earlier versions kept when one was typed, names whatever file has it in
// the folder that the host now runs in: most likely another package than the one once opened. The
// folder it was taken in is not known, so such an entry is passed over, and left out when the list
// is next written.
bool namesOneFile(std::u16string_view path) {
  return path.starts_with(u'/') || host::isWebAddress(path);
}

// False when the profile holds no list.
bool readRecentPackages(std::deque<std::u16string>& list) {
  uint32_t count = 0;
  if (!readModuleDword(kRecentCount, count)) return false;
  for (const uint32_t number : storedRecentNumbers(count)) {
    std::u16string path;
    if (readModuleString(recentValueName(number), path) && namesOneFile(path)) {
      addRecentPackage(path, list);
    }
  }
  return true;
}

bool writeRecentPackages(const std::deque<std::u16string>& list) {
  if (!writeModuleDword(kRecentCount, static_cast<uint32_t>(list.size()))) return false;
  uint32_t number = 0;
  for (const std::u16string& path : list) {
    if (!writeModuleString(recentValueName(++number), path)) return false;
  }
  return true;
}

}  // namespace

bool MxKvMarkupManager::loadSettings() {
  if (settingsLoaded_) return true;
  settingsLoaded_ = true;
  previewMode = readFlag(kPreview);
  descriptionShown = readFlag(kDescription);
  return readRecentPackages(recentPackages);
}

bool MxKvMarkupManager::saveSettings() {
  const bool description =
      previewMode || !details ? descriptionShown : details->isDescriptionShown();
  if (writeModuleDword(kPreview, previewMode)) writeModuleDword(kDescription, description);
  const bool saved = saveRecentPackages();
  if (tree) tree->saveSettings();
  return saved;
}

void MxKvMarkupManager::rememberRecentPackage(std::u16string path) {
  addRecentPackage(path, recentPackages);
  addRecentPackage(std::move(path), recentOpenedHere_);
}

bool MxKvMarkupManager::saveRecentPackages() {
  return changeSettingsAlone([this] {
    std::deque<std::u16string> merged;
    readRecentPackages(merged);
    for (const std::u16string& path : recentOpenedHere_) addRecentPackage(path, merged);
    if (!writeRecentPackages(merged)) return false;
    recentPackages = std::move(merged);
    recentOpenedHere_.clear();
    return true;
  });
}
