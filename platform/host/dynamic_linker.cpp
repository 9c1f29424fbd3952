#include "host/dynamic_linker.h"

#include <algorithm>
#include <utility>

#include "os/text.h"

struct MxRxDynamicLinker::Module {
  void tell(int reason) const {
    if (auto* entry = library.function<int(int)>("mxLibraryEntry")) entry(reason);
  }

  // False when the library has no entry point.
  bool send(int message) {
    auto* entryPoint = library.function<int(int, void*)>("mxrxEntryPoint");
    if (entryPoint) entryPoint(message, this);
    return entryPoint != nullptr;
  }

  std::u16string name;
  os::Library library;
  bool unloadable = false;
  bool multiDocument = false;
};

MxRxDynamicLinker::MxRxDynamicLinker() = default;
MxRxDynamicLinker::~MxRxDynamicLinker() = default;

MxRxDynamicLinker::Module* MxRxDynamicLinker::find(std::u16string_view name) const {
  for (const auto& module : modules_) {
    if (os::equalsIgnoreCase(module->name, name)) return module.get();
  }
  return nullptr;
}

bool MxRxDynamicLinker::loadModule(std::u16string_view name) {
  if (isLoaded(name)) return true;

  auto module = std::make_unique<Module>();
  module->name = name;
  Module* const outer = std::exchange(loading_, module.get());
  module->library = os::Library(name);
  module->tell(host::kProcessAttach);
  const bool loaded = module->send(host::kInitialise);
  loading_ = outer;

  Module& listed = *modules_.emplace_back(std::move(module));
  if (!loaded) unload(listed);
  return loaded;
}

void MxRxDynamicLinker::unload(Module& module) {
  module.send(host::kUnload);
  module.tell(host::kProcessDetach);
  std::erase_if(services_, [&](const Service& service) { return service.module == &module; });
  std::erase_if(modules_, [&](const auto& listed) { return listed.get() == &module; });
}

bool MxRxDynamicLinker::unloadModule(std::u16string_view name) {
  Module* module = find(name);
  if (!module || !module->unloadable) return false;
  unload(*module);
  return true;
}

void MxRxDynamicLinker::unloadAll() {
  while (!modules_.empty()) unload(*modules_.back());
}

bool MxRxDynamicLinker::isLoaded(std::u16string_view name) const { return find(name) != nullptr; }

void MxRxDynamicLinker::declareUnloadable(void* packet) {
  if (loading_ && packet == loading_) loading_->unloadable = true;
}

void MxRxDynamicLinker::declareMultiDocument(void* packet) {
  if (loading_ && packet == loading_) loading_->multiDocument = true;
}

bool MxRxDynamicLinker::isMultiDocument(std::u16string_view name) const {
  const Module* module = find(name);
  return module && module->multiDocument;
}

void MxRxDynamicLinker::registerService(std::u16string_view name) {
  if (!isServiceRegistered(name)) services_.push_back({std::u16string(name), loading_});
}

void MxRxDynamicLinker::removeService(std::u16string_view name) {
  std::erase_if(services_, [&](const Service& service) { return service.name == name; });
}

bool MxRxDynamicLinker::isServiceRegistered(std::u16string_view name) const {
  return std::ranges::find(services_, name, &Service::name) != services_.end();
}

const os::Library* MxRxDynamicLinker::serviceLibrary(std::u16string_view name) const {
  const auto service = std::ranges::find(services_, name, &Service::name);
  if (service == services_.end() || !service->module) return nullptr;
  return &service->module->library;
}

bool mxrxServiceIsRegistered(std::u16string_view name) {
  return mxrxDynamicLinker().isServiceRegistered(name);
}

void mxrxRegisterService(std::u16string_view name) { mxrxDynamicLinker().registerService(name); }

bool mxrxLoadModule(std::u16string_view name) { return mxrxDynamicLinker().loadModule(name); }

void mxrxRegisterAppMDIAware(void* packet) { mxrxDynamicLinker().declareMultiDocument(packet); }

int host::serviceEntryPoint(std::u16string_view service, int message, void* packet) {
  if (message == kInitialise) {
    mxrxDynamicLinker().declareUnloadable(packet);
    mxrxRegisterAppMDIAware(packet);
    mxrxRegisterService(service);
  }
  return 0;
}
