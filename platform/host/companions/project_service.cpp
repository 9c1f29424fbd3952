/*
 * Passes a remote file's local name to the project service entry that locks or unlocks it.
 */
#include "host/companions/project_service.h"

#include "host/dynamic_linker.h"
#include "host/internet_proxy.h"

namespace host {
namespace {

void callProjectService(const char* symbol, const std::u16string& path) {
  std::u16string localName;
  // This check also fills in the local name that the entry is given below.
  if (!CProxyInet::GetProxyInet()->IsRemoteFile(path, localName)) return;
  // Loading comes before the lookup, which would otherwise find no service.
  if (!mxrxServiceIsRegistered(kProjectService)) mxrxLoadModule(kProjectModule);
  auto* entry = mxrxDynamicLinker().serviceFunction<void(const char16_t*)>(kProjectService, symbol);
  if (entry) entry(localName.c_str());
}

}  // namespace

void lockProjectFile(const std::u16string& path) { callProjectService("CwLockFile", path); }

void unlockProjectFile(const std::u16string& path) { callProjectService("CwUnlockFile", path); }

}  // namespace host
