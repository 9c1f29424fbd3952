#pragma once

#include <string>
#include <string_view>

#include "markup/text_writer.h"

// One element of indented XML while it is written, one tag a line. Making it begins the start tag,
// and destroying it writes the end tag unless it was closed as empty.
class MxKvXmlElement {
 public:
  // `name` must outlive the element.
  MxKvXmlElement(MxKvTextWriter& writer, std::u16string_view name);
  MxKvXmlElement(const MxKvXmlElement& parent, std::u16string_view name);
  MxKvXmlElement(const MxKvXmlElement&) = delete;
  MxKvXmlElement& operator=(const MxKvXmlElement&) = delete;
  ~MxKvXmlElement() noexcept(false);  // Writing may run out of memory.

  // Escapes the value.
  void attribute(std::u16string_view name, std::u16string value);

  // One of these ends the start tag.
  void beginChildren();
  void closeEmpty();

 private:
  MxKvXmlElement(MxKvTextWriter& writer, std::u16string_view name, size_t depth);

  void writeIndent();

  MxKvTextWriter& writer_;
  std::u16string_view name_;
  size_t depth_;
  bool open_ = true;
};

// Makes a text what stands between the quotes of an attribute: ASCII, with a reference for every
// other character. Gives its new length.
size_t escapeXmlValue(std::u16string& value);
