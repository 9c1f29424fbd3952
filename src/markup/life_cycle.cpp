/*
 * Ties the module to its host in two nested stages. Process attach brings up the module state, the
 * resources and the service; initialising then adds the commands and reactors, and unloading takes
 * them away before process detach ends the first stage. What unloading needs to know is kept in
 * the module state, including whether the markup core was loaded from here.
 */
#include "markup/life_cycle.h"

#include <memory>
#include <utility>

#include "host/commands.h"
#include "host/companions/markup_core.h"
#include "host/dynamic_linker.h"
#include "markup/module_state.h"
#include "markup/palette_commands.h"
#include "markup/reactors.h"
#include "markup/resources.h"

namespace {

constexpr std::u16string_view kService = u"MxKwxMarkupUi";
constexpr std::u16string_view kCommandGroup = u"MRDX_KWXMarkupUi";
constexpr uint32_t kPaletteCommandFlags = 0x2000000;

struct CommandRow {
  std::u16string_view globalName;
  StringId localName;
  void (*handler)();
  uint32_t flags;
};

constexpr CommandRow markupCommandTable[] = {
    {u"MARKUP", StringId::CommandMarkup, [] { showMarkupPalette(false); }, kPaletteCommandFlags},
    {u"MARKUPCLOSE", StringId::CommandMarkupClose, closePalette, 0},
    {u"OPENKWXMARKUP", StringId::CommandOpenPackage, [] { showMarkupPalette(true); },
     kPaletteCommandFlags},
};

// A command whose localized name comes back empty is registered with its global name for both.
void addCommand(const CommandRow& row) {
  const std::u16string globalName(row.globalName);
  const std::u16string localName = loadResourceString(row.localName);
  mxedCommandStack().addCommand({.group = std::u16string(kCommandGroup),
                                 .globalName = globalName,
                                 .localName = localName.empty() ? globalName : localName,
                                 .flags = row.flags,
                                 .handler = row.handler});
}

}  // namespace

int onProcessEvent(int reason) {
  if (reason == host::kProcessAttach) {
    moduleState();
    // A failure leaves before the service is registered, so the service is not announced without
    // its resources.
    if (!loadResourceModule()) return 0;
    mxrxRegisterService(kService);
  } else if (reason == host::kProcessDetach) {
    freeResourceModule();
    mxrxDynamicLinker().removeService(kService);
    destroyModuleState();
  }
  return 1;
}

void initMarkupUi() {
  for (const CommandRow& row : markupCommandTable) addCommand(row);
  getEditorReactor();
  ModuleState& state = moduleState();
  state.docManagerReactor = std::make_unique<MxKvDocManagerReactor>();
  mxDocManagerPtr()->addReactor(state.docManagerReactor.get());

  // Asked before loading, because afterwards unloading could not tell whether the core had been
  // there already.
  state.coreModuleLoadedHere = !mxrxServiceIsRegistered(host::kMarkupCoreService);
  if (state.coreModuleLoadedHere) mxrxLoadModule(host::kMarkupCoreModule);
}

void unloadMarkupUi() {
  ModuleState& state = moduleState();
  // The document manager was given a bare pointer, so it must drop the reactor before the reset
  // deletes it.
  mxDocManagerPtr()->removeReactor(state.docManagerReactor.get());
  state.docManagerReactor.reset();
  removeEditorReactor();
  mxedCommandStack().removeGroup(kCommandGroup);
  // The overlays go with the manager, and their code is the core's.
  destroyPaletteAndManager();

  // The exchange clears the flag, so one load is matched by at most one unload. A core that was
  // there before initialising stays loaded.
  if (std::exchange(state.coreModuleLoadedHere, false) &&
      mxrxServiceIsRegistered(host::kMarkupCoreService)) {
    mxrxDynamicLinker().unloadModule(host::kMarkupCoreModule);
  }
}
