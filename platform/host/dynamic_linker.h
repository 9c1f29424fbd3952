#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "os/library.h"

// A module is a shared library beside the program. It may export, with C linkage:
//
//   int mxLibraryEntry(int reason);               told kProcessAttach first, kProcessDetach last
//   int mxrxEntryPoint(int message, void* packet);  told kInitialise and kUnload in between
#define MX_EXPORT extern "C" __attribute__((visibility("default")))

namespace host {

constexpr int kProcessDetach = 0;
constexpr int kProcessAttach = 1;

constexpr int kInitialise = 1;
constexpr int kUnload = 2;

// The whole entry point of a module that does nothing but offer one service.
int serviceEntryPoint(std::u16string_view service, int message, void* packet);

}  // namespace host

// Loads and unloads modules, and keeps the dictionary of the services that they register.
class MxRxDynamicLinker {
 public:
  MxRxDynamicLinker();
  ~MxRxDynamicLinker();

  // True also when the module is loaded already.
  bool loadModule(std::u16string_view name);
  // False when the module is not loaded or has not declared itself unloadable.
  bool unloadModule(std::u16string_view name);
  // Unloads every module, the one that finished loading last first.
  void unloadAll();
  bool isLoaded(std::u16string_view name) const;

  // For a module's entry point, with the packet of its initialise message.
  void declareUnloadable(void* packet);
  void declareMultiDocument(void* packet);
  bool isMultiDocument(std::u16string_view name) const;

  // A service belongs to the module that is being loaded when it is registered, and goes with it.
  void registerService(std::u16string_view name);
  void removeService(std::u16string_view name);
  bool isServiceRegistered(std::u16string_view name) const;

  // A function that the module of a registered service exports; null when either is missing.
  template <class Function>
  Function* serviceFunction(std::u16string_view service, const char* symbol) const {
    const os::Library* library = serviceLibrary(service);
    return library ? library->function<Function>(symbol) : nullptr;
  }

 private:
  struct Module;
  struct Service {
    std::u16string name;
    const Module* module;
  };

  Module* find(std::u16string_view name) const;
  void unload(Module& module);
  const os::Library* serviceLibrary(std::u16string_view name) const;

  std::vector<std::unique_ptr<Module>> modules_;
  std::vector<Service> services_;
  Module* loading_ = nullptr;
};

MxRxDynamicLinker& mxrxDynamicLinker();

bool mxrxServiceIsRegistered(std::u16string_view name);
void mxrxRegisterService(std::u16string_view name);
bool mxrxLoadModule(std::u16string_view name);
void mxrxRegisterAppMDIAware(void* packet);
