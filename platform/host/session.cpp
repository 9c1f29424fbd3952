/*
 * Holds the state of the running session and gives the rest of the host its parts. `Session` owns
 * that state and publishes it through one pointer; the free functions below reach it through
 * `state()`, which throws while no session runs.
 */
#include "host/session.h"

#include <stdexcept>

#include "host/session_state.h"
#include "os/environment.h"
#include "os/text.h"

namespace host {
namespace {

SessionState* currentState = nullptr;

}  // namespace

// Constructing the registry already loads its file. The variables' names go in as capitals, so a
// lookup must use capitals too.
SessionState::SessionState(UserInterface& userInterface)
    : ui(userInterface),
      registry(os::joinPath(os::configurationFolder(), u"meridax/registry.txt")),
      numberVariables{{os::toUpper(variable::kCleanScreen), 0},
                      {os::toUpper(variable::kCommandActive), 0},
                      {os::toUpper(variable::kFileDialogs), 1},
                      {os::toUpper(variable::kPaletteState), 0},
                      {os::toUpper(variable::kSingleDocument), 0}},
      textVariables{{os::toUpper(variable::kCommandNames), u""}} {}

SessionState& state() {
  if (!currentState) throw std::logic_error("the host is used without a session");
  return *currentState;
}

Session::Session(UserInterface& ui) : state_(std::make_unique<SessionState>(ui)) {
  // When this throws, only the state just built is destroyed; the running session keeps its
  // pointer.
  if (currentState) throw std::logic_error("a session is running already");
  currentState = state_.get();
}

Session::~Session() {
  // Comes first, while `state()` still answers, since a module may call the host as it unloads.
  // The state itself is freed after this body.
  state_->linker.unloadAll();
  currentState = nullptr;
}

UserInterface& userInterface() { return state().ui; }
Registry& registry() { return state().registry; }
const Resources* currentResources() { return state().resources; }
void setCurrentResources(const Resources* resources) { state().resources = resources; }

}  // namespace host

CProxyInet* CProxyInet::GetProxyInet() { return &host::state().proxy; }
MxEditor& mxEditor() { return host::state().editor; }
MxApDocManager* mxDocManagerPtr() { return &host::state().documents; }
MxEdCommandStack& mxedCommandStack() { return host::state().commands; }
MxRxDynamicLinker& mxrxDynamicLinker() { return host::state().linker; }
