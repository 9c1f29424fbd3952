#pragma once

#include <span>
#include <string>
#include <string_view>

#include "markup/markup_record.h"

// The document in which a package keeps the markups of one sheet; docs/formats.md describes it.
// It is plain ASCII: every other character travels as a reference.
std::string objectDefinitionText(std::span<const MxKvMarkupRecord> markups);

// A text as it stands between the quotes of an attribute.
std::string escapeXmlValue(std::u16string_view value);
