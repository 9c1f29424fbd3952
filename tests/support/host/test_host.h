#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/session.h"
#include "sample/review_package.h"
#include "support/host/scripted_user.h"
#include "support/temp_dir.h"

// A running host with a scripted user and a home folder of its own.
namespace support {

// Points the home, configuration and state folders into an empty folder while it lives.
class PrivateHome {
 public:
  PrivateHome();
  ~PrivateHome();

  const TempDir& folder() const { return folder_; }

 private:
  struct Variable {
    const char* name;
    std::optional<std::string> before;
  };

  TempDir folder_;
  std::vector<Variable> variables_;
};

// It starts without documents and without modules.
struct TestHost {
  // Ends the session and starts another, which finds the same registry file.
  void restart() { session.emplace(user); }

  // Writes a package among `files` and gives its path. Throws when that fails.
  os::Path writePackage(os::PathView name,
                        const sample::ReviewPackage& package = sample::uniformPackage(1, 1)) const;

  PrivateHome home;
  TempDir files;  // For the test's packages and drawings.
  ScriptedUser user;
  std::optional<host::Session> session{std::in_place, user};
};

}  // namespace support
