#pragma once

#include <string>
#include <string_view>

// What the module asks about the state of the host.

int currentViewportNumber();
// A viewport of a paper layout is current, rather than the paper or the model layout.
bool isViewportInLayout();
bool isSdi();

bool isCommandActive();
bool isCurrentCommand(std::u16string_view name);
// The active command is driven by a script or a program, so no dialog may appear.
bool isScriptActive();
// True when no command is active or the host has taken the request.
bool cancelActiveCommand();

// Empty when no drawing is open.
std::u16string activeLayoutName();
// The file from which the working drawing was opened; empty when there is none.
std::u16string workingDrawingFile();
