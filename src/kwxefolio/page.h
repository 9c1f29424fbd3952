#pragma once

#include "kwxefolio/paper.h"
#include "kwxefolio/properties.h"
#include "kwxefolio/resource.h"

namespace KWXEFolio {

// One plotted sheet: the root of a page section's descriptor. A child that is not valid is left out
// of its XML.
class EFolioPage : public KWXXmlObjects::XmlObject {
 public:
  // Named with a fresh object identifier.
  EFolioPage();
  explicit EFolioPage(const KWXUtil::String& pageName);

  // At first 1. A value that is negative or no number is refused with -8.
  double plotOrder() const { return plotOrder_.value(); }
  KWX::KwxResult setPlotOrder(double value);
  // Takes the value, else the default, else changes nothing.
  KWX::KwxResult setPlotOrder(const KWXXmlObjects::XmlDoubleAttribute& parsed);

  // Takes a colour of three whole numbers, as the paper's is read: else changes nothing and answers
  // -8, so that the page keeps the colour it had.
  KWX::KwxResult setColor(const KWXXmlObjects::XmlListOfLongAttribute& parsed);

  // Neither the colour nor the children count.
  bool isValid() const override;
  bool setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) override;
  void writeXml(KWXXmlFramework::XmlWriter& writer) override { writeDocument(writer); }

  KWXXmlObjects::XmlStringAttribute version{this, "version", KWXXmlObjects::kRequired};

 private:
  KWXXmlObjects::XmlDoubleAttribute plotOrder_{this, "plotOrder"};

 public:
  KWXXmlObjects::XmlStringAttribute nameAttribute{this, "name", KWXXmlObjects::kRequired};
  KWXXmlObjects::XmlStringAttribute objectId{this, "objectId"};
  KWXXmlObjects::XmlListOfLongAttribute color{this, "color"};

  // At first empty. Pages may share them.
  KWXUtil::ObjectRef<EFolioProperties> properties = new EFolioProperties;
  KWXUtil::ObjectRef<EFolioPaper> paper = new EFolioPaper;
  KWXUtil::ObjectRef<EFolioResources> resources = new EFolioResources;

 protected:
  void writeChildren(KWXXmlFramework::XmlWriter& writer) override;
};

}  // namespace KWXEFolio
