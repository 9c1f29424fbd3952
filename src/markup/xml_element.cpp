/*
 * Writes nested XML straight to a text writer as elements are made and destroyed, so a child has
 * to be made after its parent's beginChildren() and destroyed before the parent.
 */
#include "markup/xml_element.h"

#include <exception>

#include "kwxutil/string.h"

namespace {

constexpr size_t kIndentPerLevel = 2;

}  // namespace

MxKvXmlElement::MxKvXmlElement(MxKvTextWriter& writer, std::u16string_view name)
    : MxKvXmlElement(writer, name, 0) {}

MxKvXmlElement::MxKvXmlElement(const MxKvXmlElement& parent, std::u16string_view name)
    : MxKvXmlElement(parent.writer_, name, parent.depth_ + 1) {}

MxKvXmlElement::MxKvXmlElement(MxKvTextWriter& writer, std::u16string_view name, size_t depth)
    : writer_(writer), name_(name), depth_(depth) {
  writeIndent();
  writer_.writeChar(u'<');
  writer_.writeText(name_);
}

MxKvXmlElement::~MxKvXmlElement() noexcept(false) {
  // While another exception unwinds the stack the end tag is left out, because a second one thrown
  // from here would terminate the program.
  if (!open_ || std::uncaught_exceptions() > 0) return;
  writeIndent();
  writer_.writeText(u"</");
  writer_.writeText(name_);
  writer_.writeText(u">\n");
}

void MxKvXmlElement::attribute(std::u16string_view name, std::u16string value) {
  escapeXmlValue(value);
  writer_.writeText(u" " + std::u16string(name) + u"=\"" + value + u"\"");
}

void MxKvXmlElement::beginChildren() { writer_.writeText(u">\n"); }

void MxKvXmlElement::closeEmpty() {
  writer_.writeText(u"/>\n");
  // Keeps the destructor from adding an end tag to an element that has none.
  open_ = false;
}

void MxKvXmlElement::writeIndent() {
  // An element two levels below the root gets 2 * 2 = 4 spaces.
  writer_.writeText(std::u16string(depth_ * kIndentPerLevel, u' '));
}

size_t escapeXmlValue(std::u16string& value) {
  value = KWXUtil::String(value).xmlEscape(true).wideView();
  return value.size();
}
