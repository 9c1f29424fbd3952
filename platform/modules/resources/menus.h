#pragma once

#include <vector>

#include "host/companions/art_id.h"
#include "host/resource_art.h"

// Empty when there is no such menu.
std::vector<host::MenuEntry> findMenu(MenuId id);
