// The resource module of the markup set manager.

#include "host/dynamic_linker.h"
#include "host/resources.h"
#include "modules/resources/menus.h"
#include "modules/resources/pictures.h"
#include "modules/resources/strings.h"

namespace {

// Each override only forwards to the lookup of its kind, so an unknown id gives whatever that
// lookup gives for it, such as an empty string or a null picture.
class MarkupResources final : public host::Resources {
 public:
  std::u16string_view string(int id) const override { return findString(id); }
  const host::Picture* icon(int id) const override { return findIcon(IconId{id}); }
  const host::Picture* bitmap(std::u16string_view name) const override { return findBitmap(name); }
  std::vector<host::MenuEntry> menu(int id) const override { return findMenu(MenuId{id}); }
};

// Static storage keeps the address that getResources hands out valid while this module stays
// loaded.
const MarkupResources resources;

}  // namespace

MX_EXPORT const host::Resources* getResources() { return &resources; }
