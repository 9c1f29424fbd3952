/*
 * Wraps the docked palette set behind the PaletteWindow interface. The frame and this wrapper can
 * each be the first to go, so the palette set is held by a QPointer, which turns null when the
 * frame deletes it; from then on the calls do nothing or answer false.
 */
#include "markup/ui/palette_factory.h"

#include <QPointer>

#include "markup/ui/palette_set.h"
#include "ui/controls.h"
#include "ui/palette_frame.h"

namespace {

// The frame deletes the palette set when it goes first, so every call allows for its absence.
class DockedPaletteWindow : public PaletteWindow {
 public:
  ~DockedPaletteWindow() override { delete paletteSet_.data(); }

  bool hasWindow() const override { return !paletteSet_.isNull(); }

  bool create(host::Frame& frame) override {
    // A frame of another kind gives null here; no palette set is made and create returns false.
    frame_ = dynamic_cast<ui::PaletteFrame*>(&frame);
    if (frame_) paletteSet_ = new MxKvPaletteSet(*frame_);
    return hasWindow();
  }

  void registerTool(std::u16string_view toolId, std::u16string_view command) override {
    if (!paletteSet_) return;
    paletteSet_->SetToolID(QUuid(ui::toQString(toolId)));
    frame_->registerTool(paletteSet_->GetToolID(), command);
  }

  void restorePlacement(const host::Rect& floating) override {
    if (!paletteSet_) return;
    paletteSet_->RestoreControlBar(
        {floating.left, floating.top, floating.width(), floating.height()});
  }

  bool isShown() const override { return paletteSet_ && !paletteSet_->isHidden(); }

  void setShown(bool shown) override {
    if (paletteSet_) paletteSet_->setVisible(shown);
  }

  bool floats() const override { return paletteSet_ && paletteSet_->IsFloating(); }
  bool rollsUpByItself() const override { return paletteSet_ && paletteSet_->GetAutoRollup(); }

  void rollOut() override {
    if (paletteSet_) paletteSet_->RollOut(true);
  }

 private:
  // Nothing resets this pointer when the frame goes, so use it only after checking that
  // paletteSet_ is not null.
  ui::PaletteFrame* frame_ = nullptr;  // The parent of the palette set.
  QPointer<MxKvPaletteSet> paletteSet_;
};

}  // namespace

std::unique_ptr<PaletteWindow> makeMarkupPaletteSet() {
  return std::make_unique<DockedPaletteWindow>();
}
