#pragma once

#include <QWidget>

#include <vector>

#include "ui/inspector/dynamic_property.h"
#include "ui/inspector/inspector_look.h"
#include "ui/tool_tip.h"

namespace ui {

// The heading above an inspector's rows: the category's name, its buttons and a collapse glyph.
// What a click on the glyph does is up to the pane around the inspector.
class CategoryHeading : public QWidget {
 public:
  static constexpr int kHeight = 18;

  CategoryHeading(const InspectorLook& look, QWidget* parent);

  void setCategory(const QString& name, std::vector<CategoryButton> buttons);
  void setActive(bool active);

  const QString& name() const { return name_; }
  int buttonCount() const { return static_cast<int>(buttons_.size()); }
  QRect buttonRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const CategoryButton* buttonAt(const QPoint& point) const;
  QString tipAt(const QPoint& point) const;
  void paintButton(QPainter& painter, int index) const;
  void paintGlyph(QPainter& painter) const;

  const InspectorLook& look_;
  QString name_;
  std::vector<CategoryButton> buttons_;
  bool active_ = false;
  ToolTip toolTip_;
};

}  // namespace ui
