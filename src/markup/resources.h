#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/companions/string_id.h"
#include "host/resources.h"

// False when "MxKwxMarkupUiRes.dll" cannot be loaded; every string is empty then.
bool loadResourceModule();
void freeResourceModule();

// Makes the resource module the source of host::currentResources() while it lives. Every menu,
// bitmap, icon and string of the user interface is loaded inside one.
class ResourceScope {
 public:
  ResourceScope();
  ResourceScope(const ResourceScope&) = delete;
  ResourceScope& operator=(const ResourceScope&) = delete;
  ~ResourceScope();

 private:
  const host::Resources* previous_;
};

// Empty when there is no such string.
std::u16string loadResourceString(StringId id);

// Puts the arguments in for "%s" (the next one) and "%1" to "%9". What an argument holds is never
// expanded, and a missing one is empty.
std::u16string formatText(std::u16string_view format,
                          std::initializer_list<std::u16string_view> arguments);
std::u16string formatResourceString(StringId id,
                                    std::initializer_list<std::u16string_view> arguments);
