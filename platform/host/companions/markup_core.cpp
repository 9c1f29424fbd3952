/*
 * Forwards each call to the markup core, which is found by a named function in its service. The
 * lookup is repeated for every call and its pointer is never stored here, so a core that has gone
 * is not reached through an old address.
 */
#include "host/companions/markup_core.h"

#include "host/dynamic_linker.h"

namespace {

MxKwxMarkupCore* core() {
  auto* get = mxrxDynamicLinker().serviceFunction<MxKwxMarkupCore*()>(host::kMarkupCoreService,
                                                                      "getMxKwxMarkupCore");
  return get ? get() : nullptr;
}

}  // namespace

Mrdx::ErrorStatus CreateMarkup(const MxKwxMarkupIdentifier& identifier,
                               std::unique_ptr<MxDbKwxOverlay>& overlay) {
  MxKwxMarkupCore* loaded = core();
  return loaded ? loaded->createMarkup(identifier, overlay) : Mrdx::ErrorStatus::LoadFailed;
}

Mrdx::ErrorStatus SetMrdxVisibility(bool visible, MxDbDatabase* database) {
  MxKwxMarkupCore* loaded = core();
  return loaded ? loaded->setVisibility(visible, database) : Mrdx::ErrorStatus::LoadFailed;
}

MxKwxMarkupEventSource* getMxKwxMarkupEventSource() {
  MxKwxMarkupCore* loaded = core();
  // The core gives a reference, which becomes a pointer here.
  return loaded ? &loaded->eventSource() : nullptr;
}
