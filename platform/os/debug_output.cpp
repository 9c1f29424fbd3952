/*
 * Hands each text to the installed hook whatever the environment says, and without a hook to
 * standard error on request.
 */
#include "os/debug_output.h"

#include <cstdio>

#include "os/environment.h"
#include "os/hooks.h"
#include "os/text.h"

namespace os {

void debugOutput(std::u16string_view text) {
  static const bool wanted = !environmentVariable("MRDX_DEBUG").empty();
  if (hooks().debugOutput) {
    hooks().debugOutput(text);
  } else if (wanted) {
    std::fputs(toUtf8(text).c_str(), stderr);
  }
}

}  // namespace os
