#include "markup/resources.h"

#include "os/library.h"

namespace {

os::Library resourceModule;
const host::Resources* moduleResources = nullptr;

}  // namespace

bool loadResourceModule() {
  if (!moduleResources) {
    resourceModule = os::Library(u"MxKwxMarkupUiRes.dll");
    auto* get = resourceModule.function<host::GetResources>(host::kGetResourcesSymbol);
    if (get) moduleResources = get();
  }
  return moduleResources != nullptr;
}

void freeResourceModule() {
  moduleResources = nullptr;
  resourceModule = {};
}

ResourceScope::ResourceScope() : previous_(host::currentResources()) {
  if (moduleResources) host::setCurrentResources(moduleResources);
}

ResourceScope::~ResourceScope() { host::setCurrentResources(previous_); }

std::u16string loadResourceString(StringId id) {
  return moduleResources ? std::u16string(moduleResources->string(static_cast<int>(id))) : u"";
}

std::u16string formatText(std::u16string_view format,
                          std::initializer_list<std::u16string_view> arguments) {
  std::u16string text;
  size_t next = 0;
  for (size_t at = 0; at < format.size(); ++at) {
    const char16_t code = format[at] == u'%' && at + 1 < format.size() ? format[at + 1] : u'\0';
    if (code != u's' && (code < u'1' || code > u'9')) {
      text += format[at];
      continue;
    }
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
