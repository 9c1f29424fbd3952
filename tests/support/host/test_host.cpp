/*
 * Swaps the environment variables that lead to a person's own folders for a temporary one, and
 * puts them back at the end.
 */
#include "support/host/test_host.h"

#include <cstdlib>
#include <stdexcept>

namespace support {

PrivateHome::PrivateHome() {
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
    const char* before = std::getenv(name);
    // The value is copied before setenv can invalidate it. A variable that was not set is kept
    // apart from an empty one, so that the destructor can unset it again.
    variables_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
    setenv(name, os::toSystemPath(folder_.path()).c_str(), true);
  }
}

PrivateHome::~PrivateHome() {
  for (const auto& [name, before] : variables_) {
    before ? setenv(name, before->c_str(), true) : unsetenv(name);
  }
}

os::Path TestHost::writePackage(os::PathView name, const sample::ReviewPackage& package) const {
  const os::Path path = files / name;
  if (!sample::writePackage(path, package)) throw std::runtime_error("cannot write a package");
  return path;
}

}  // namespace support
