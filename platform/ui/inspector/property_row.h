#pragma once

#include <QWidget>

#include <memory>

#include "ui/inspector/dynamic_property.h"
#include "ui/inspector/inspector_look.h"
#include "ui/tool_tip.h"

namespace ui {

// One row of a property inspector. The plain row shows a name and a text that cannot be edited;
// the rows with a control derive from it.
class PropertyRow : public QWidget {
 public:
  PropertyRow(const InspectorLook& look, QWidget* parent);
  ~PropertyRow() override;

  // Shows `property`, connected to `site`, in place of the one before.
  void bind(std::shared_ptr<InspectedProperty> property, std::shared_ptr<IPropertySite> site);
  // Takes over a change of the look.
  virtual void restyle();
  // Whether the row's control has a use for this Up or Down key, which else leaves the row.
  virtual bool usesArrowKey(int /*key*/) const { return false; }

  void setCurrent(bool current);

  const QString& name() const { return name_; }
  const QString& description() const { return description_; }
  // The value as the user reads it.
  const QString& text() const { return text_; }
  bool fillsHeight() const { return lines_ == kFillHeight; }
  // Where the name column ends; 0 in a full row.
  int dividerX() const;

 protected:
  // Brings the control in step with a newly bound property.
  virtual void load() {}
  virtual QRect controlRect() const { return valueRect(); }
  virtual QRect textRect() const { return valueRect(); }

  // Makes `control`, a child, take the row's focus and lie in `controlRect`.
  void setControl(QWidget* control);
  void setText(const QString& text) { text_ = text; }
  QRect valueRect() const;
  bool isReadOnly() const { return readOnly_; }
  // A copy, since a call of the property may bind the row anew.
  std::shared_ptr<InspectedProperty> property() const { return property_; }
  const InspectorLook& look() const { return look_; }

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void paintCell(QPainter& painter, const QRect& cell, const QString& text,
                 InspectorColor background, InspectorColor ink) const;
  QString tipAt(const QPoint& point) const;

  const InspectorLook& look_;
  std::shared_ptr<InspectedProperty> property_;
  QString name_;
  QString description_;
  QString text_;
  QWidget* control_ = nullptr;
  int lines_ = 1;
  bool fullRow_ = false;
  bool readOnly_ = true;
  bool current_ = false;
  ToolTip toolTip_;
};

}  // namespace ui
