/*
 * Supplies the user interface with strings from one resource module, which is kept in the module
 * state. Loading comes first: until it succeeds, strings are empty and a `ResourceScope` leaves
 * the host's current resources in place. Formatting fetches a string and then fills in its
 * arguments.
 */
#include "markup/resources.h"

#include "markup/module_state.h"
#include "os/library.h"

bool loadResourceModule() {
  ModuleState& state = moduleState();
  // A loaded module is kept, while a failed load is tried again at the next call.
  if (!state.resources) {
    state.resourceModule = os::Library(u"MxKwxMarkupUiRes.dll");
    auto* get = state.resourceModule.function<host::GetResources>(host::kGetResourcesSymbol);
    if (get) state.resources = get();
  }
  return state.resources != nullptr;
}

void freeResourceModule() {
  ModuleState& state = moduleState();
  // The pointer came from the library, so it is cleared before the library is let go.
  state.resources = nullptr;
  state.resourceModule = {};
}

ResourceScope::ResourceScope() : previous_(host::currentResources()) {
  if (const host::Resources* resources = moduleState().resources) {
    host::setCurrentResources(resources);
  }
}

ResourceScope::~ResourceScope() { host::setCurrentResources(previous_); }

std::u16string loadResourceString(StringId id) {
  const host::Resources* resources = moduleState().resources;
  return resources ? std::u16string(resources->string(static_cast<int>(id))) : u"";
}

std::u16string formatText(std::u16string_view format,
                          std::initializer_list<std::u16string_view> arguments) {
  std::u16string text;
  size_t next = 0;
  for (size_t at = 0; at < format.size(); ++at) {
    // A "%" at the very end yields a zero code and is copied like ordinary text.
    const char16_t code = format[at] == u'%' && at + 1 < format.size() ? format[at + 1] : u'\0';
    if (code != u's' && (code < u'1' || code > u'9')) {
      text += format[at];
      continue;
    }
    // Only "%s" advances the counter: "%2 %s" with {a, b} gives "b a".
    const size_t index = code == u's' ? next++ : code - u'1';
    if (index < arguments.size()) text += arguments.begin()[index];
    ++at;
  }
  return text;
}

std::u16string formatResourceString(StringId id,
                                    std::initializer_list<std::u16string_view> arguments) {
  return formatText(loadResourceString(id), arguments);
}
