#pragma once

#include <QDockWidget>
#include <QTimer>
#include <QUuid>

#include "ui/theme.h"

class CQlUiPalette;
class QDomElement;
class QStackedWidget;

namespace ui {
class PaletteFrame;
class PaletteTitleBar;
}  // namespace ui

// A titled container of palettes that docks in the host's frame or floats above it. A floating
// set can roll up to its title bar whenever the pointer is elsewhere.
//
// It is a child of the frame, which deletes it unless its owner has done so before.
class CQlUiPaletteSet : public QDockWidget {
 public:
  // The set starts hidden.
  explicit CQlUiPaletteSet(ui::PaletteFrame& frame);

  void SetName(const QString& name) { setWindowTitle(name); }
  QString GetName() const { return windowTitle(); }
  void EnableDocking(Qt::DockWidgetAreas sides) { setAllowedAreas(sides); }
  void SetOpacity(int percent) { setWindowOpacity(percent / 100.0); }

  // Names the set in the frame's workspace.
  void SetToolID(const QUuid& toolId) { toolId_ = toolId; }
  const QUuid& GetToolID() const { return toolId_; }
  // Puts the set where the workspace last saw it; the first time it floats in `floatingRect`.
  void RestoreControlBar(const QRect& floatingRect);

  // The set owns a palette from `AddPalette` until `RemovePalette`.
  void AddPalette(CQlUiPalette& palette);
  bool RemovePalette(CQlUiPalette& palette);
  int GetPaletteCount() const;
  // Null for an index out of range.
  CQlUiPalette* GetPalette(int index) const;
  void SetActivePalette(int index);

  // What the palettes adopt.
  const CQlUiTheme& GetTheme() const { return theme_; }
  QFont GetWindowFont() const;

  bool IsFloating() const { return isFloating(); }
  bool GetAutoRollup() const { return autoRollup_; }
  void SetAutoRollup(bool autoRollup);
  bool RolledUp() const { return rolledOutHeight_ != 0; }
  // Rolls the set out or, when it floats, up.
  void RollOut(bool rollOut);
  // Rolls the set out and gives it the keyboard. It stays out until keyboard or pointer leaves it.
  void takeKeyboard();

  // Keep side, size, floating rectangle and roll-up setting in a child of `node`. A node without
  // that child loads as "no change"; only a null node gives false.
  virtual bool Load(const QDomElement& node);
  virtual bool Save(QDomElement& node);

  void setVisible(bool visible) override;

 protected:
  // The least room for the palettes.
  virtual QSize GetMinimumSize() const { return {0, 0}; }
  // The set is about to be shown or hidden, also for a moment while it docks or comes loose.
  virtual void OnWindowPosChanging(bool /*showing*/) {}
  // The user closes the set. False keeps it open.
  virtual bool OnClosing() { return true; }
  // F1 was pressed in the set. True when that was dealt with.
  virtual bool OnHelpInfo(Qt::KeyboardModifiers) { return false; }
  // The theme follows the desktop's highlight colour, and that has changed.
  virtual void ThemeModified(QlUiThemeElement element);

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void onDockingChanged();
  void rememberPlace();
  void floatAt(QRect rect);
  bool mayRollUp() const;
  void rollUpIfIdle();

  ui::PaletteFrame& frame_;
  CQlUiTheme theme_;
  ui::PaletteTitleBar* titleBar_;
  QStackedWidget* palettes_;
  QUuid toolId_;
  QRect floatingRect_;  // As rolled out.
  bool autoRollup_ = false;
  bool heldByKeyboard_ = false;
  int rolledOutHeight_ = 0;  // Only while rolled up.
  QTimer rollUpCheck_;
};
