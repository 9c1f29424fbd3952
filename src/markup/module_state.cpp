#include "markup/module_state.h"

#include "markup/manager.h"
#include "markup/reactors.h"

namespace {

ModuleState* theState = nullptr;

}  // namespace

ModuleState::ModuleState() = default;

ModuleState::~ModuleState() {
  paletteSet.reset();
  delete manager;
  manager = nullptr;
}

ModuleState& moduleState() {
  if (!theState) theState = new ModuleState;
  return *theState;
}

void destroyModuleState() {
  // Deleted before it is forgotten: the destructors of its parts may still reach it.
  delete theState;
  theState = nullptr;
}
