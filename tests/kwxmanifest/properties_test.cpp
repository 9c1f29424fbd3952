#include "kwxmanifest/properties.h"

#include <gtest/gtest.h>

#include <string>

namespace KWXManifest {
namespace {

using KWXUtil::makeRef;
using KWXUtil::ObjectRef;

TEST(Property, StatesAVariantWithItsType) {
  const std::pair<PROPVARIANT, std::string> cases[] = {
      {{.vt = VT_I2, .integer = -2}, R"(type="short" value="-2" )"},
      {{.vt = VT_I4, .integer = 42}, R"(type="int" value="42" )"},
      {{.vt = VT_I8, .integer = INT64_MIN}, R"(type="long" value="-9223372036854775808" )"},
      {{.vt = VT_UI1, .unsignedInteger = 255}, R"(type="unsignedByte" value="255" )"},
      {{.vt = VT_UI8, .unsignedInteger = UINT64_MAX},
       R"(type="unsignedLong" value="18446744073709551615" )"},
      {{.vt = VT_R4, .single = 0.1f}, R"(type="float" value="0.100000001490116119384765625" )"},
      {{.vt = VT_R8, .real = 1.5}, R"(type="double" value="1.5" )"},
      {{.vt = VT_BOOL, .integer = VARIANT_TRUE}, R"(type="boolean" value="true" )"},
      {{.vt = VT_BOOL, .integer = 1}, R"(type="boolean" )"},
      {{.vt = VT_LPSTR, .text = "é"}, R"(value="&#xE9;" )"},
      {{.vt = VT_BSTR, .wideText = nullptr}, R"(value="" )"},
      {{.vt = VT_FILETIME, .fileTime = 128093481009990000},
       R"(type="timeInstant" value="2006-11-30T08:15:00" )"},
      {{.vt = VT_FILETIME, .fileTime = 0}, ""},
      {{.vt = VT_FILETIME, .fileTime = uint64_t{1} << 63}, ""},
      {{.vt = VT_EMPTY}, ""},
  };
  for (const auto& [variant, attributes] : cases) {
    Property property("n", variant);
    EXPECT_EQ(property.toString().utf8View(), R"(<Property name="n" )" + attributes + "/>");
    EXPECT_EQ(property.isValid(), attributes.find("value") != attributes.npos) << attributes;
  }
}

TEST(Property, IsInvalidWithAnUnknownType) {
  SimpleProperty property("n", "v");
  property.type.parse("Int");
  EXPECT_FALSE(property.isValid());
}

TEST(Properties, MoveARepeatedPropertyToTheEnd) {
  const auto property = [](const char* name, const char* category, const char* value) {
    const auto made = makeRef<Property>(name, value);
    made->categoryAttribute.parse(category);
    return made;
  };
  const KWXUtil::Vector<ObjectRef<AnyProperty>> added = {
      property("a", "", "1"),  property("b", "", "2"), nullptr,
      property("a", "c", "3"), property("a", "", "4"),
  };
  Properties singly;
  for (const auto& each : added) EXPECT_EQ(singly.addProperty(each), each != nullptr);
  Properties together;
  together.addProperty(property("b", "", "0"));
  together.addProperties(added);

  for (const Properties* list : {&singly, &together}) {
    std::string values;
    for (const auto& each : list->items) values += static_cast<Property&>(*each).value().utf8();
    EXPECT_EQ(values, "234");
  }
}

}  // namespace
}  // namespace KWXManifest
