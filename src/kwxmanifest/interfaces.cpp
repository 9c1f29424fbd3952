#include "kwxmanifest/interfaces.h"

#include "kwxmanifest/text_key.h"

namespace KWXManifest {

using KWXUtil::String;

Interface::Interface(const String& id, const String& name, const String& reference)
    : XmlObject(Element::kInterface) {
  objectId.setValue(id);
  nameAttribute.setValue(name);
  href.setValue(reference);
}

Interface::Interface(const Interface& other)
    : Interface(other.objectId.value(), other.nameAttribute.value(), other.href.value()) {}

int32_t Interfaces::indexOf(const String& objectId) const {
  const auto found = std::ranges::find_if(
      items, [&](const auto& listed) { return listed && listed->objectId.value() == objectId; });
  return found == items.end() ? -1 : static_cast<int32_t>(found - items.begin()) + 1;
}

void Interfaces::addInterfaces(const KWXUtil::Vector<KWXUtil::ObjectRef<Interface>>& interfaces) {
  appendDistinct(items, interfaces,
                 [](const Interface& each) { return TextKey<1>{{&each.objectId.value()}}; });
}

}  // namespace KWXManifest
