/*
 * Attaches the module before initialising it and undoes both in reverse, while the base host still
 * lives.
 */
#include "support/markup/markup_host.h"

#include "host/dynamic_linker.h"
#include "markup/life_cycle.h"

namespace support {

MarkupHost::MarkupHost() {
  onProcessEvent(host::kProcessAttach);
  initMarkupUi();
}

MarkupHost::~MarkupHost() {
  unloadMarkupUi();
  onProcessEvent(host::kProcessDetach);
}

}  // namespace support
