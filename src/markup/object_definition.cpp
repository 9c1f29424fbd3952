#include "markup/object_definition.h"

#include "kwxefolio/efolio_constants.h"
#include "kwxutil/string.h"
#include "markup/text_helpers.h"
#include "os/text.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kIndentPerLevel = 2;

constexpr std::u16string_view kSchemaInstance = u"http://www.w3.org/2000/10/XMLSchema-instance";

constexpr std::u16string_view kMarkupObject = u"__MarkupObject__";
constexpr std::u16string_view kStringType = u"string";
constexpr std::u16string_view kTimeType = u"timeInstant";

// Collects indented XML, one tag a line.
class MxKvTextWriter {
 public:
  void startTag(std::string_view name) {
    indent();
    text_.append("<").append(name);
  }

  void attribute(std::string_view name, std::u16string_view value) {
    text_.append(" ").append(name).append("=\"").append(escapeXmlValue(value)).append("\"");
  }

  void endEmptyElement() { text_.append("/>").append(kLineEnd); }

  void beginChildren() {
    text_.append(">").append(kLineEnd);
    ++depth_;
  }

  void endTag(std::string_view name) {
    --depth_;
    indent();
    text_.append("</").append(name).append(">").append(kLineEnd);
  }

  std::string takeText() { return std::move(text_); }

 private:
  void indent() { text_.append(depth_ * kIndentPerLevel, ' '); }

  std::string text_;
  size_t depth_ = 0;
};

using Attribute = std::pair<std::string_view, std::u16string_view>;

template <class WriteChildren>
void writeElement(MxKvTextWriter& writer, std::string_view name,
                  std::initializer_list<Attribute> attributes, WriteChildren writeChildren) {
  writer.startTag(name);
  for (const auto& [attribute, value] : attributes) writer.attribute(attribute, value);
  writer.beginChildren();
  writeChildren();
  writer.endTag(name);
}

void writeObjectProperty(MxKvTextWriter& writer, std::u16string_view name, std::u16string_view type,
                         std::u16string value) {
  normalizeLineEnds(value);
  writer.startTag("eFolio:Property");
  writer.attribute("name", name);
  if (name.starts_with(u'_')) writer.attribute("category", u"hidden");
  writer.attribute("type", type);
  writer.attribute("value", value);
  writer.endEmptyElement();
}

void writeProperties(MxKvTextWriter& writer, const MxKvMarkupRecord& markup) {
  const std::u16string status(storedStatusName(markup.status));
  writeObjectProperty(writer, u"Author", kStringType, markup.author);
  writeObjectProperty(writer, u"Label", kStringType, markup.label);
  writeObjectProperty(writer, u"History", kStringType, markup.history);
  writeObjectProperty(writer, u"Status", kStringType, status);
  writeObjectProperty(writer, u"Created", kTimeType, markup.created);
  writeObjectProperty(writer, u"Modified", kTimeType, markup.modified);
  writeObjectProperty(writer, u"_view", kStringType, markup.view);
  writeObjectProperty(writer, u"_Name", kStringType, markup.name);
  writeObjectProperty(writer, u"_Version", kStringType, markup.version);
  if (!markup.markupType.empty()) {
    writeObjectProperty(writer, u"_MarkupType", kStringType, markup.markupType);
  }
}

void writeInstance(MxKvTextWriter& writer, const MxKvMarkupRecord& markup) {
  writeElement(writer, "eFolio:Instance",
               {{"id", markup.instanceId}, {"object", kMarkupObject}, {"nodes", markup.nodes}},
               [&] {
                 writeElement(writer, "eFolio:Properties", {{"id", markup.propertiesId}},
                              [&] { writeProperties(writer, markup); });
               });
}

}  // namespace

std::string objectDefinitionText(std::span<const MxKvMarkupRecord> markups) {
  MxKvTextWriter writer;
  const auto writeInstances = [&] {
    for (const MxKvMarkupRecord& markup : markups) writeInstance(writer, markup);
  };
  const std::u16string space = os::toUtf16(KWXEFolio::kNamespaceText);
  const std::u16string schemaLocation = space + u" " + os::toUtf16(KWXEFolio::kSchemaLocation);
  writeElement(writer, "eFolio:PageObjectDefinition",
               {{"xmlns:eFolio", space},
                {"xmlns:xsi", kSchemaInstance},
                {"xsi:schemaLocation", schemaLocation}},
               [&] { writeElement(writer, "eFolio:Instances", {}, writeInstances); });
  return writer.takeText();
}

std::string escapeXmlValue(std::u16string_view value) {
  return std::string(KWXUtil::String(value).xmlEscape(true).utf8View());
}
