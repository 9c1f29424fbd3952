#pragma once

#include <memory>

namespace host {

class UserInterface;
struct SessionState;

// One run of the host. Every other call of this library needs a session, and there is at most one
// at a time. It starts without documents and without modules. Everything runs on one thread.
// Its registry is the file meridax/registry.txt in the user's configuration folder.
class Session {
 public:
  // `ui` must outlive the session.
  explicit Session(UserInterface& ui);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  // Unloads the modules, then drops the documents. To let the modules save their work, close the
  // documents first.
  ~Session();

 private:
  std::unique_ptr<SessionState> state_;
};

}  // namespace host
