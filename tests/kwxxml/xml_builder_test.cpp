#include <gtest/gtest.h>

#include <string>

#include "kwxxml/xml_builder_driver.h"
#include "kwxxml/xml_children.h"
#include "os/memory_stream.h"

namespace KWXXmlBuilder {
namespace {

using KWX::KwxResult;
using KWXUtil::makeRef;
using KWXUtil::ObjectRef;
using namespace KWXXmlObjects;

struct Tree : XmlObjectList<Tree> {
  Tree() : XmlObjectList("Tree") {}
  void writeXml(KWXXmlFramework::XmlWriter& writer) override { writeDocument(writer); }

  XmlStringAttribute version{this, "version"};
};

class TreeBuilder : public XmlBuilderOf<Tree> {
 public:
  using XmlBuilderOf::XmlBuilderOf;

  void build() override {
    refuseNewerVersion(version_, "Trees", "3.1");
    Tree& tree = makeResult();
    copyAttributeValue(version_, tree.version);
    tree.addPrefixMappings(prefixMappings());
    tree.items = branches_;
  }

 private:
  ChildHandlers childHandlers() const override {
    static constexpr ChildHandler kChildren[] = {
        child<TreeBuilder, &TreeBuilder::branches_>("Tree")};
    return kChildren;
  }

  XmlStringAttribute version_{this, "version"};
  KWXUtil::Vector<ObjectRef<Tree>> branches_;
};

// The rewritten document, else the parse result.
std::string read(XmlBuilderDriver& driver, const char* document) {
  const auto builder = makeRef<TreeBuilder>("Tree");
  driver.setBuilder(builder);
  const int32_t result = driver.parse(os::memoryStream(document).get());
  return result == 0 && builder->result() ? builder->result()->toString().utf8()
                                          : std::to_string(result);
}

TEST(XmlBuilderDriver, BuildsOrRefusesEachDocumentWhateverCameBefore) {
  const char* const cases[][2] = {
      {"<p:Tree><q:Tree q:version='1'/>a&amp;</p:Tree>",
       R"(<Tree><Tree version="1" />a&amp;</Tree>)"},
      {"<Tree><Other xmlns:o='o'><Tree/>x</Other></Tree>", "<Tree />"},
      {"<Tree version='3.9' xmlns:t='Trees:4'/>", R"(<Tree xmlns:t="Trees:4" version="3.9" />)"},
      {"<Tree xmlns:s='Treeses:9' xmlns:t='Trees:4'/>", "-25"},
      {"<Tree><Tree version='4'/></Tree>", "-25"},
      {"<Tree version='&#9; 4.0'/>", "-25"},
      {"<Other xmlns:o='o'/>", "-2"},
      {"<Tree/><Tree/>", "-2"},
      {"<Tree><Tree></Other>", "-9"},
      {"<Tree><Tree xmlns:o='o'>", "0"},
  };
  XmlBuilderDriver driver;
  for (const auto& [document, outcome] : cases) {
    SCOPED_TRACE(document);
    EXPECT_EQ(read(driver, document), outcome);
    EXPECT_EQ(read(driver, "<Tree/>"), "<Tree />");
  }
}

TEST(XmlBuilder, TakesOnlyChildrenOfExactlyAListedClass) {
  struct Unlisted : TreeBuilder {
    using TreeBuilder::TreeBuilder;
  };
  TreeBuilder parent("Tree");
  parent.childFinished(makeRef<Unlisted>("Tree"));
  parent.build();
  EXPECT_TRUE(parent.result()->items.empty());
  EXPECT_FALSE(parent.validResult());
  EXPECT_EQ(KWX::catchResult([&] { parent.createChild({}); }), KwxResult::InvalidArgument);
}

}  // namespace
}  // namespace KWXXmlBuilder
