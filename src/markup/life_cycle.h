#pragma once

// The life of the module in the host, in the order of the calls.

// With host::kProcessAttach, loads the resource module and registers the service "MxKwxMarkupUi";
// with host::kProcessDetach, undoes both. Gives 0 when the resource module cannot be loaded,
// else 1.
int onProcessEvent(int reason);

// Registers the commands and the reactors, and loads the markup core unless it is there.
void initMarkupUi();

// Undoes initMarkupUi and destroys the palette and the manager. Saves nothing.
void unloadMarkupUi();
