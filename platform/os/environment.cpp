#include "os/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "os/text.h"

namespace os {
namespace {

Path userFolder(const char* variable, PathView belowHome) {
  const Path chosen = environmentVariable(variable);
  return chosen.empty() ? joinPath(homeFolder(), belowHome) : chosen;
}

}  // namespace

std::u16string environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? toUtf16(value) : u"";
}

std::u16string userName() {
  const passwd* user = getpwuid(geteuid());
  return user ? toUtf16(user->pw_name) : u"";
}

Path homeFolder() {
  if (Path home = environmentVariable("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(geteuid());
  return user ? toUtf16(user->pw_dir) : u"/";
}

Path configurationFolder() { return userFolder("XDG_CONFIG_HOME", u".config"); }

Path stateFolder() { return userFolder("XDG_STATE_HOME", u".local/state"); }

Path programFolder() {
  std::error_code error;
  return toUtf16(std::filesystem::read_symlink("/proc/self/exe", error).parent_path().native());
}

}  // namespace os
