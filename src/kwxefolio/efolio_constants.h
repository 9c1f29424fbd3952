#pragma once

// The fixed texts of plotted-page (eFolio) sections, for every reader and writer alike.
namespace KWXEFolio {

inline constexpr char kNamespaceName[] = "KWX-eFolio";
inline constexpr char kVersion[] = "1.2";
inline constexpr char kNamespaceText[] = "KWX-eFolio:1.2";
inline constexpr char kSchemaLocation[] = "http://www.example.com/global/kwx/eFolio.xsd";

// The "type" of a section in the manifest. A page section's folder is named after its type.
inline constexpr char kPageSectionType[] = "example.meridax.kwx.page";
inline constexpr char kGlobalSectionType[] = "example.meridax.kwx.global";

// The interface by which a manifest announces such sections.
inline constexpr char kInterfaceName[] = "eFolio";
inline constexpr char kInterfaceObjectId[] = "715941D4-1AC2-4545-8185-BC40E053B551";
inline constexpr char kInterfaceHref[] = "http://www.example.com/viewer";

// A 4 by 4 matrix, row by row.
inline constexpr char kIdentityTransform[] = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1";

}  // namespace KWXEFolio
