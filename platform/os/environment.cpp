/*
 * Finds the user's name and folders from environment variables, with the user database or fixed
 * names below the home folder to fall back on. A variable that is set but empty counts as not set
 * for the folders.
 */
#include "os/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "os/file_system.h"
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

Path documentsFolder() {
  const Path home = homeFolder();
  // homeFolder answers "/" when neither HOME nor the user database names a folder, so that counts
  // as having no home.
  if (home == u"/" || !exists(home)) return {};

  // The desktop names the folder in the user's language, in a line of this file.
  constexpr std::string_view kLine = "\nXDG_DOCUMENTS_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  // The newline put in front lets kLine match on the file's first line too, while a line that
  // starts with # does not match. A missing file leaves no match.
  const std::string lines =
      '\n' + readFile(joinPath(configurationFolder(), u"user-dirs.dirs")).value_or("");
  const size_t line = lines.find(kLine);
  if (line == lines.npos) return joinPath(home, u"Documents");
  std::string_view named = std::string_view(lines).substr(line + kLine.size());
  named = named.substr(0, named.find('"'));
  // "$HOME/Papers" becomes Papers below the home folder, and "/data/papers" is taken as it stands.
  return named.starts_with(kHome) ? joinPath(home, toUtf16(named.substr(kHome.size())))
                                  : toUtf16(named);
}

Path configurationFolder() { return userFolder("XDG_CONFIG_HOME", u".config"); }

Path stateFolder() { return userFolder("XDG_STATE_HOME", u".local/state"); }

Path programFolder() {
  // With an error code, a link that cannot be read gives an empty path instead of an exception.
  std::error_code error;
  return toUtf16(std::filesystem::read_symlink("/proc/self/exe", error).parent_path().native());
}

}  // namespace os
