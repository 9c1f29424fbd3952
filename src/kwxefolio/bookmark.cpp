/*
 * Writes a bookmark tree as nested elements and takes it apart again, both with an explicit stack
 * in place of nested calls. Writing is depth first: a bookmark's start tag, its children, then its
 * text and end tag.
 */
#include "kwxefolio/bookmark.h"

#include <cstdint>
#include <vector>

#include "kwxxml/xml_writer.h"

namespace KWXEFolio {

using KWXXmlFramework::XmlWriter;

// Takes over the children of each descendant that is about to die, so that it dies childless.
EFolioBookmark::~EFolioBookmark() {
  while (!children.empty()) {
    const auto child = std::move(children.back());
    children.pop_back();
    // A child that someone else still holds lives on, so its own children must stay with it.
    if (!child.isSoleReference()) continue;
    for (auto& grandchild : child->children) children.push_back(std::move(grandchild));
  }
}

void EFolioBookmark::writeXml(XmlWriter& writer) {
  struct OpenBookmark {
    const EFolioBookmark* bookmark;
    uint32_t childrenDone = 0;
  };
  std::vector<OpenBookmark> open;
  if (writeStartTag(writer)) open.push_back({this});
  while (!open.empty()) {
    auto& [bookmark, childrenDone] = open.back();
    if (childrenDone < bookmark->children.size()) {
      // The count goes up before the push below, which may move the stack and leave both bound
      // names dangling.
      EFolioBookmark& child = *bookmark->children[childrenDone++];
      child.setPrefix(bookmark->name()->prefix());
      if (child.writeStartTag(writer)) open.push_back({&child});
    } else {
      writer.addText(bookmark->content());
      writer.endElement();
      open.pop_back();
    }
  }
}

bool EFolioBookmark::writeStartTag(XmlWriter& writer) const {
  // A bookmark with children but no name is still written, or its children would be lost.
  if (children.empty() && !nameAttribute.hasValue()) return false;
  writer.startElement(name());
  for (const auto* attribute : {&nameAttribute, &href}) {
    if (!attribute->value().empty()) attribute->writeXml(writer);
  }
  return true;
}

}  // namespace KWXEFolio
