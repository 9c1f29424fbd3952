#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/application_services.h"
#include "host/commands.h"
#include "host/documents.h"
#include "host/dynamic_linker.h"
#include "host/editor.h"
#include "host/internet_proxy.h"
#include "host/registry.h"
#include "host/resources.h"
#include "host/user_interface.h"

namespace host {

// All that the host knows. For this library's own files only.
struct SessionState {
  explicit SessionState(UserInterface& userInterface);

  UserInterface& ui;
  Registry registry;
  CProxyInet proxy;
  MxEditor editor;
  MxApDocManager documents;
  MxEdCommandStack commands;
  MxRxDynamicLinker linker;

  // By their names in capitals.
  std::map<std::u16string, int16_t> numberVariables;
  std::map<std::u16string, std::u16string> textVariables;

  const Resources* resources = nullptr;
  int sheetSetOperation = 0;
  MxPlProcessPlotState plotState = MxPlProcessPlotState::Idle;
};

SessionState& state();

}  // namespace host
