#pragma once

#include <QString>

#include <vector>

#include "host/companions/art_id.h"
#include "host/companions/string_id.h"
#include "host/resource_art.h"

class QFontMetrics;

// What the palette takes from the resource module. A missing picture is null, anything else empty.
// Pictures live as long as that module is loaded.
QString loadUiText(StringId id);
const host::Picture* loadIcon(IconId id);
const host::Picture* loadBitmap(std::u16string_view name);
std::vector<host::MenuEntry> loadMenu(MenuId id);

// Where a text that is too wide loses characters.
enum class Cut { AtEnd, InMiddle };

// The text, cut short with "..." when it is wider than `width`.
QString fittedText(const QString& text, const QFontMetrics& metrics, int width,
                   Cut cut = Cut::AtEnd);
