#pragma once

#include <QLineEdit>

#include "host/user_interface.h"
#include "ui/palette_frame.h"

namespace support {

// A main window with nothing but a command line.
//
// It is shown and active, and the command line has the focus.
class TestFrame : public ui::PaletteFrame, public host::Frame {
 public:
  TestFrame();

  host::Rect windowRect() const override;
  int screenHeight() const override { return 1200; }
  void takeFocus() override;

  QLineEdit* const commandLine = new QLineEdit(this);
};

}  // namespace support
