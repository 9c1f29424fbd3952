/*
 * Builds small documents from a Root list of Items and compares what they serialize to with
 * literal XML, so the order of attributes, the escapes and the spacing count. Root::declare adds a
 * prefix mapping and addNamespace registers element names under a prefix; the tests mix the two to
 * settle which prefix and which declarations reach the start tag. One test passes its own
 * XmlWriter to writeXml twice, to see what carries over between documents.
 */
#include "kwxxml/xml_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "kwxxml/xml_children.h"

namespace KWXXmlFramework {
namespace {

using KWXUtil::IOHandler;
using KWXUtil::String;
using KWXUtil::StringIOHandler;
using namespace KWXXmlObjects;

const std::string kXsi = R"( xmlns:xsi="http://www.w3.org/2000/10/XMLSchema-instance")";

struct Item : XmlObject {
  Item() : XmlObject("Item") {}

  XmlStringAttribute label{this, "label"};
  XmlStringAttribute kind{this, "kind", "plain"};
};

struct Root : XmlObjectList<Item> {
  Root() : XmlObjectList("Root") {}
  void writeXml(XmlWriter& writer) override { writeDocument(writer); }

  void declare(const char* text, const char* prefix, const char* location) {
    addPrefixMappings({new XmlPrefixMapping(text, prefix, location)});
  }
};

TEST(XmlName, SplitsAtTheLastColonUnlessItComesFirst) {
  // The last colon splits, so u:1:a gives u:1 and a; a colon at the very start separates nothing
  // and stays in the local name.
  const char* const cases[][3] = {
      {"p:a", "p", "a"}, {"a", "", "a"}, {":a", "", ":a"}, {"u:1:a", "u:1", "a"}, {"", "", ""}};
  for (const auto& [text, prefix, local] : cases) {
    EXPECT_STREQ(XmlName(text).prefix().utf8(), prefix);
    EXPECT_STREQ(XmlName(text).localName().utf8(), local);
  }
}

TEST(XmlWriter, EscapesAttributesButNotTextAndLeavesOutDefaults) {
  Root root;
  root.items = {new Item, new Item};
  // Neither item sets kind, so its default is left out, while the second label is written although
  // it is empty, because it was set.
  root.items[0]->label.setValue(u"<&\"'\té");
  root.items[1]->label.setValue("");
  root.items[1]->setContent("&amp;\xF0\x9F\x98\x80");
  EXPECT_STREQ(root.toString().utf8(),
               "<Root><Item label=\"&lt;&amp;&quot;&apos;&#x09;&#xE9;\" />"
               "<Item label=\"\">&amp;\xF0\x9F\x98\x80</Item></Root>");
}

TEST(XmlWriter, PrefixesOnlyWhatADeclaredNamespaceRegisters) {
  Root root;
  root.items = {new Item};
  root.setName(new XmlName("first:Root"));
  root.setName(new XmlName("Second"));
  root.declare("old", "p", "");
  root.declare("kept", "k", "");
  root.addNamespace(new XmlNamespace("nowhere", nullptr, {"Root"}), "n");
  EXPECT_STREQ(root.toString().utf8(), R"(<Root xmlns:p="old" xmlns:k="kept"><Item /></Root>)");

  // The first round takes p away from old, and the second moves u on to q, so neither p nor old is
  // left in the start tag.
  for (int round = 0; round < 2; ++round) {
    root.addNamespace(new XmlNamespace("u", "L", {"Root"}), round == 0 ? "p" : "q");
  }
  EXPECT_EQ(root.toString().utf8(), R"(<q:Root xmlns:q="u" xmlns:k="kept")" + kXsi +
                                        R"( xsi:schemaLocation="u L"><Item /></q:Root>)");
}

TEST(XmlWriter, DeclaresSchemasSafelyAndTheirPrefixOnce) {
  Root root;
  root.declare("ignored", "xsi", "ignored");
  root.declare("", "", "N1");
  root.declare("", "", "N2");
  root.declare("a\"<&amp;", "p", "\"");
  root.declare("d", "", "D");
  StringIOHandler sink;
  XmlWriter writer(sink);
  // The second pass through the same writer repeats the document's own declarations but not that
  // of xsi. With no element open any more, endElement and the stray attribute add nothing.
  root.writeXml(writer);
  root.writeXml(writer);
  writer.endElement();
  writer.addAttribute("stray", "x");

  const std::string start = R"(<Root xmlns:p="a&quot;&lt;&amp;" xmlns="d")";
  const std::string end = R"( xsi:noNamespaceSchemaLocation="N1")"
                          R"( xsi:schemaLocation="a&quot;&lt;&amp; &quot; d D" />)";
  String text;
  sink.copyText(text);
  EXPECT_EQ(text.utf8(), start + kXsi + end + start + end);
}

// A document read back may declare a prefix more than once; an attribute may stand only once.
TEST(XmlWriter, DeclaresEachPrefixOnce) {
  Root root;
  root.declare("v", "d", "V");
  root.declare("d", "", "");
  root.declare("w", "d", "W");
  root.declare("v", "d", "V");
  root.declare("e", "", "");
  root.addNamespace(new XmlNamespace("u", "L", {"Root"}), "p");
  // For d, v came first, so w is dropped together with its location W; the default namespace stays
  // d, not e, in the same way.
  EXPECT_EQ(root.toString().utf8(), R"(<p:Root xmlns:p="u" xmlns:d="v" xmlns="d")" + kXsi +
                                        R"( xsi:schemaLocation="u L v V" />)");
}

TEST(XmlWriter, TakesTheFirstPrefixOfANamespace) {
  Root root;
  for (int number = 99; number >= 0; --number) {
    root.declare(std::to_string(number).c_str(), "first", "");
  }
  root.declare("50", "second", "");
  root.setName(new XmlName("50", "Root"));
  EXPECT_TRUE(root.toString().utf8View().starts_with("<first:Root "));
}

TEST(StringIOHandler, CopiesOutNoMoreThanFits) {
  StringIOHandler sink;
  sink.writeWide(u"éa");
  // The sink now holds éabc: five UTF-8 bytes or four UTF-16 units. Room for 4 leaves 3 beside the
  // terminator, which is éa in bytes and éab in units; a cut copy still returns kDone.
  sink.writeString("bc");
  char bytes[] = "?????";
  char16_t units[] = u"?????";
  EXPECT_EQ(sink.copyUtf8(bytes, 0), IOHandler::kUnsupported);
  EXPECT_EQ(sink.copyWide(nullptr, 4), IOHandler::kUnsupported);
  EXPECT_STREQ(bytes, "?????");
  EXPECT_EQ(sink.copyUtf8(bytes, 4), IOHandler::kDone);
  EXPECT_EQ(sink.copyWide(units, 4), IOHandler::kDone);
  EXPECT_STREQ(bytes, "éa");
  EXPECT_EQ(std::u16string(units), u"éab");
}

}  // namespace
}  // namespace KWXXmlFramework
