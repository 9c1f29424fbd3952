#include "ui/inspector/dynamic_property.h"

#include "host/resources.h"

HRESULT MxOpmGetCategoryCommandButtons(std::span<const CATCMDBTN_ENTRY> table, int category,
                                       std::vector<CategoryButton>* buttons) {
  if (!buttons) return E_POINTER;
  const host::Resources* resources = host::currentResources();
  if (!resources) return E_FAIL;

  buttons->clear();
  for (const CATCMDBTN_ENTRY& entry : table) {
    if (entry.category != category) continue;
    const host::Picture* bitmap = resources->bitmap(entry.bitmap);
    buttons->push_back({std::u16string(resources->string(entry.tipString)),
                        bitmap ? *bitmap : host::Picture{}, entry.isPressed(), entry.handler});
  }
  return S_OK;
}
