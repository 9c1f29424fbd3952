/*
 * Shows the window before it gives the focus, and settles last, so that a test starts with both
 * done.
 */
#include "support/ui/test_frame.h"

#include "support/ui/input.h"
#include "ui/controls.h"

namespace support {

TestFrame::TestFrame() {
  setCentralWidget(commandLine);
  setGeometry(20, 20, 700, 700);
  show();
  takeFocus();
  settle();
}

host::Rect TestFrame::windowRect() const { return {x(), y(), x() + width(), y() + height()}; }

void TestFrame::takeFocus() { ui::giveFocus(*commandLine); }

}  // namespace support
