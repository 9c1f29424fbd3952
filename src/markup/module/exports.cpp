// What MxKwxMarkupUi.vnq exports to its host. The palette adds setComboActive, and the package
// toolkit's classes are exported as they are.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "host/dynamic_linker.h"
#include "markup/life_cycle.h"
#include "markup/palette_window.h"
#include "markup/resources.h"
#include "markup/ui/palette_factory.h"
#include "os/guid.h"
#include "os/hresult.h"

// Succeeds even without the resource module.
MX_EXPORT int mxLibraryEntry(int reason) {
  onProcessEvent(reason);
  return 1;
}

MX_EXPORT int mxrxEntryPoint(int message, void* packet) {
  if (message == host::kInitialise) {
    mxrxDynamicLinker().declareUnloadable(packet);
    mxrxRegisterAppMDIAware(packet);
    setPaletteFactory(makeMarkupPaletteSet);
    initMarkupUi();
  } else if (message == host::kUnload) {
    unloadMarkupUi();
  }
  return 0;
}

// The module serves no class, so no object of it can keep it loaded.
MX_EXPORT HRESULT DllGetClassObject(const os::Guid* /*classId*/, const os::Guid* /*interfaceId*/,
                                    void** object) {
  constexpr auto kClassNotAvailable = static_cast<HRESULT>(0x80040111);
  if (!object) return E_POINTER;
  *object = nullptr;
  return kClassNotAvailable;
}

MX_EXPORT HRESULT DllCanUnloadNow() { return S_OK; }

// Gives a zero-terminated copy of the resource string `context`, for the caller to pass to free.
MX_EXPORT HRESULT DLLGetDocumentation(void* /*typeLibrary*/, void* /*typeInformation*/,
                                      uint32_t /*locale*/, uint32_t context, char16_t** result) {
  if (!result) return E_POINTER;
  const std::u16string text = loadResourceString(static_cast<StringId>(context));
  *result = static_cast<char16_t*>(std::calloc(text.size() + 1, sizeof(char16_t)));
  if (!*result) return E_OUTOFMEMORY;
  std::ranges::copy(text, *result);
  return S_OK;
}
