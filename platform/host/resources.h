#pragma once

#include <string_view>
#include <vector>

#include "host/resource_art.h"

namespace host {

// What a resource module holds. Results live as long as the module is loaded.
class Resources {
 public:
  // Empty when there is no such string.
  virtual std::u16string_view string(int id) const = 0;
  // Null when there is no such picture.
  virtual const Picture* icon(int id) const = 0;
  virtual const Picture* bitmap(std::u16string_view name) const = 0;
  // The entries of a popup menu; none when there is no such menu.
  virtual std::vector<MenuEntry> menu(int id) const = 0;

 protected:
  ~Resources() = default;
};

// A resource module exports this function, with C linkage.
using GetResources = const Resources*();
constexpr char kGetResourcesSymbol[] = "getResources";

// The resources from which user-interface elements are loaded at the moment; null for none.
const Resources* currentResources();
void setCurrentResources(const Resources* resources);

}  // namespace host
