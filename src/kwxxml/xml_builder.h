#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "kwxxml/xml_object.h"

// Builders turn parsed elements into objects, one builder for each element. A builder declares the
// attributes it reads, lists the children it takes, and makes its object when the element ends:
//
//   class MenuBuilder : public XmlBuilderOf<Menu> {
//    public:
//     using XmlBuilderOf::XmlBuilderOf;
//     void build() override { makeResult(title_.value()).links = links_; }
//
//    private:
//     ChildHandlers childHandlers() const override {
//       static constexpr ChildHandler kChildren[] = {
//           child<LinkBuilder, &MenuBuilder::links_>("Link")};
//       return kChildren;
//     }
//     XmlStringAttribute title_{this, "title"};
//     Vector<ObjectRef<Link>> links_;
//   };
namespace KWXXmlBuilder {

// By itself it builds nothing and takes no children, which is how unknown elements are absorbed.
class XmlBuilder : public KWXUtil::RefCount, public KWXXmlObjects::XmlAttributeOwner {
 public:
  using Name = KWXUtil::ObjectRef<KWXXmlFramework::XmlName>;

  explicit XmlBuilder(Name name) : name_(std::move(name)) {}
  explicit XmlBuilder(const char* qualified);

  // The factory of any child builder.
  template <class Builder>
  static KWXUtil::ObjectRef<XmlBuilder> create(const Name& name) {
    return new Builder(name);
  }

  const Name& name() const { return name_; }
  void setName(const Name& name) { name_ = name; }

  // The driver calls these in the order in which they stand here.
  void addPrefixMappings(const KWXXmlFramework::XmlPrefixMappings& mappings);
  // Reads every attribute that the builder declares.
  virtual void setAttributes(const KWXXmlObjects::XmlAttributeRecords& records);
  // The builder for a child of this local name, under any prefix; null when the element is not
  // known. Throws -8 for a null name.
  virtual KWXUtil::ObjectRef<XmlBuilder> createChild(const Name& name);
  // Hands the child to the handler of exactly its class, if there is one.
  virtual void childFinished(const KWXUtil::ObjectRef<XmlBuilder>& child);
  virtual void appendText(const KWXUtil::String& text) { text_ += text; }
  virtual void build() {}

  // The built object; null while there is none.
  const KWXUtil::ObjectRef<KWXXmlObjects::XmlObject>& result() const { return result_; }
  // The same, but null too when the object is not valid.
  KWXUtil::ObjectRef<KWXXmlObjects::XmlObject> validResult() const;

 protected:
  struct ChildHandler {
    std::string_view localName;
    KWXUtil::ObjectRef<XmlBuilder> (*create)(const Name& name);
    const std::type_info* type;
    void (*finished)(XmlBuilder& parent, XmlBuilder& child);
  };
  using ChildHandlers = std::span<const ChildHandler>;

  // The class's table of child elements.
  virtual ChildHandlers childHandlers() const { return {}; }

  // A row of that table. `Target` is the member of the parent that takes the child's result, which
  // may be null: a handle is replaced, a Vector is appended to, and a function is called with it.
  template <class ChildBuilder, auto Target>
  static constexpr ChildHandler child(std::string_view localName) {
    return {localName, &create<ChildBuilder>, &typeid(ChildBuilder),
            [](XmlBuilder& parent, XmlBuilder& finished) {
              deliver(parent, Target, static_cast<ChildBuilder&>(finished).result());
            }};
  }

  // Throws -25 when the document's major version is above that of `supported`, and -7 when its
  // version is no number. Without a version of its own, the document has that of the first
  // declared namespace "`namespaceName`:version"; an empty version or one of blanks passes.
  void refuseNewerVersion(const KWXXmlObjects::XmlStringAttribute& version,
                          std::string_view namespaceName, const char* supported) const;

  const KWXUtil::String& text() const { return text_; }
  const KWXXmlFramework::XmlPrefixMappings& prefixMappings() const { return prefixMappings_; }
  // Makes `object` the result, and gives it the element's name and the text collected so far.
  void setResult(KWXUtil::ObjectRef<KWXXmlObjects::XmlObject> object);

 private:
  template <class Parent, class Member, class Result>
  static void deliver(XmlBuilder& builder, Member Parent::*target, const Result& result) {
    Parent& parent = static_cast<Parent&>(builder);
    if constexpr (std::is_function_v<Member>) {
      (parent.*target)(result);
    } else if constexpr (requires { (parent.*target).push_back(result); }) {
      (parent.*target).push_back(result);
    } else {
      parent.*target = result;
    }
  }

  Name name_;
  KWXUtil::String text_;
  KWXXmlFramework::XmlPrefixMappings prefixMappings_;
  KWXUtil::ObjectRef<KWXXmlObjects::XmlObject> result_;
};

// A builder whose result is an `Object`.
template <class Object>
class XmlBuilderOf : public XmlBuilder {
 public:
  using XmlBuilder::XmlBuilder;

  KWXUtil::ObjectRef<Object> result() const { return built(); }
  KWXUtil::ObjectRef<Object> validResult() const {
    return static_cast<Object*>(XmlBuilder::validResult().Object());
  }

 protected:
  Object* built() const { return static_cast<Object*>(XmlBuilder::result().Object()); }

  // Makes the result from the constructor's arguments, with the element's name and text.
  template <class... Arguments>
  Object& makeResult(Arguments&&... arguments) {
    setResult(new Object(std::forward<Arguments>(arguments)...));
    return *built();
  }
};

}  // namespace KWXXmlBuilder
