/*
 * Parses page and global descriptors from strings and compares the XML they are written back as,
 * so that a rule of reading shows as a difference between the two texts. read() drives a builder
 * over the text, checks the parse code and gives the valid result, or null if there is none, which
 * can happen with code 0 too. xmlOf() masks fresh identifiers, which no test can foresee, and
 * qualifiedXmlOf() first gives the root the eFolio namespace, so that its elements carry the
 * prefix.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <regex>
#include <string>

#include "kwxefolio/bookmark.h"
#include "kwxefolio/builders/global_builder.h"
#include "kwxefolio/builders/page_builder.h"
#include "kwxefolio/efolio_namespace.h"
#include "kwxefolio/graphic_resource.h"
#include "kwxxml/xml_builder_driver.h"
#include "os/memory_stream.h"
#include "os/number.h"

namespace KWXEFolio {
namespace {

using KWX::KwxResult;
using KWXUtil::makeRef;
using KWXUtil::Vector;
using testing::ElementsAre;

const std::string kDeclarations =
    R"(xmlns:eFolio="KWX-eFolio:1.2" xmlns:xsi="http://www.w3.org/2000/10/XMLSchema-instance" )"
    R"(xsi:schemaLocation="KWX-eFolio:1.2 http://www.example.com/global/kwx/eFolio.xsd")";
// A page without a resource is not valid, so descriptors that are about something else carry this
// one.
const std::string kOneResource = "<Resources><Resource/></Resources>";

template <class Builder = EFolioPageBuilder>
auto read(const std::string& descriptor, int32_t expectedResult = 0) {
  const auto builder = makeRef<Builder>();
  EXPECT_EQ(KWXXmlBuilder::XmlBuilderDriver(builder).parse(os::memoryStream(descriptor).get()),
            expectedResult);
  return builder->validResult();
}

auto readResources(const std::string& elements) {
  return read("<Page><Resources>" + elements + "</Resources></Page>")->resources;
}

// Fresh identifiers are shown as ID.
std::string xmlOf(KWXXmlObjects::XmlObject& object) {
  // Matches a value of exactly 22 letters, digits, underscores or plus signs, so the short
  // identifiers in the descriptors below stay as they are.
  static const std::regex freshId(R"(="[\w+]{22}")");
  return std::regex_replace(object.toString().utf8(), freshId, "=ID");
}

std::string qualifiedXmlOf(KWXXmlObjects::XmlObject& root) {
  root.addNamespace(makeRef<EFolioNamespace>(), "eFolio");
  return xmlOf(root);
}

std::string repeated(const std::string& text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

TEST(EFolioPage, StartsWithoutPaperOrResources) {
  EFolioPage page;
  EXPECT_EQ(qualifiedXmlOf(page), "<eFolio:Page " + kDeclarations +
                                      R"( version="1.2" plotOrder="1" name=ID color="128 128 128">)"
                                      R"(<eFolio:Properties id=ID /></eFolio:Page>)");
}

TEST(EFolioPage, SettersAndGettersReportWhatTheyRefuse) {
  EFolioPage page;
  EXPECT_EQ(page.setPlotOrder(0), KwxResult::Ok);
  // A refused value leaves the one before it, so the order is still 0 below.
  EXPECT_EQ(page.setPlotOrder(-0.5), KwxResult::InvalidArgument);
  EXPECT_EQ(page.setPlotOrder(NAN), KwxResult::InvalidArgument);
  EXPECT_EQ(page.plotOrder(), 0);
  EXPECT_EQ(page.paper->setUnits(2), KwxResult::InvalidArgument);

  // Starts with content to show that getClip() empties the vector when there is no value. A value
  // that cannot be read is told apart from none: 1e999 is beyond a double and gives BadData.
  Vector<double> values{9};
  EXPECT_EQ(page.paper->getClip(values), KwxResult::NoValue);
  EXPECT_TRUE(values.empty());
  page.paper->clip.parse("1 1e999");
  EXPECT_EQ(page.paper->getClip(values), KwxResult::BadData);

  EFolioImageResource image;
  EXPECT_EQ(image.setOriginalExtents(page.paper->clip), KwxResult::InvalidArgument);
  EXPECT_TRUE(image.isValid());
  image.originalExtents.parse("1 2 3");
  EXPECT_FALSE(image.isValid());
}

TEST(EFolioPage, EveryAttributeSurvivesARewrite) {
  // The text is already in the form the writer uses, so it must come back unchanged. Numbers are
  // written with up to 32 significant digits, so the double nearest to 0.1 appears as
  // 0.10000000000000000555111512312578. The letter é is written as a reference in an attribute and
  // as itself in text. Version 1.9 is read and kept, while 2.0 is refused in the next test.
  const std::string descriptor =
      "<eFolio:Page " + kDeclarations +
      R"( version="1.9" plotOrder="2.5" name="A&amp;&#xE9;" objectId="P" color="0 0 255">)"
      R"(<eFolio:Properties id="I" refs="a b">)"
      R"(<eFolio:Property name="n" category="c" type="int" units="u" value="1">&lt;</eFolio:Property>)"
      R"(<eFolio:SimpleProperty name="m" value="v" />list</eFolio:Properties>)"
      R"(<eFolio:Paper show="false" units="mm" width="215.9000000000000056843418860808")"
      R"( height="297" clip="0 0 1 2" color="1 2 3">paper</eFolio:Paper><eFolio:Resources>)"
      R"(<eFolio:FontResource role="font" mime="m" href="s\f" title="t" size="5" objectId="F")"
      R"( request="1" privilege="editable" characterCode="unicode" canonicalName="c")"
      R"( logfontName="l" />)"
      R"(<eFolio:ImageResource role="r" mime="m" href="h" title="t" objectId="G" parentObjectId="F")"
      R"( show="yes" transform="0.10000000000000000555111512312578 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1")"
      R"( extents="1 2 3 4" clip="5 6 7 8" author="a" description="d")"
      R"( creationTime="2006-11-30T08:15:00.000" modificationTime="2007-01-31T23:59:59.999Z")"
      R"( orientation="decoupled" effectiveResolution="300" zOrder="-1" parentResourceIndex="0")"
      R"( invertColors="true" scanned="false" originalExtents="4 3 2 1" colorDepth="8")"
      R"( scannedResolution="72">image</eFolio:ImageResource>list</eFolio:Resources>)"
      R"(page é</eFolio:Page>)";
  EXPECT_EQ(qualifiedXmlOf(*read(descriptor)), descriptor);
}

TEST(EFolioPage, IsNotReadFromABadDescriptor) {
  // A code of 0 does not promise a page. The first three rows give 0 and still no page: one has no
  // resources, in one an empty second Resources element takes the place of the first, and one is
  // never closed. Another major version, in the attribute or in the namespace, gives -25, and a
  // version that cannot be read gives -7.
  const std::pair<std::string, int32_t> cases[] = {
      {"<Page/>", 0},
      {"<Page>" + kOneResource + "<Resources/></Page>", 0},
      {"<Page>" + kOneResource, 0},
      {"<Global>" + kOneResource + "</Global>", -2},
      {"<Page version='2.0'>" + kOneResource + "</Page>", -25},
      {"<Page xmlns:e='KWX-eFolio:2.0'>" + kOneResource + "</Page>", -25},
      {"<Page version='&#xA0;2.0'>" + kOneResource + "</Page>", -7},
      {"<Page xmlns:e='KWX-eFolio:v2'>" + kOneResource + "</Page>", -7},
      {"<Page><Resources><FontResource characterCode='ascii'/></Resources></Page>", -7},
  };
  for (const auto& [descriptor, result] : cases) {
    SCOPED_TRACE(descriptor);
    EXPECT_FALSE(read(descriptor, result));
  }
  // A plot order below 0 is dropped and the default 1 stays; the page is read all the same.
  EXPECT_EQ(read("<Page plotOrder='-3'>" + kOneResource + "</Page>")->plotOrder(), 1);
}

TEST(EFolioPaper, NormalisesWhatItReadsAndIsWrittenOnlyWhenValid) {
  // A clip of three numbers is dropped and the paper is written without it, but a clip of four
  // with -1 among them makes the whole paper invalid, as do width 0 and missing units. An invalid
  // paper is left out and the page stays.
  const std::pair<std::string, std::string> cases[] = {
      {"show='yes' units='cm' width='1' height='2' clip='1 2 3' color='1 2 3 4'",
       R"(<Paper show="true" units="cm" width="1" height="2" color="255 255 255" />)"},
      {"units='MM' width='1' height='2'",
       R"(<Paper units="mm" width="1" height="2" color="255 255 255" />)"},
      {"units='&#9;In ' width='1' height='2'",
       R"(<Paper units="in" width="1" height="2" color="255 255 255" />)"},
      {"units='mm' width='0' height='2'", ""},
      {"width='1' height='2'", ""},
      {"units='mm' width='1' height='2' clip='0 0 -1 0'", ""},
  };
  for (const auto& [attributes, written] : cases) {
    SCOPED_TRACE(attributes);
    const auto page = read("<Page><Paper " + attributes + "/>" + kOneResource + "</Page>");
    // The neighbours are part of the text sought, so an empty expectation proves that nothing
    // stands between them.
    EXPECT_THAT(xmlOf(*page), testing::HasSubstr("<Properties id=ID />" + written + "<Resources>"));
  }
}

// The page's own colour is read as the paper's: three whole numbers parted by XML white space.
TEST(EFolioPage, ReadsItsColourAsThePapersIsRead) {
  // 2.0 and +3 count as whole numbers, while 99999999999 does not fit 32 bits and leaves the
  // default. The references &#9; and &#xA; arrive as a real tab and line feed, whereas an XML
  // parser turns the bare ones of the first row into blanks.
  const std::pair<const char*, const char*> cases[] = {
      {"1\t2\n3", "1 2 3"},       {" 1&#9;2.0&#xA;+3 ", "1 2 3"},
      {"1 2 3 4", "128 128 128"}, {"99999999999 0 0", "128 128 128"},
      {"1 2 3x", "128 128 128"},  {"", "128 128 128"},
  };
  for (const auto& [color, written] : cases) {
    SCOPED_TRACE(color);
    const auto page = read("<Page color='" + std::string(color) + "'>" + kOneResource + "</Page>");
    EXPECT_THAT(xmlOf(*page), testing::HasSubstr(" color=\"" + std::string(written) + "\">"));
  }
}

TEST(EFolioResource, DropsRefusedValuesSilently) {
  // The parse code stays 0 although values are refused. The transform of two numbers gives way to
  // the identity matrix, the other refused values are left out, and "yes" and "0" are taken as
  // true and false.
  const auto resources = readResources(
      "<FontResource privilege='ascii'/>"
      "<GraphicResource transform='2 2' extents='1' orientation='x' effectiveResolution='0'/>"
      "<ImageResource scanned='yes' invertColors='0' originalExtents='1' scannedResolution='-1'/>");
  const std::string common = R"(role="" mime="" href="" title="" objectId=ID )";
  const std::string graphic = common + R"(transform="1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1" )";
  EXPECT_EQ(xmlOf(*resources), "<Resources><FontResource " + common + "/><GraphicResource " +
                                   graphic + "/><ImageResource " + graphic +
                                   R"(invertColors="false" scanned="true" /></Resources>)");
  EXPECT_FALSE(resources->items[0]->isValid());
}

TEST(EFolioResource, TakesOnlyWholeTimestamps) {
  // Accepted is a date, T and a time with exactly three decimals, then nothing, Z or an offset up
  // to 23:59. Month 13, day 0, hour 24 and minute 60 of an offset are out of range. A vertical tab
  // is not XML white space and spoils the value.
  const std::pair<const char*, bool> cases[] = {
      {"2006-11-30T08:15:00.000+01:00", true},
      {"0000-01-01T00:00:00.000-23:59", true},
      {"2006-11-30T08:15:00", false},
      {"2006-13-01T00:00:00.000", false},
      {"2006-11-00T00:00:00.000", false},
      {"2006-11-30 08:15:00.000", false},
      {"2006-11-30T24:00:00.000", false},
      {"2006-11-30T08:15:00.00", false},
      {"2006-11-30T08:15:00.000+", false},
      {"2006-11-30T08:15:00.000+01:60", false},
      {"2006-11-30T08:15:00.000+01:00Z", false},
      // XML white space around a time is no part of it.
      {" \t2006-11-28T09:12:40.000Z\r\n", true},
      {"\v2006-11-28T09:12:40.000", false},
      {"2006-11-28T09:12:40.000 Z", false},
  };
  for (const auto& [text, accepted] : cases) {
    SCOPED_TRACE(text);
    KWXXmlObjects::XmlStringAttribute parsed("time");
    parsed.parse(text);
    EFolioGraphicResource graphic;
    EXPECT_EQ(graphic.setCreationTime(parsed).failed(), !accepted);
    EXPECT_EQ(graphic.creationTime.hasValue(), accepted);
    if (accepted) {
      EXPECT_EQ(graphic.creationTime.value(), KWXUtil::String(os::trimXmlSpace(text)));
    }
  }
}

TEST(EFolioResource, BindsParentsButNeverARing) {
  // Of equal identifiers the first counts, so the second "a", which names "a", is bound to
  // items[0] and not to itself. items[0] has "c" as its parent and "b" has "a", so "b" as the
  // parent of "c" would close a ring and is dropped. "d" names itself and the empty identifier
  // names nothing, so both have no parent.
  const auto resources = readResources(
      "<Resource objectId='a' parentObjectId='c'/><Resource objectId='a' parentObjectId='a'/>"
      "<Resource objectId='b' parentObjectId='a'/><Resource objectId='c' parentObjectId='b'/>"
      "<Resource objectId='d' parentObjectId='d'/><Resource objectId='' parentObjectId=''/>");
  const auto& items = resources->items;
  Vector<EFolioResource*> parents;
  for (const auto& item : items) parents.push_back(item->parent().Object());
  EXPECT_THAT(parents, ElementsAre(items[3].Object(), items[0].Object(), items[0].Object(), nullptr,
                                   nullptr, nullptr));
  // The attribute keeps its text although the link was not made.
  EXPECT_EQ(items[3]->parentObjectId.value(), "b");

  EFolioResource child;
  child.setParent(items[2]);
  EXPECT_EQ(xmlOf(child), R"(<Resource objectId=ID parentObjectId="b" />)");
}

TEST(EFolioProperties, KeepTheLastOfANameAndDropUnknownTypes) {
  // The two kinds keep their names apart, so "a" occurs once in each. The later SimpleProperty "a"
  // replaces the earlier one whole: its value is empty, not "old". The unknown type "bool" is
  // dropped, and the Property is written as a string.
  const auto page = read(
      "<Page><Properties><SimpleProperty name='a' value='old'/>"
      "<SimpleProperty name='a' category='c' type='string'/><SimpleProperty name='b' type='bool'/>"
      "<Property name='a' category='' units='' type='bool' value='new'>&#65;\"</Property>"
      "</Properties>" +
      kOneResource + "</Page>");
  EXPECT_EQ(xmlOf(*page->properties),
            R"(<Properties id=ID><SimpleProperty name="a" category="c" value="" />)"
            R"(<SimpleProperty name="b" value="" />)"
            R"(<Property name="a" type="string" value="new">A"</Property></Properties>)");
  EXPECT_EQ(xmlOf(*read("<Page><Properties id=''/>" + kOneResource + "</Page>")->properties), "");
}

TEST(EFolioProperties, WriteNothingForAPropertyOfNoKind) {
  EFolioPage page;
  // It has no element of its own and is passed over, but the property after it is still written.
  page.properties->addProperty(makeRef<EFolioAnyProperty>("bare"));
  page.properties->addProperty(makeRef<EFolioProperty>("n", "v"));
  EXPECT_EQ(xmlOf(*page.properties),
            R"(<Properties id=ID><Property name="n" value="v" /></Properties>)");
  EXPECT_THAT(
      qualifiedXmlOf(page),
      testing::HasSubstr(R"(<eFolio:Properties id=ID><eFolio:Property name="n" value="v" />)"
                         R"(</eFolio:Properties>)"));
}

TEST(EFolioGlobal, IsValidWithAnyContent) {
  // One part with content is enough. Elements that are there but empty do not count, nor does an
  // empty name.
  const std::pair<std::string, bool> cases[] = {
      {"<Properties/><Resources/><Bookmark name=''/>", false},
      {"<Properties><Property/></Properties>", true},
      {kOneResource, true},
      {"<Bookmark name='n'/>", true},
      {"<Bookmark href='h'/>", true},
      {"<Bookmark><Bookmark/></Bookmark>", true},
      {"text", true},
  };
  for (const auto& [content, valid] : cases) {
    EXPECT_EQ(bool(read<EFolioGlobalBuilder>("<Global>" + content + "</Global>")), valid)
        << content;
  }
  EXPECT_FALSE(read<EFolioGlobalBuilder>("<Global>" + kOneResource));
  EXPECT_FALSE(read<EFolioGlobalBuilder>("<Global version='2'>text</Global>", -25));
}

TEST(EFolioGlobal, WritesItsBookmarksUnderItsPrefix) {
  // The empty Properties element is not taken over: its id "empty" is too short to be masked, so
  // the ID in the result is a fresh one. The inner bookmark with only an href is not written,
  // while the outer one without a name is, since it has a child to show.
  const auto global = read<EFolioGlobalBuilder>(
      "<Global><Properties id='empty'/><Bookmark name=''><Bookmark name='a' href='h'>"
      "<Bookmark name='b'/>text</Bookmark><Bookmark href='nameless'/></Bookmark></Global>");
  EXPECT_EQ(qualifiedXmlOf(*global),
            "<eFolio:Global " + kDeclarations +
                R"( version="1.2"><eFolio:Properties id=ID /><eFolio:Bookmark>)"
                R"(<eFolio:Bookmark name="a" href="h"><eFolio:Bookmark name="b" />text)"
                R"(</eFolio:Bookmark></eFolio:Bookmark></eFolio:Global>)");
}

TEST(EFolioDescriptor, LongChainsAndDeepTreesDoNotExhaustTheStack) {
  constexpr int kLength = 150'000;
  std::string chain;
  for (int link = 0; link < kLength; ++link) {
    // Each resource names the one before it; link 0 names "-1", which does not exist, and so ends
    // the chain.
    chain += "<Resource objectId='" + std::to_string(link) + "' parentObjectId='" +
             std::to_string(link - 1) + "'/>";
  }
  const auto lastOfChain = readResources(chain)->items.back();
  EXPECT_TRUE(lastOfChain->parent());

  // No document nests this deep, but a tree that a caller builds may.
  const auto root = makeRef<EFolioBookmark>();
  // A raw pointer is enough to walk down, since each bookmark is held by its parent's children.
  // When root goes at the end of the test, the whole nest of 150,001 bookmarks is released, and
  // that must not exhaust the stack either.
  EFolioBookmark* parent = root.Object();
  for (int level = 1; level <= kLength; ++level) {
    parent->children.push_back(makeRef<EFolioBookmark>());
    parent = parent->children.back().Object();
  }
  parent->nameAttribute.setValue("leaf");
  const std::string tree = repeated("<Bookmark>", kLength) + R"(<Bookmark name="leaf" />)" +
                           repeated("</Bookmark>", kLength);
  // Compared as a bool, so that a mismatch does not print two texts of about 3 MB.
  EXPECT_TRUE(root->toString().utf8View() == tree);
}

}  // namespace
}  // namespace KWXEFolio
