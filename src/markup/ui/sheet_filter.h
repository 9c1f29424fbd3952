#pragma once

// Whether the tree shows every sheet or only those with markups, as kept in the profile. The tree
// and the toggle buttons in its pane's caption both start from it.
bool readShowAllSheets();
void writeShowAllSheets(bool showAllSheets);
