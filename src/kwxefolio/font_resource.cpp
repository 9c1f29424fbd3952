/*
 * Takes over a font's parsed attributes through the shared attribute rules, with a closed list of
 * keywords for the privilege and the character code.
 */
#include "kwxefolio/font_resource.h"

#include "kwxefolio/attribute_rules.h"

namespace KWXEFolio {

using KWX::KwxResult;
using namespace KWXXmlObjects;

KwxResult EFolioFontResource::setRequest(const XmlLongAttribute& parsed) {
  return takeNumber(parsed, request);
}

KwxResult EFolioFontResource::setPrivilege(const XmlStringAttribute& parsed) {
  return takeKeyword(parsed, privilege, {"previewPrint", "editable", "installable", "noEmbedding"});
}

// Unlike the two setters above, this one returns no refusal: its only return value is Ok.
KwxResult EFolioFontResource::setCharacterCode(const XmlStringAttribute& parsed) {
  if (takeKeyword(parsed, characterCode, {"unicode", "symbol", "glyphIdx"}).failed()) {
    throw KwxResult::BadData;
  }
  return KwxResult::Ok;
}

}  // namespace KWXEFolio
