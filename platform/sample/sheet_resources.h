#pragma once

#include <string>

#include "sample/review_package.h"

// The resources that suit a sheet.
namespace sample {

std::string objectDefinitionOf(const Sheet& sheet);

// A PNG picture of the paper, with a red frame for each markup.
std::string thumbnailOf(const Sheet& sheet);

// A G2D stream of the sheet's strokes; nothing when it could not be written.
std::optional<std::string> graphicsOf(const Sheet& sheet);
constexpr double kGraphicsUnitsPerMillimetre = 100;

// A viewport that shows the whole paper.
std::string drawingStateOf(const Sheet& sheet);

}  // namespace sample
