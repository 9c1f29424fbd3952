#pragma once

#include <span>
#include <string>

#include "markup/markup_record.h"

// The document in which a package keeps the markups of one sheet; docs/formats.md describes it.
// It is plain ASCII: every other character travels as a reference.
std::string objectDefinitionText(std::span<const MxKvMarkupRecord> markups);
