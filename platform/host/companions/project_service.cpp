#include "host/companions/project_service.h"

#include "host/dynamic_linker.h"

namespace host {
namespace {

void callProjectService(const char* symbol, const std::u16string& localName) {
  if (!mxrxServiceIsRegistered(kProjectService)) mxrxLoadModule(kProjectModule);
  auto* entry = mxrxDynamicLinker().serviceFunction<void(const char16_t*)>(kProjectService, symbol);
  if (entry) entry(localName.c_str());
}

}  // namespace

void lockProjectFile(const std::u16string& localName) {
  callProjectService("CwLockFile", localName);
}

void unlockProjectFile(const std::u16string& localName) {
  callProjectService("CwUnlockFile", localName);
}

}  // namespace host
