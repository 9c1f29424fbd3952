// The project service locks the remote file behind a local copy, by a lock file beside it.

#include "host/companions/project_service.h"

#include "host/dynamic_linker.h"
#include "host/internet_proxy.h"

MX_EXPORT int mxrxEntryPoint(int message, void* packet) {
  return host::serviceEntryPoint(host::kProjectService, message, packet);
}

MX_EXPORT void CwLockFile(const char16_t* localName) {
  CProxyInet::GetProxyInet()->lock(localName);
}

MX_EXPORT void CwUnlockFile(const char16_t* localName) {
  CProxyInet::GetProxyInet()->unlock(localName);
}
