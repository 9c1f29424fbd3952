#pragma once

#include <memory>

#include "os/path.h"

namespace os {

// A module loaded at run time.
//
// The module stays loaded while any Library refers to it.
class Library {
 public:
  Library() = default;
  // Loads the file of that name beside the running program.
  explicit Library(std::u16string_view fileName);

  bool isLoaded() const { return handle_ != nullptr; }

  // Null when the module is not loaded or has no such symbol.
  void* symbol(const char* name) const;

  template <class Function>
  Function* function(const char* name) const {
    return reinterpret_cast<Function*>(symbol(name));
  }

 private:
  struct Unload {
    void operator()(void* handle) const;
  };
  std::unique_ptr<void, Unload> handle_;
};

}  // namespace os
