/*
 * Fetches the palette's texts, pictures and menus from the module's resources, and shortens texts
 * to the width they have on screen.
 */
#include "markup/ui/ui_resources.h"

#include <QFontMetrics>

#include "markup/resources.h"
#include "markup/text_helpers.h"
#include "ui/controls.h"

namespace {

const host::Resources* moduleResources() {
  // Held during the call below, because currentResources answers for whatever is current at that
  // moment.
  const ResourceScope scope;
  return host::currentResources();
}

}  // namespace

QString loadUiText(StringId id) { return ui::toQString(loadResourceString(id)); }

const host::Picture* loadIcon(IconId id) {
  const host::Resources* resources = moduleResources();
  return resources ? resources->icon(static_cast<int>(id)) : nullptr;
}

const host::Picture* loadBitmap(std::u16string_view name) {
  const host::Resources* resources = moduleResources();
  return resources ? resources->bitmap(name) : nullptr;
}

std::vector<host::MenuEntry> loadMenu(MenuId id) {
  const host::Resources* resources = moduleResources();
  return resources ? resources->menu(static_cast<int>(id)) : std::vector<host::MenuEntry>{};
}

QString fittedText(const QString& text, const QFontMetrics& metrics, int width, Cut cut) {
  std::u16string fitted = text.toStdU16String();
  // The fitting functions work on UTF-16 and know nothing of fonts, so they get their widths from
  // here and shorten `fitted` in place.
  const TextMeasure measure = [&](std::u16string_view part) {
    return metrics.horizontalAdvance(ui::toQString(part));
  };
  (cut == Cut::AtEnd ? fitTextToWidth : fitTextToWidthInMiddle)(fitted, measure, width);
  return ui::toQString(fitted);
}
