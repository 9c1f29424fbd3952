#include "kwxxml/xml_list_attribute.h"

#include <string_view>

#include "kwxxml/xml_number.h"

namespace KWXXmlObjects {

using KWXUtil::String;
using KWXUtil::Vector;

namespace {

String formatItem(int32_t item) { return formatLong(item); }
String formatItem(double item) { return formatDouble(item); }
String formatItem(const String& item) { return item; }

bool parseItem(const String& text, int32_t& item) { return parseLong(text, item); }
bool parseItem(const String& text, double& item) { return parseDouble(text, item); }
bool parseItem(const String& text, String& item) {
  item = text;
  return true;
}

void join(String& list, const String& item) {
  if (!list.empty()) list += ' ';
  list += item;
}

}  // namespace

uint32_t splitList(const String& text, Vector<String>& items) {
  std::string_view rest = trimXmlSpace(text.utf8View());
  for (uint32_t count = 1;; ++count) {
    const size_t end = rest.find_first_of(kXmlSpace);
    items.push_back(String(rest.substr(0, end)));
    if (end == std::string_view::npos) return count;
    rest = trimXmlSpace(rest.substr(end));
  }
}

bool XmlListAttribute::ItemCount::allows(size_t count) const {
  return (!exact || count == *exact) && (!minimum || count >= *minimum) &&
         (!maximum || count <= *maximum);
}

bool XmlListAttribute::appendItem(const String& item) {
  if (!acceptsItem(item)) return false;
  String list = value();
  join(list, item);
  setValue(std::move(list));
  return true;
}

template <class Item>
bool XmlListOfAttribute<Item>::setValues(const Vector<Item>& values) {
  if (!itemCount_.allows(values.size())) return false;
  String list;
  for (const Item& value : values) {
    const String item = formatItem(value);
    if (!acceptsItem(item)) return false;
    join(list, item);
  }
  setValue(std::move(list));
  return true;
}

template <class Item>
bool XmlListOfAttribute<Item>::getValues(Vector<Item>& values) const {
  Vector<String> items;
  splitList(value(), items);
  bool allAccepted = true;
  for (const String& item : items) {
    Item parsed{};
    if (acceptsItem(item) && parseItem(item, parsed)) {
      values.push_back(std::move(parsed));
    } else {
      allAccepted = false;
    }
  }
  return allAccepted;
}

template <class Item>
bool XmlListOfAttribute<Item>::isValid() const {
  if (!XmlListAttribute::isValid()) return false;
  if (!hasValueOrDefault()) return true;
  Vector<Item> values;
  return getValues(values) && itemCount_.allows(values.size());
}

template <class Item>
bool XmlListOfAttribute<Item>::acceptsItem(const String& item) const {
  Item parsed{};
  return parseItem(item, parsed);
}

template class XmlListOfAttribute<int32_t>;
template class XmlListOfAttribute<double>;
template class XmlListOfAttribute<String>;

}  // namespace KWXXmlObjects
