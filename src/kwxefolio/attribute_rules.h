#pragma once

#include <initializer_list>

#include "kwxutil/kwx_result.h"
#include "kwxxml/xml_list_attribute.h"

// The rules by which the elements of a descriptor take a value that a builder has parsed. An
// attribute that was not given changes nothing and answers 0. A refused one changes nothing and
// answers -8.
namespace KWXEFolio {

// A rectangle is four numbers.
inline constexpr KWXXmlObjects::XmlListAttribute::ItemCount kRectangleItems{.exact = 4};
// A colour is three: red, green and blue.
inline constexpr KWXXmlObjects::XmlListAttribute::ItemCount kColorItems{.exact = 3};

// Takes the items if every one parses and `target` allows their count: a list is never taken
// without one of its items.
template <class Item>
KWX::KwxResult takeItems(const KWXXmlObjects::XmlListOfAttribute<Item>& parsed,
                         KWXXmlObjects::XmlListOfAttribute<Item>& target) {
  if (!parsed.hasValue()) return KWX::KwxResult::Ok;
  KWXUtil::Vector<Item> items;
  const bool allParse = parsed.getValues(items);
  return allParse && target.setValues(items) ? KWX::KwxResult::Ok : KWX::KwxResult::InvalidArgument;
}

// Replaces `items` by those of `list`: -27 when it is not set, -7 when one does not parse.
template <class Item>
KWX::KwxResult readItems(const KWXXmlObjects::XmlListOfAttribute<Item>& list,
                         KWXUtil::Vector<Item>& items) {
  items.clear();
  if (!list.hasValue()) return KWX::KwxResult::NoValue;
  return list.getValues(items) ? KWX::KwxResult::Ok : KWX::KwxResult::BadData;
}

// Takes the value, else the default.
KWX::KwxResult takeNumber(const KWXXmlObjects::XmlLongAttribute& parsed,
                          KWXXmlObjects::XmlLongAttribute& target);

// Takes only one of the `allowed` texts, with XML white space around it or without.
KWX::KwxResult takeKeyword(const KWXXmlObjects::XmlStringAttribute& parsed,
                           KWXXmlObjects::XmlStringAttribute& target,
                           std::initializer_list<const char*> allowed);

// Takes only YYYY-MM-DDThh:mm:ss.fff, which "Z" or an offset such as "+01:00" may follow, with
// XML white space around it or without; it is kept without.
KWX::KwxResult takeTimestamp(const KWXXmlObjects::XmlStringAttribute& parsed,
                             KWXXmlObjects::XmlStringAttribute& target);

// Takes only a number above zero.
template <class Number>
void takeIfPositive(const KWXXmlObjects::XmlValueAttribute<Number>& parsed,
                    KWXXmlObjects::XmlValueAttribute<Number>& target) {
  if (parsed.hasValue() && parsed.value() > 0) target.setValue(parsed.value());
}

// Takes the truth but not its spelling: "yes" becomes "true".
void takeTruth(const KWXXmlObjects::XmlBooleanAttribute& parsed,
               KWXXmlObjects::XmlBooleanAttribute& target);

}  // namespace KWXEFolio
