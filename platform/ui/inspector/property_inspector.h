#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "ui/inspector/control_rows.h"

class QDomElement;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class IMxPiPropertyInspectorInputEventSink {
 public:
  // A key for which the inspector has no use of its own.
  virtual HRESULT OnKeyDown(int key, Qt::KeyboardModifiers modifiers) = 0;

 protected:
  ~IMxPiPropertyInspectorInputEventSink() = default;
};

namespace ui {

class CategoryHeading;

// The host's property inspector: a category heading, a row for each property and, below them, the
// description of the current one. Up and Down move between the rows. Every edit reaches its
// property at once.
class PropertyInspector : public QWidget {
 public:
  // The display flags.
  static constexpr unsigned kShowGrid = 0x1;
  static constexpr unsigned kShowSelection = 0x2;
  static constexpr unsigned kShowDescription = 0x20;

  // The room above the heading.
  static constexpr int kTopMargin = 10;

  explicit PropertyInspector(QWidget* parent);

  // Shows the source's properties. When it cannot give them, the inspector is empty.
  HRESULT setObjects(std::shared_ptr<IPropertySource> source);
  // Asks the last source again.
  HRESULT refreshObjects();

  unsigned displayFlags() const { return displayFlags_; }
  void setDisplayFlags(unsigned flags);
  void setColor(InspectorColor index, const QColor& color);
  void setFonts(const QFont& font, const QFont& boldFont);

  // The layout is the width of the name column. A node without one changes nothing.
  HRESULT loadLayout(const QDomElement& node);
  HRESULT saveLayout(QDomElement& node) const;

  // The sink is not owned; null disconnects it.
  void setEventSink(IMxPiPropertyInspectorInputEventSink* sink) { sink_ = sink; }

  CategoryHeading& heading() const { return *heading_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  PropertyRow& row(int index) const { return *rows_[index].widget; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Row {
    RowKind kind;
    PropertyRow* widget;
  };

  void showCategory(const IPropertySource::Properties& properties);
  void showRows(const IPropertySource::Properties& properties);
  void appendRow(RowKind kind);
  void dropRowsFrom(int first);
  int indexOfRowWith(const QWidget* widget) const;
  void onFocusMoved(const QWidget* to);
  void showCurrentRow();
  bool onRowKey(const QKeyEvent& event);
  bool onRowMouse(PropertyRow& row, const QMouseEvent& event);
  void setNamePercent(int percent);
  void restyle();

  InspectorLook look_;
  unsigned displayFlags_ = kShowGrid | kShowSelection | kShowDescription;
  std::shared_ptr<IPropertySite> site_ = std::make_shared<IPropertySite>();
  std::shared_ptr<IPropertySource> source_;
  IMxPiPropertyInspectorInputEventSink* sink_ = nullptr;
  std::vector<Row> rows_;
  int currentRow_ = 0;
  bool hasKeyboard_ = false;
  bool draggingDivider_ = false;

  CategoryHeading* heading_;
  QScrollArea* scroller_;
  QVBoxLayout* rowLayout_;
  QLabel* description_;
  // Last, so that it is cut first when the inspector goes.
  QObject focusListener_;
};

}  // namespace ui
