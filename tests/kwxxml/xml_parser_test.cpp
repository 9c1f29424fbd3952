#include "kwxxml/xml_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "kwxxml/xml_budget.h"
#include "os/hooks.h"
#include "os/memory_stream.h"
#include "support/temp_dir.h"

namespace KWXUtil {
namespace {

using KWX::KwxResult;
using namespace std::string_view_literals;

// Writes each event into a log, and refuses the one that reads `refused`.
struct Recorder final : IXmlParserCallback {
  int32_t startElement(const XmlParser::Node& node) override {
    String event = "start " + node.name;
    for (const auto& [name, value] : node.attributes) event += " " + name + "=" + value;
    return record(event);
  }
  int32_t endElement(const XmlParser::Node& node) override {
    return record("end " + node.name + (node.text.empty() ? "" : " ") + node.text);
  }
  int32_t startPrefixMapping(const String& namespaceText, const String& prefix,
                             const String& location) override {
    return record("map " + prefix + "=" + namespaceText + "@" + location);
  }
  int32_t endPrefixMapping(const String& namespaceText) override {
    return record("unmap " + namespaceText);
  }
  int32_t record(const String& event) {
    log.append(event.utf8View()).append("|");
    return event == refused ? E_ABORT : S_OK;
  }

  std::string log;
  String refused;
};

int32_t parse(std::string_view document, Recorder& recorder, uint32_t chunk = UINT32_MAX) {
  return XmlParser(&recorder).parse(os::memoryStream(document, chunk).get());
}

TEST(XmlParser, ReportsTheSameEventsHoweverTheBytesArrive) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<r xmlns:p=\"u\" xsi:schemaLocation=\"u L\" a='\"&amp;' b>  x<p:c/>\n y</r >",
       "map p=u@L|start r xmlns:p=u xsi:schemaLocation=u L a=\"&amp; b=|start p:c|end p:c|"
       "end r x\n y|unmap u|"},
      {"\xEF\xBB\xBF<a/ >tail<b x = '<é>'y/>", "start a|end a|start b x=<é> y=|end b|"},
      {"<a><b x='1' y='2'>t</b><c z></ c></a>",
       "start a|start b x=1 y=2|end b t|start c z=|end c|end a|"},
      {"<a xmlns='d' xmlns:='e'/>", "start a xmlns=d xmlns:=e|end a|"},
      {"<a x='1\0002'>t\0u</a>"sv, "start a x=1|end a tu|"},
      {"<a b=\"", ""},
      {"<a> ", ""},
      {"<a>t</other", "start a|"},
  };
  for (const auto& [document, events] : cases) {
    for (const uint32_t chunk : {1u, 7u, UINT32_MAX}) {
      SCOPED_TRACE(testing::Message() << document << " in chunks of " << chunk);
      Recorder recorder;
      EXPECT_EQ(parse(document, recorder, chunk), 0);
      EXPECT_EQ(recorder.log, events);
    }
  }
}

TEST(XmlParser, FindsASchemaLocationByWholeToken) {
  Recorder recorder;
  parse("<a xmlns:p='urn:x' xmlns:q='urn' xsi:schemaLocation='urn:x2 L2 urn:x\n\tL1 x'>", recorder);
  EXPECT_EQ(recorder.log, "map p=urn:x@L1|map q=urn@|");
}

TEST(XmlParser, DoesNotMultiplyALongSchemaLocation) {
  std::string document = "<a xsi:schemaLocation='u " + std::string(20'000, 'L') + "'";
  for (int count = 0; count < 1000; ++count) document += " xmlns:p='u'";
  Recorder recorder;
  EXPECT_EQ(parse(document + "/>", recorder), 0);
  EXPECT_LT(recorder.log.length(), 5 * document.size());
}

TEST(XmlParser, RefusesWhatTheToolkitNeverWrites) {
  for (const char* document :
       {"<?xml version=\"1.0\"?><a/>", "<!--c--><a/>", "<a><![CDATA[x]]></a>", "<a b=c/>",
        "<a></b>", "<ab></a>", "</a>", "< a/>", "<é/>", "<a 1/>", "<a/x>", "<a></a x>"}) {
    Recorder recorder;
    EXPECT_EQ(parse(document, recorder), KwxResult::MalformedXml) << document;
  }
}

TEST(XmlParser, StopsWhenTheCallbackRefuses) {
  const std::string mapped = "map p=u@|map q=v@|";
  const std::string started = mapped + "start a xmlns:p=u xmlns:q=v|";
  const std::pair<const char*, std::string> cases[] = {
      {"map p=u@", mapped},
      {"start a xmlns:p=u xmlns:q=v", started},
      {"end a", started + "end a|"},
      {"unmap u", started + "end a|unmap u|unmap v|"},
  };
  for (const auto& [refused, events] : cases) {
    Recorder recorder;
    recorder.refused = refused;
    EXPECT_EQ(parse("<a xmlns:p='u' xmlns:q='v'/><b/>", recorder), KwxResult::Failed);
    EXPECT_EQ(recorder.log, events);
  }
}

TEST(XmlParser, ParsesOneFileOrStream) {
  const support::TempDir folder;
  const String path(folder.write(u"a.xml", "<a/>"));
  XmlParser parser(nullptr);
  EXPECT_EQ(parser.parse(nullptr), KwxResult::InvalidArgument);
  EXPECT_EQ(parser.parse(path + ".missing"), KwxResult::InvalidArgument);
  EXPECT_EQ(parser.parse(path + std::string(300, 'x').c_str()), KwxResult::OpenFailed);
  EXPECT_EQ(parser.parse(path), 0);
  EXPECT_EQ(parser.root()->name.utf8View(), "a");
  EXPECT_EQ(parser.parse(path), KwxResult::ParserBusy);
  EXPECT_EQ(parser.parse(os::memoryStream("<a/>").get()), KwxResult::ParserBusy);

  const os::ScopedHooks hooks({.fails = [](os::FileOperation operation, auto) {
    return operation == os::FileOperation::Read;
  }});
  EXPECT_EQ(XmlParser(nullptr).parse(path), E_FAIL);
}

// A device or a folder may never end, or never start: it is refused as a file that cannot be
// opened, without a read.
TEST(XmlParser, RefusesAPathThatIsNoOrdinaryFile) {
  const support::TempDir folder;
  for (const String& path : {String(folder.path()), String("/dev/null"), String("/dev/zero")}) {
    EXPECT_EQ(XmlParser(nullptr).parse(path), KwxResult::OpenFailed) << path.utf8View();
  }
}

TEST(XmlParser, KeepsTheTreeOnRequest) {
  Recorder recorder;
  XmlParser parser(&recorder, true);
  const std::string longName(40'000, 'n');
  const std::string document = "<a><b><c/></b><" + longName + "/></a><e/>";
  ASSERT_EQ(parser.parse(os::memoryStream(document).get()), 0);

  const XmlParser::Node* b = parser.root()->firstChild;
  EXPECT_EQ(b->firstChild->name.utf8View(), "c");
  EXPECT_EQ(b->nextSibling->name.utf8View(), longName);
  EXPECT_EQ(b->nextSibling->previousSibling, b);
  EXPECT_EQ(b->nextSibling->parent, parser.root());
  EXPECT_EQ(parser.root()->nextSibling->name.utf8View(), "e");
}

std::string nested(int depth, std::string_view leaf) {
  std::string document;
  for (int level = 0; level < depth; ++level) document += "<a>";
  return document.append(leaf);
}

// Each open element costs memory in the parser and in its builders, so a document that nests
// deeper than any real one is refused before it grows. Siblings count only against the budget.
TEST(XmlParser, RefusesADocumentNestedTooDeep) {
  constexpr int kDeepest = 4096;
  const std::pair<std::string, int32_t> cases[] = {
      {nested(kDeepest - 1, "<b/>"), 0},
      {nested(kDeepest, ""), 0},
      {nested(kDeepest, "<b/>"), KwxResult::MalformedXml},
      {nested(kDeepest, "</a><b>"), 0},
      {nested(1'000'000, ""), KwxResult::MalformedXml},
  };
  for (const auto& [document, result] : cases) {
    EXPECT_EQ(XmlParser(nullptr).parse(os::memoryStream(document).get()), result);
    Recorder recorder;
    EXPECT_EQ(parse(document, recorder), result);
  }
  std::string siblings;
  for (int count = 0; count < 100'000; ++count) siblings += "<a><b/></a>";
  Recorder recorder;
  EXPECT_EQ(parse("<r>" + siblings + "</r>", recorder), 0);
}

// Each attribute costs memory until its element ends, so elements that together hold far more
// attributes than any real document are refused. Attributes of closed elements no longer count.
TEST(XmlParser, RefusesMoreAttributesAtOnceThanAnyRealDocumentHolds) {
  constexpr int kMost = 65536;
  const auto element = [](int attributes, std::string_view rest) {
    std::string document = "<a";
    for (int count = 0; count < attributes; ++count) document += " b=''";
    return document.append(rest);
  };
  const std::pair<std::string, int32_t> cases[] = {
      {element(kMost, "/>"), 0},
      {element(kMost + 1, "/>"), KwxResult::MalformedXml},
      {element(kMost / 2, ">") + element(kMost / 2, "/>"), 0},
      {element(kMost / 2, ">") + element(kMost / 2 + 1, "/>"), KwxResult::MalformedXml},
      {"<r>" + element(kMost, "/>") + element(kMost, "/>") + "</r>", 0},
      {element(1'000'000, "/>"), KwxResult::MalformedXml},
  };
  for (const auto& [document, result] : cases) {
    Recorder recorder;
    EXPECT_EQ(parse(document, recorder), result);
  }
}

// What a document makes its reader hold is counted at what it takes in memory, whatever its shape:
// many small elements or attributes, or one long name, text or value. Past the budget the document
// is malformed, before the memory is taken; within it, it reads.
TEST(XmlParser, RefusesADocumentThatWouldHoldMoreThanItsBudget) {
  constexpr size_t kBytes = XmlBudget::kBytes / XmlBudget::kPerByte;
  constexpr size_t kNodes = XmlBudget::kBytes / XmlBudget::kPerNode;
  const auto repeated = [](std::string_view part, size_t count) {
    std::string text;
    text.reserve(part.size() * count);
    for (size_t made = 0; made < count; ++made) text += part;
    return text;
  };
  const auto elements = [&](size_t count) { return "<r>" + repeated("<a/>", count) + "</r>"; };
  const auto text = [](size_t size) { return "<r>" + std::string(size, 't') + "</r>"; };
  const auto value = [](size_t size) { return "<r a='" + std::string(size, 'v') + "'/>"; };
  const auto name = [](size_t size) { return "<r" + std::string(size, 'n') + "/>"; };
  const auto attributes = [&](size_t count) {
    return repeated("<a b='' c='' d='' e=''/>", count / 4);
  };
  const std::pair<std::string, int32_t> cases[] = {
      {elements(kNodes * 9 / 10), 0},
      {elements(kNodes), KwxResult::MalformedXml},
      {text(kBytes * 9 / 10), 0},
      {text(kBytes), KwxResult::MalformedXml},
      {value(kBytes * 9 / 10), 0},
      {value(kBytes), KwxResult::MalformedXml},
      {name(kBytes), KwxResult::MalformedXml},
      {"<r>" + attributes(XmlBudget::kBytes / XmlBudget::kPerAttribute) + "</r>",
       KwxResult::MalformedXml},
  };
  for (const auto& [document, result] : cases) {
    SCOPED_TRACE(document.substr(0, 40));
    EXPECT_EQ(XmlParser(nullptr).parse(os::memoryStream(document).get()), result);
  }
}

// Counts `keeps` bytes an element in the budget that it shares with the parser.
struct Counter final : IXmlParserCallback {
  explicit Counter(XmlBudget& budget) : budget(budget) {}
  int32_t startElement(const XmlParser::Node&) override {
    return budget.take(keeps) ? S_OK : E_ABORT;
  }
  int32_t endElement(const XmlParser::Node&) override { return S_OK; }
  int32_t startPrefixMapping(const String&, const String&, const String&) override { return 0; }
  int32_t endPrefixMapping(const String&) override { return S_OK; }

  XmlBudget& budget;
  size_t keeps = 0;
};

// A callback that counts what it keeps shares the budget: the parser then counts only what it holds
// itself, and gives back what an element held once it has ended. Far more elements than a builder
// could take read, as long as each is small; what is alive at once, and what the callback keeps,
// still has its bound, and a refusal for the budget makes the document malformed.
TEST(XmlParser, SharesItsBudgetWithACallbackThatCountsWhatItKeeps) {
  constexpr size_t kNodes = XmlBudget::kBytes / XmlBudget::kPerNode;
  constexpr size_t kBytes = XmlBudget::kBytes / XmlBudget::kParserOnlyRates.perByte;
  const auto repeated = [](std::string_view part, size_t count) {
    std::string text;
    text.reserve(part.size() * count);
    for (size_t made = 0; made < count; ++made) text += part;
    return text;
  };
  const std::string small = "<r>" + repeated("<a b='value' c=''>text</a>", kNodes * 2) + "</r>";
  const std::string longTexts =
      "<r>" + repeated("<a>" + std::string(1 << 20, 't') + "</a>", kBytes / (1 << 20) + 1) + "</r>";
  // Elements of many attributes each, whose records together are beyond the budget.
  constexpr size_t kAttributes = 1000;
  const std::string manyAttributes =
      "<r>" +
      repeated("<a" + repeated(" b", kAttributes) + "/>",
               XmlBudget::kBytes / (kAttributes * XmlBudget::kPerAttribute) + 1) +
      "</r>";
  const std::string wide = "<r a='" + std::string(kBytes, 'v') + "'/>";
  constexpr size_t kKept = 256;
  const std::string kept = "<r>" + repeated("<a/>", XmlBudget::kBytes / kKept) + "</r>";
  const std::pair<const std::string*, int32_t> cases[] = {{&small, 0},
                                                          {&longTexts, 0},
                                                          {&manyAttributes, 0},
                                                          {&wide, KwxResult::MalformedXml},
                                                          {&kept, KwxResult::MalformedXml}};
  for (const auto& [document, result] : cases) {
    SCOPED_TRACE(document->substr(0, 40));
    XmlBudget budget;
    Counter counter(budget);
    if (document == &kept) counter.keeps = kKept;
    EXPECT_EQ(XmlParser(counter, budget).parse(os::memoryStream(*document).get()), result);
  }
  // A callback that refuses of its own accord has failed.
  XmlBudget budget;
  struct Refuser final : IXmlParserCallback {
    int32_t startElement(const XmlParser::Node&) override { return E_ABORT; }
    int32_t endElement(const XmlParser::Node&) override { return S_OK; }
    int32_t startPrefixMapping(const String&, const String&, const String&) override { return 0; }
    int32_t endPrefixMapping(const String&) override { return S_OK; }
  } refuser;
  EXPECT_EQ(XmlParser(refuser, budget).parse(os::memoryStream("<r/>").get()), KwxResult::Failed);
}

}  // namespace
}  // namespace KWXUtil
