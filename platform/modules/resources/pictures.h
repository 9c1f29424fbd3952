#pragma once

#include <string_view>

#include "host/companions/art_id.h"
#include "host/resource_art.h"

// Each gives null when there is no such picture.
const host::Picture* findIcon(IconId id);
const host::Picture* findBitmap(std::u16string_view name);
