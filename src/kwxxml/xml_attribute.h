#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "kwxxml/xml_enum.h"
#include "kwxxml/xml_named_entity.h"
#include "kwxxml/xml_parser.h"

namespace KWXXmlFramework {
class XmlWriter;
}

// Typed attributes. They are members by value, so never put one in an ObjectRef. One that is
// given its owner is read, checked and written with the owner's others, in declaration order:
//
//   XmlStringAttribute href{this, "href", kRequired};
//   XmlStringAttribute type{this, "type", "string"};  // with a default
//   XmlLongAttribute size{this, "size"};
namespace KWXXmlObjects {

class XmlAttributeOwner;

inline constexpr bool kRequired = true;

using XmlAttributeRecords = KWXUtil::Vector<KWXUtil::XmlParser::Attribute>;

class XmlAttributeObject : public KWXXmlFramework::XmlNamedEntity {
 public:
  // `nameText` is not copied: pass a constant.
  explicit XmlAttributeObject(const char* nameText, bool required = false)
      : nameText_(nameText), required_(required) {}
  XmlAttributeObject(XmlAttributeOwner* owner, const char* nameText, bool required = false);
  XmlAttributeObject(const XmlAttributeObject&) = delete;
  XmlAttributeObject& operator=(const XmlAttributeObject&) = delete;

  const KWXUtil::ObjectRef<KWXXmlFramework::XmlName>& name() const override;
  void setName(const KWXUtil::ObjectRef<KWXXmlFramework::XmlName>& name) override;
  bool setNamespace(const KWXUtil::ObjectRef<KWXXmlFramework::XmlNamespace>& space) override;
  // `setPrefix` with the prefix of `element`, but the new name is shared with the attributes of
  // every other element of that name.
  void takePrefixOf(const KWXXmlFramework::XmlName& element);

  // Whether it holds a value of its own; a default is none.
  bool hasValue() const { return hasValue_; }
  bool hasDefault() const { return hasDefault_; }
  bool hasValueOrDefault() const { return hasValue_ || hasDefault_; }

  // The value, else the default, else the empty text.
  virtual KWXUtil::String valueText() const = 0;
  // False when the attribute is required and holds no value.
  virtual bool isValid() const { return hasValue_ || !required_; }
  // Sets the value. A text that is refused changes nothing.
  virtual bool parse(const KWXUtil::String& text) = 0;
  // Only lists take items.
  virtual bool appendItem(const KWXUtil::String& /*item*/) { return false; }

  // Parses the unescaped text of the first record that has this attribute's name, under any
  // prefix. False when there is none or its text is refused.
  bool readFrom(const XmlAttributeRecords& records);
  // Writes nothing unless the attribute holds a value of its own.
  void writeXml(KWXXmlFramework::XmlWriter& writer) const;

 private:
  friend class XmlAttributeOwner;

  // Borrows the local name, without making a name for it.
  KWXUtil::String peekLocalName() const;

  const char* nameText_;
  XmlAttributeObject* nextOfOwner_ = nullptr;
  bool required_;

 protected:
  bool hasValue_ = false;
  bool hasDefault_ = false;
};

// The base of whatever declares attributes: objects and their builders.
class XmlAttributeOwner {
 public:
  XmlAttributeOwner(const XmlAttributeOwner&) = delete;
  XmlAttributeOwner& operator=(const XmlAttributeOwner&) = delete;

 protected:
  XmlAttributeOwner() = default;
  ~XmlAttributeOwner() = default;

  // In declaration order, those of base classes first.
  template <class Visit>
  void forEachAttribute(Visit visit) const {
    for (XmlAttributeObject* each = first_; each != nullptr; each = each->nextOfOwner_)
      visit(*each);
  }

 private:
  friend class XmlAttributeObject;

  XmlAttributeObject* first_ = nullptr;
  XmlAttributeObject** end_ = &first_;
};

// Parses the source's own value into the target. False when it has none or it is refused.
bool copyAttributeValue(const XmlAttributeObject& source, XmlAttributeObject& target);

// The storage of the typed attributes.
template <class Value>
class XmlValueAttribute : public XmlAttributeObject {
 public:
  using XmlAttributeObject::XmlAttributeObject;

  // The value, else the default, else empty or zero.
  const Value& value() const { return value_; }

  void setValue(Value value) {
    value_ = std::move(value);
    hasValue_ = true;
  }

  // A value is never taken away again, so a default matters only until there is one.
  void setDefault(Value value) {
    if (!hasValue_) value_ = std::move(value);
    hasDefault_ = true;
  }

 private:
  Value value_{};
};

class XmlStringAttribute : public XmlValueAttribute<KWXUtil::String> {
 public:
  using XmlValueAttribute::XmlValueAttribute;
  XmlStringAttribute(const char* nameText, const char* defaultText);
  XmlStringAttribute(XmlAttributeOwner* owner, const char* nameText, const char* defaultText);

  KWXUtil::String valueText() const override { return value(); }
  // Takes any text, the empty one too.
  bool parse(const KWXUtil::String& text) override;
};

class XmlLongAttribute : public XmlValueAttribute<int32_t> {
 public:
  using XmlValueAttribute::XmlValueAttribute;

  KWXUtil::String valueText() const override;
  bool parse(const KWXUtil::String& text) override;
};

class XmlDoubleAttribute : public XmlValueAttribute<double> {
 public:
  using XmlValueAttribute::XmlValueAttribute;

  KWXUtil::String valueText() const override;
  bool parse(const KWXUtil::String& text) override;
};

// A double that is invalid outside its bounds. It still takes such a value.
class XmlConstrainedDoubleAttribute : public XmlDoubleAttribute {
 public:
  enum class Bound { Inclusive, Exclusive };

  using XmlDoubleAttribute::XmlDoubleAttribute;

  void setLowerBound(double limit, Bound kind) { lower_ = Limit{limit, kind}; }
  void setUpperBound(double limit, Bound kind) { upper_ = Limit{limit, kind}; }
  bool isValid() const override;

 private:
  struct Limit {
    double value;
    Bound kind;
  };

  std::optional<Limit> lower_;
  std::optional<Limit> upper_;
};

// Keeps the text that it was given: "yes" is written back as "yes". XML white space around it is
// dropped.
class XmlBooleanAttribute : public XmlValueAttribute<const XmlBooleanEnum*> {
 public:
  using XmlValueAttribute::XmlValueAttribute;

  bool isTrue() const { return value() != nullptr && value()->value; }
  // Written as "true" or "false".
  void setBool(bool truth) { setValue(&XmlBooleanEnum::of(truth)); }

  KWXUtil::String valueText() const override;
  bool parse(const KWXUtil::String& text) override;
};

}  // namespace KWXXmlObjects
