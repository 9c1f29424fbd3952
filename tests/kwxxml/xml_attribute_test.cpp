#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "kwxxml/xml_list_attribute.h"
#include "kwxxml/xml_number.h"

namespace KWXXmlObjects {
namespace {

using KWXUtil::String;
using KWXUtil::Vector;
using testing::ElementsAre;

std::string textOf(const XmlAttributeObject& attribute) { return attribute.valueText().utf8(); }

struct Parse {
  const char* text;
  const char* rendered;  // null: refused
};

// A refused text must leave the attribute as it was.
template <class Attribute>
void expectParses(std::initializer_list<Parse> cases) {
  for (const auto& [text, rendered] : cases) {
    SCOPED_TRACE(text);
    Attribute attribute("a", kRequired);
    EXPECT_EQ(attribute.parse(text), rendered != nullptr);
    EXPECT_EQ(attribute.isValid(), rendered != nullptr);
    EXPECT_EQ(textOf(attribute), rendered ? rendered : "");
  }
}

// A number is taken whole, with XML white space around it, or not at all: never cut short.
TEST(XmlAttribute, ParsesLongsOfThirtyTwoBits) {
  expectParses<XmlLongAttribute>({{" \t12\r\n", "12"},
                                  {"+7", "7"},
                                  {"007", "7"},
                                  {"-0", "0"},
                                  {"-2147483648", "-2147483648"},
                                  {"2147483647", "2147483647"},
                                  // Other spellings of a whole number.
                                  {"2.0", "2"},
                                  {"2.", "2"},
                                  {"2e0", "2"},
                                  {"2.55E2", "255"},
                                  {"1e3", "1000"},
                                  {"-0.5e1", "-5"},
                                  {"21474836470e-1", "2147483647"},
                                  {"0e999999999999999999999", "0"},
                                  {"0.000e-5", "0"},
                                  // No whole number, or none of 32 bits.
                                  {"2147483648", nullptr},
                                  {"-2147483649", nullptr},
                                  {"99999999999999999999", nullptr},
                                  {"1e10", nullptr},
                                  {"1e999999999999999999999", nullptr},
                                  {"2.5", nullptr},
                                  {"25e-1", nullptr},
                                  {"1e-999999999999999999999", nullptr},
                                  {"1,000", nullptr},
                                  // No number, or more than one.
                                  {" 12x", nullptr},
                                  {"x", nullptr},
                                  {"+-7", nullptr},
                                  {"0x10", nullptr},
                                  {"1e", nullptr},
                                  {".", nullptr},
                                  {"1 2", nullptr},
                                  {"\v1", nullptr},
                                  {"1\xC2\xA0", nullptr},
                                  {"inf", nullptr},
                                  {" ", nullptr},
                                  {"", nullptr}});
}

TEST(XmlAttribute, ParsesFiniteDoubles) {
  expectParses<XmlDoubleAttribute>({{"1,5", "1.5"},
                                    {" 420\n", "420"},
                                    {"-.5", "-0.5"},
                                    {"5.", "5"},
                                    {"+2.5E-1", "0.25"},
                                    {"215.9", "215.9000000000000056843418860808"},
                                    {"9e308", nullptr},
                                    {"1e400", nullptr},
                                    {"x", nullptr},
                                    {"420x", nullptr},
                                    {"0x1p3", nullptr},
                                    {"inf", nullptr},
                                    {"-INF", nullptr},
                                    {"NaN", nullptr},
                                    {"1e+", nullptr},
                                    {"1 2", nullptr},
                                    {"", nullptr}});
}

TEST(XmlAttribute, KeepsTheSpellingOfABoolean) {
  expectParses<XmlBooleanAttribute>({{"yes", "yes"},
                                     {"0", "0"},
                                     {"\tfalse\r\n", "false"},
                                     {"TRUE", nullptr},
                                     {"y es", nullptr},
                                     {"", nullptr}});
}

TEST(XmlAttribute, DoublesSurviveWritingAndReading) {
  for (const double number : {0.1, 215.9, 1e-7, 1e22, -1.2345678901234567e-300, 1.7e308}) {
    double read = 0;
    EXPECT_TRUE(parseDouble(formatDouble(number), read));
    EXPECT_EQ(read, number);
  }
}

TEST(XmlAttribute, BoundsDecideValidity) {
  using Bound = XmlConstrainedDoubleAttribute::Bound;
  for (const Bound kind : {Bound::Inclusive, Bound::Exclusive}) {
    XmlConstrainedDoubleAttribute size("size");
    size.setLowerBound(1e-7, kind);
    size.setUpperBound(2, kind);
    const auto allows = [&](double value) { return size.setValue(value), size.isValid(); };
    EXPECT_TRUE(size.isValid());
    EXPECT_TRUE(allows(1));
    EXPECT_FALSE(allows(0) || allows(3));
    EXPECT_EQ(allows(1e-7), kind == Bound::Inclusive);
    EXPECT_EQ(allows(2), kind == Bound::Inclusive);
  }
}

TEST(XmlAttribute, ReadsTheFirstRecordOfItsNameUnderAnyPrefix) {
  const std::pair<XmlAttributeRecords, const char*> cases[] = {
      {{{"name", "1"}, {"name", "2"}}, "1"},
      {{{"p:name", "1"}, {"name", "2"}}, "1"},
      {{{"xmlns:name", "1"}, {"surname", "2"}, {"a:b:name", "3"}, {"name", "4"}}, "4"},
      {{{"name", "&lt;&#xE9;"}}, "<é"},
      {{{"other", "1"}}, nullptr},
  };
  for (const char* name : {"name", "q:name"}) {
    for (const auto& [records, value] : cases) {
      XmlStringAttribute attribute(name);
      EXPECT_EQ(attribute.readFrom(records), value != nullptr);
      EXPECT_EQ(textOf(attribute), value ? value : "");
    }
  }
}

TEST(XmlListAttribute, SplitsAtRunsOfWhiteSpace) {
  const auto split = [](const char* text) {
    Vector<String> items;
    EXPECT_GT(splitList(text, items), 0u);
    return std::vector<String>(items.begin(), items.end());
  };
  EXPECT_THAT(split("  a   b"), ElementsAre("a", "b"));
  EXPECT_THAT(split("a\tb\r\nc\n"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(split("a\vb\xC2\xA0"
                    "c"),
              ElementsAre("a\vb\xC2\xA0"
                          "c"));
  EXPECT_THAT(split("a "), ElementsAre("a"));
  EXPECT_THAT(split(" \t"), ElementsAre(""));
  EXPECT_THAT(split(""), ElementsAre(""));
}

TEST(XmlListAttribute, KeepsItsTextWhenValuesAreRefused) {
  XmlListOfStringAttribute list("list", "a");
  EXPECT_TRUE(list.appendItem("b"));
  list.setValidator([](const String& item) { return item != "bad"; });
  list.setItemCount({.minimum = 2, .maximum = 3});
  EXPECT_FALSE(list.appendItem("bad"));
  EXPECT_FALSE(list.setValues({"c", "bad"}));
  EXPECT_FALSE(list.setValues({"c"}));
  EXPECT_FALSE(list.setValues({"c", "d", "e", "f"}));
  EXPECT_EQ(textOf(list), "a b");
  EXPECT_TRUE(list.isValid());
  list.clear();
  EXPECT_FALSE(list.isValid());
}

TEST(XmlListAttribute, DeliversTheItemsThatParse) {
  XmlListOfLongAttribute list("list");
  EXPECT_TRUE(list.setValues({1, -2}));
  EXPECT_EQ(textOf(list), "1 -2");
  list.parse("1 99999999999 3");
  Vector<int32_t> values;
  EXPECT_FALSE(list.getValues(values));
  EXPECT_THAT(values, ElementsAre(1, 3));
  EXPECT_FALSE(list.isValid());
}

}  // namespace
}  // namespace KWXXmlObjects
