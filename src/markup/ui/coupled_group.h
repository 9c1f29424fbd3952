#pragma once

#include <QPointer>
#include <QWidget>

class ZrKvGroupCtrl;

// Stacks two group panes with a bar between them that the user can drag. At most one of the panes
// is collapsed.
class MxKvCoupledGroup : public QWidget {
 public:
  explicit MxKvCoupledGroup(QWidget* parent);

  // The panes are children of the group. Nothing is laid out unless both exist.
  void setPanes(ZrKvGroupCtrl* top, ZrKvGroupCtrl* bottom);
  // Gives `pane` that state and expands the other one. Lays nothing out.
  void setPaneCollapsed(const ZrKvGroupCtrl& pane, bool collapsed);
  void setColors(const QColor& back, const QColor& grip);

  // The top pane's share of the height that both panes have. It is kept within 0 and 1.
  double ratio() const { return ratio_; }
  void setRatio(double ratio);

  QRect barRect() const { return barRect_; }
  void layOutPanes();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  static constexpr double kDefaultRatio = 0.4;

  bool bothExpanded() const;
  int topPaneHeight() const;
  double largestRatio() const;
  void dragTo(int y);
  void setHovering(bool hovering);
  void paintRaisedBar(QPainter& painter) const;
  void paintGrip(QPainter& painter) const;
  void paintHoverMarks(QPainter& painter) const;

  QColor backColor_{0xEFEFEF};
  QColor gripColor_{0xCFCFCF};
  QPointer<ZrKvGroupCtrl> topPane_;
  QPointer<ZrKvGroupCtrl> bottomPane_;
  QRect barRect_;
  double ratio_ = kDefaultRatio;
  bool dragging_ = false;
  bool hovering_ = false;
  int lastY_ = 0;  // The last position of the pointer that went into the ratio.
};
