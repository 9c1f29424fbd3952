/*
 * Holds the element names, attribute names and namespace texts that the manifest's objects and
 * builders share, so that what is written and what is recognised cannot drift apart.
 */
#pragma once

// The texts of the manifest format.
namespace KWXManifest {

// The version is repeated inside `kManifestNamespaceText`; nothing derives one from the other, so
// they must be changed together.
inline constexpr char kManifestVersion[] = "6.0";
inline constexpr char kManifestNamespaceName[] = "KWX-Manifest";
inline constexpr char kManifestNamespaceText[] = "KWX-Manifest:6.0";
inline constexpr char kManifestSchemaLocation[] = "http://www.example.com/global/kwx/Manifest.xsd";

namespace Element {
// XML names are case-sensitive, so the spelling is part of the format. These are named arrays
// because the list builders take some as template arguments, which a string literal cannot be.
inline constexpr char kManifest[] = "Manifest";
inline constexpr char kInterfaces[] = "Interfaces";
inline constexpr char kInterface[] = "Interface";
inline constexpr char kProperties[] = "Properties";
inline constexpr char kProperty[] = "Property";
inline constexpr char kSimpleProperty[] = "SimpleProperty";
inline constexpr char kSections[] = "Sections";
inline constexpr char kSection[] = "Section";
inline constexpr char kSource[] = "Source";
inline constexpr char kToc[] = "Toc";
inline constexpr char kResource[] = "Resource";
inline constexpr char kDependencies[] = "Dependencies";
inline constexpr char kDependency[] = "Dependency";
}  // namespace Element

namespace Attribute {
inline constexpr char kCategory[] = "category";
// Shared by sources and resources, so a change here affects both.
inline constexpr char kHref[] = "href";
inline constexpr char kMime[] = "mime";
inline constexpr char kName[] = "name";
inline constexpr char kObjectId[] = "objectId";
inline constexpr char kProvider[] = "provider";
inline constexpr char kRole[] = "role";
inline constexpr char kSectionIndex[] = "sectionIndex";
inline constexpr char kTitle[] = "title";
// Likewise shared, by properties and sections.
inline constexpr char kType[] = "type";
inline constexpr char kUnits[] = "units";
inline constexpr char kValue[] = "value";
inline constexpr char kVersion[] = "version";
}  // namespace Attribute

}  // namespace KWXManifest
