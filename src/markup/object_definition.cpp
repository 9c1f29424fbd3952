/*
 * Turns the markups of one sheet into the XML text of their object definition.
 * objectDefinitionText gives a writer a sink that appends to a local string, and the helpers write
 * the tree from the root inwards, one instance for each markup. An element takes its attributes
 * first and its children after, and elements with children are ended by leaving their scope, not
 * by a call.
 */
#include "markup/object_definition.h"

#include "kwxefolio/efolio_constants.h"
#include "markup/string816.h"
#include "markup/text_helpers.h"
#include "markup/xml_element.h"

namespace {

constexpr char16_t kSchemaInstance[] = u"http://www.w3.org/2000/10/XMLSchema-instance";

constexpr char16_t kMarkupObject[] = u"__MarkupObject__";
constexpr char16_t kStringType[] = u"string";
constexpr char16_t kTimeType[] = u"timeInstant";

void writeObjectProperty(const MxKvXmlElement& list, const char16_t* name, const char16_t* type,
                         std::u16string value) {
  normalizeLineEnds(value);
  MxKvXmlElement property(list, u"eFolio:Property");
  property.attribute(u"name", name);
  // A leading underscore in the name is what makes a property hidden: _Version gets the category,
  // Author does not.
  if (*name == u'_') property.attribute(u"category", u"hidden");
  property.attribute(u"type", type);
  property.attribute(u"value", std::move(value));
  property.closeEmpty();
}

void writeProperties(const MxKvXmlElement& list, const MxKvMarkupRecord& markup) {
  const std::u16string status(storedStatusName(markup.status));
  writeObjectProperty(list, u"Author", kStringType, markup.author);
  writeObjectProperty(list, u"Label", kStringType, markup.label);
  writeObjectProperty(list, u"History", kStringType, markup.history);
  writeObjectProperty(list, u"Status", kStringType, status);
  writeObjectProperty(list, u"Created", kTimeType, markup.created);
  writeObjectProperty(list, u"Modified", kTimeType, markup.modified);
  writeObjectProperty(list, u"_view", kStringType, markup.view);
  writeObjectProperty(list, u"_Name", kStringType, markup.name);
  writeObjectProperty(list, u"_Version", kStringType, markup.version);
  // The one property left out when it is empty; the others are written even with an empty value.
  if (!markup.markupType.empty()) {
    writeObjectProperty(list, u"_MarkupType", kStringType, markup.markupType);
  }
}

// The instance is declared before its list, so the list is destroyed first and ends inside it.
void writeInstance(const MxKvXmlElement& instances, const MxKvMarkupRecord& markup) {
  MxKvXmlElement instance(instances, u"eFolio:Instance");
  instance.attribute(u"id", markup.instanceId);
  instance.attribute(u"object", kMarkupObject);
  instance.attribute(u"nodes", markup.nodes);
  instance.beginChildren();

  MxKvXmlElement list(instance, u"eFolio:Properties");
  list.attribute(u"id", markup.propertiesId);
  list.beginChildren();
  writeProperties(list, markup);
}

void writeDocument(MxKvTextWriter& writer, std::span<const MxKvMarkupRecord> markups) {
  const std::u16string space = String816(KWXEFolio::kNamespaceText).wide();
  MxKvXmlElement root(writer, u"eFolio:PageObjectDefinition");
  root.attribute(u"xmlns:eFolio", space);
  root.attribute(u"xmlns:xsi", kSchemaInstance);
  // One attribute holds a pair, as XML Schema has it: the namespace, a space, then the schema's
  // location.
  root.attribute(u"xsi:schemaLocation",
                 space + u" " + String816(KWXEFolio::kSchemaLocation).wide());
  root.beginChildren();

  MxKvXmlElement instances(root, u"eFolio:Instances");
  instances.beginChildren();
  // An empty span still gives a whole document, with no instance in it.
  for (const MxKvMarkupRecord& markup : markups) writeInstance(instances, markup);
}

}  // namespace

std::string objectDefinitionText(std::span<const MxKvMarkupRecord> markups) {
  std::string text;
  const auto append = [&](std::string_view bytes) {
    text += bytes;
    return true;
  };
  MxKvTextWriter writer{.sink = append, .translateLineEnds = true};
  // The root element is local to writeDocument, so it is already destroyed when the text is
  // returned.
  writeDocument(writer, markups);
  return text;
}
