#pragma once

// The entries and properties that have a fixed name in every package.
namespace KWXArchive {

inline constexpr char kManifestEntry[] = "manifest.xml";

// A section's descriptor: its usual file name, and how the table of contents lists it.
inline constexpr char kDescriptorFileName[] = "descriptor.xml";
inline constexpr char kDescriptorRole[] = "descriptor";
inline constexpr char kDescriptorMime[] = "text/xml";

// The manifest properties that name the software behind a package.
inline constexpr char kSourceVendorProperty[] = "SourceProductVendor";
inline constexpr char kSourceNameProperty[] = "SourceProductName";
inline constexpr char kSourceVersionProperty[] = "SourceProductVersion";
inline constexpr char kPackagerVendorProperty[] = "KwxProductVendor";
inline constexpr char kPackagerVersionProperty[] = "KwxProductVersion";
inline constexpr char kFrameworkVersionProperty[] = "KwxFrameworkVersion";
inline constexpr char kToolkitVersionProperty[] = "KwxToolkitVersion";

}  // namespace KWXArchive
