#include "kwxxml/xml_builder_driver.h"

#include <string_view>

#include "kwxutil/kwx_result.h"

namespace KWXXmlBuilder {

using KWXUtil::ObjectRef;
using KWXUtil::String;
using KWXUtil::XmlParser;
using KWXXmlFramework::XmlName;

namespace {

// The descriptors of a package use the same few short names, which so exist once for all of them.
// Names beyond these are forgotten with their document, which has counted them in its budget.
constexpr size_t kMaxKeptNames = 64;
constexpr size_t kMaxKeptNameBytes = 4096;

// A document's names are split at their first colon.
ObjectRef<XmlName> elementName(const String& qualified) {
  const std::string_view text = qualified.utf8View();
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return new XmlName(String(), String(), qualified);
  return new XmlName(String(text.substr(0, colon)), String(text.substr(colon + 1)), qualified);
}

}  // namespace

void XmlBuilderDriver::setBuilder(const ObjectRef<XmlBuilder>& root) {
  forgetDocument();
  root_ = root;
}

void XmlBuilderDriver::forgetDocument() {
  rootStarted_ = false;
  openBuilders_.clear();
  if (names_.size() > kMaxKeptNames || nameBytes_ > kMaxKeptNameBytes) {
    names_.clear();
    nameBytes_ = 0;
  }
  pendingMappings_.clear();
}

template <class Source>
int32_t XmlBuilderDriver::run(const Source& source) {
  int32_t result = 0;
  const KWX::KwxResult thrown =
      KWX::catchResult([&] { result = XmlParser(this, false, budgetBytes_).parse(source); });
  forgetDocument();
  return thrown.failed() ? thrown.code() : result;
}

int32_t XmlBuilderDriver::parse(IStream* stream) { return run(stream); }
int32_t XmlBuilderDriver::parse(const String& path) { return run(path); }

int32_t XmlBuilderDriver::startElement(const XmlParser::Node& node) {
  if (node.name.empty()) return S_OK;
  XmlBuilder::Name& name = names_[node.name];
  if (!name) {
    name = elementName(node.name);
    nameBytes_ += node.name.utf8View().size();
  }
  ObjectRef<XmlBuilder> builder = builderFor(name);
  if (!builder) return E_ABORT;
  builder->addPrefixMappings(pendingMappings_);
  pendingMappings_.clear();
  builder->setAttributes(node.attributes);
  openBuilders_.push_back(std::move(builder));
  return S_OK;
}

int32_t XmlBuilderDriver::startPrefixMapping(const String& namespaceText, const String& prefix,
                                             const String& schemaLocation) {
  pendingMappings_.push_back(
      new KWXXmlFramework::XmlPrefixMapping(namespaceText, prefix, schemaLocation));
  return S_OK;
}

int32_t XmlBuilderDriver::endElement(const XmlParser::Node& node) {
  if (node.name.empty() || openBuilders_.empty()) return S_OK;
  const ObjectRef<XmlBuilder> builder = std::move(openBuilders_.back());
  openBuilders_.pop_back();
  builder->appendText(node.text);
  builder->build();
  if (!openBuilders_.empty()) openBuilders_.back()->childFinished(builder);
  return S_OK;
}

// Builders never resolve a prefix, so the end of a declaration's scope changes nothing.
int32_t XmlBuilderDriver::endPrefixMapping(const String&) { return S_OK; }

ObjectRef<XmlBuilder> XmlBuilderDriver::builderFor(const XmlBuilder::Name& name) {
  if (!openBuilders_.empty()) {
    if (auto child = openBuilders_.back()->createChild(name)) return child;
    return new XmlBuilder(name);
  }
  if (!root_ || rootStarted_ || root_->name()->localName() != name->localName()) return {};
  rootStarted_ = true;
  root_->setName(name);
  return root_;
}

}  // namespace KWXXmlBuilder
