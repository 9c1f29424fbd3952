#pragma once

#include "host/companions/art_id.h"
#include "markup/selection_path.h"

// Carries out a command of the palette's menus on the set, sheet or markup that `path` names. A
// command that needs one does nothing without it.
void runMenuCommand(MenuCommand command, MxKvSelectionPath path);
