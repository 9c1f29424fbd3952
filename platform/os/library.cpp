/*
 * Loads a module from the program's folder and looks up its symbols; a failed load leaves a null
 * handle.
 */
#include "os/library.h"

#include <dlfcn.h>

#include "os/debug_output.h"
#include "os/environment.h"
#include "os/hooks.h"
#include "os/text.h"

namespace os {

Library::Library(std::u16string_view fileName) {
  const Path path = joinPath(programFolder(), fileNameOf(fileName));
  if (isMadeToFail(FileOperation::Open, path)) return;
  // RTLD_NOW resolves undefined functions here, so a missing one fails the load rather than a
  // later call.
  handle_.reset(dlopen(toSystemPath(path).c_str(), RTLD_NOW | RTLD_LOCAL));
  if (!handle_) debugOutput(toUtf16(dlerror()) + u"\n");
}

void* Library::symbol(const char* name) const {
  return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

void Library::Unload::operator()(void* handle) const { dlclose(handle); }

}  // namespace os
