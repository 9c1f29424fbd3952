#pragma once

#include <QWidget>

class CQlUiPaletteSet;
class QDomElement;

// One page of a palette set.
class CQlUiPalette : public QWidget {
 public:
  // The page starts as a hidden child of the set, and shows once the set has added it.
  CQlUiPalette(const QString& name, CQlUiPaletteSet& paletteSet);

  CQlUiPaletteSet& GetPaletteSet() const { return paletteSet_; }

  // A plain page has no state of its own. False for a null node.
  virtual bool Load(const QDomElement& node);
  virtual bool Save(QDomElement& node);

  // Asked before the set rolls up by itself.
  virtual bool CanFrameAutoRollup() const { return true; }
  // The set's theme or window font has changed.
  virtual void OnThemeModified() {}

 protected:
  // Sees each key press and mouse press for the page or a control in it before its target does.
  // True consumes the event.
  virtual bool PreTranslateMessage(QEvent&) { return false; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CQlUiPaletteSet& paletteSet_;
};
