#pragma once

#include "kwxefolio/resource.h"

namespace KWXEFolio {

// An embedded font. Its setters follow attribute_rules.h.
class EFolioFontResource : public EFolioResource {
 public:
  EFolioFontResource() : EFolioResource("FontResource") {}

  KWXUtil::String className() const override { return "EFolioFontResource"; }

  KWX::KwxResult setRequest(const KWXXmlObjects::XmlLongAttribute& parsed);
  KWX::KwxResult setPrivilege(const KWXXmlObjects::XmlStringAttribute& parsed);
  // Throws -7 for a code that is not known, since the font's text could not be read with it.
  KWX::KwxResult setCharacterCode(const KWXXmlObjects::XmlStringAttribute& parsed);

  KWXXmlObjects::XmlLongAttribute request{this, "request", KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute privilege{this, "privilege", KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute characterCode{this, "characterCode", KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute canonicalName{this, "canonicalName", KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute logfontName{this, "logfontName", KWXXmlObjects::kRequired};
};

}  // namespace KWXEFolio
