/*
 * Builds the two text resources of a sheet: the XML with its markups and the key-value text with
 * its viewport. Both are worked out from the sheet alone and returned as bytes, which `writeSheet`
 * stores when the sheet has none of its own.
 */
#include "sample/sheet_resources.h"

#include "host/key_value.h"
#include "kwxefolio/efolio_constants.h"
#include "kwxutil/string.h"

namespace sample {
namespace {

// Escapes `value` only. `name` and `type` go in as they are, so they must be fit for an XML
// attribute, like the literals passed below.
std::string property(const std::string& name, std::u16string_view value,
                     const std::string& type = "string") {
  return "        <eFolio:Property name=\"" + name + "\" type=\"" + type + "\" value=\"" +
         KWXUtil::String(value).xmlEscape(true).utf8() + "\"/>\r\n";
}

// `number` makes up both ids and the node reference, so it must differ between the markups of a
// sheet.
std::string instance(const Markup& markup, const std::string& number) {
  std::string text = "    <eFolio:Instance id=\"markup-" + number +
                     "\" object=\"__MarkupObject__\" nodes=\"" + number + "\">\r\n";
  text += "      <eFolio:Properties id=\"properties-" + number + "\">\r\n";
  text += property("Author", markup.author);
  text += property("Label", markup.label);
  text += property("History", markup.history);
  if (!markup.status.empty()) text += property("Status", markup.status);
  text += property("Created", markup.created, "timeInstant");
  // A markup carries a single time, which serves for both properties.
  text += property("Modified", markup.created, "timeInstant");
  text += property("_view", markup.view);
  text += property("_Name", u"Redline");
  text += property("_Version", u"1.0");
  return text + "      </eFolio:Properties>\r\n    </eFolio:Instance>\r\n";
}

}  // namespace

std::string objectDefinitionOf(const Sheet& sheet) {
  std::string text = std::string("<eFolio:PageObjectDefinition xmlns:eFolio=\"") +
                     KWXEFolio::kNamespaceText + "\">\r\n  <eFolio:Instances>\r\n";
  int number = 0;
  // Counts from 1, so the first markup becomes `markup-1`.
  for (const Markup& markup : sheet.markups) text += instance(markup, std::to_string(++number));
  return text + "  </eFolio:Instances>\r\n</eFolio:PageObjectDefinition>\r\n";
}

std::string drawingStateOf(const Sheet& sheet) {
  // On paper of 420 by 297 mm, `osctrx` and `osctry` come to 210 and 148.5, the middle of the
  // sheet, and `wdsar` to about 1.414. The height must not be 0, since `wdsar` divides by it.
  const std::pair<std::u16string, double> values[] = {
      {u"handle", 1},
      {u"IsInvisible", 0},
      {u"vwdir\\0\\value", 0},
      {u"vwdir\\1\\value", 0},
      {u"vwdir\\2\\value", 1},
      {u"target\\0\\value", 0},
      {u"target\\1\\value", 0},
      {u"target\\2\\value", 0},
      {u"viewmode", 0},
      {u"windnumber", 1},
      {u"VIEWTWIST", 0},
      {u"lenslength", 50},
      {u"frontz", 0},
      {u"backz", 0},
      {u"osdsize", sheet.paperHeight},
      {u"osctry", sheet.paperHeight / 2},
      {u"osctrx", sheet.paperWidth / 2},
      {u"wdsar", sheet.paperWidth / sheet.paperHeight},
      {u"regentyp", 0},
      {u"shadePlot", 0},
      {u"viewport_border_is_visible", 1},
      {u"IsRendered", 0},
      {u"Is2DHidden", 0},
      {u"nvmaplen", 0},
      {u"llx", 0},
      {u"lly", 0},
      {u"urx", sheet.paperWidth},
      {u"ury", sheet.paperHeight},
      {u"has_plotport", 1},
  };
  host::KeyValueFile file;
  // The keys go to the top level under their full path, not into a section.
  for (const auto& [key, value] : values) file.top.setReal(u"\\viewport\\" + key, value);
  return file.toText();
}

}  // namespace sample
