// The resource module of the markup set manager.

#include "host/dynamic_linker.h"
#include "host/resources.h"
#include "modules/resources/strings.h"

namespace {

class MarkupResources final : public host::Resources {
 public:
  std::u16string_view string(int id) const override { return findString(id); }
};

const MarkupResources resources;

}  // namespace

MX_EXPORT const host::Resources* getResources() { return &resources; }
