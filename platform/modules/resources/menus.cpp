/*
 * Assembles the entries of a menu anew at each call and hands them over by value, so a caller may
 * change its copy freely. Entries carry their MenuCommand as a plain int.
 */
#include "modules/resources/menus.h"

namespace {

host::MenuEntry entry(const char16_t* text, MenuCommand command) {
  return {text, static_cast<int>(command)};
}

}  // namespace

std::vector<host::MenuEntry> findMenu(MenuId id) {
  using enum MenuCommand;
  // Sets neither text nor command; the same default entry divides the groups in two of the menus.
  const host::MenuEntry separator;
  // Made once for the three menus that offer it, so that text and command agree in all.
  const host::MenuEntry republishAll = entry(u"Republish &All Sheets", RepublishAllSheets);
  const host::MenuEntry republishMarked =
      entry(u"Republish Sheets with &Markups", RepublishMarkupSheets);

  switch (id) {
    case MenuId::MarkupSet:
      return {entry(u"&Open Markup Set...", OpenSet), entry(u"&Save Markup Set", SaveSet),
              entry(u"&Close Markup Set", CloseSet)};
    case MenuId::Sheet:
      return {entry(u"&Open Sheet", OpenSheet), separator, republishAll, republishMarked};
    case MenuId::Markup:
      return {entry(u"&Open Markup", OpenMarkup),
              {.text = u"&Status",
               .entries = {entry(u"<&None>", StatusNone), entry(u"&Question", StatusQuestion),
                           entry(u"For &Review", StatusForReview), entry(u"&Done", StatusDone)}},
              entry(u"Restore Markup &View", RestoreMarkupView),
              separator,
              republishAll,
              republishMarked};
    case MenuId::Republish:
      return {republishAll, republishMarked};
  }
  // Reached only by an id that no case names.
  return {};
}
