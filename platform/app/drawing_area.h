#pragma once

#include <QWidget>

#include <optional>

#include "host/scene.h"

namespace app {

// Shows the current layout's paper in the current view, and each markup that is laid over it as a
// labelled red frame. It renders no graphics of the drawing or the sheet.
class DrawingArea : public QWidget {
 public:
  // Nothing stands for "no drawing is open".
  void setScene(std::optional<host::Scene> scene);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPolygonF toPixels(const host::Scene::Outline& outline) const;
  void paintPaper(QPainter& painter) const;
  void paintFrame(QPainter& painter, const host::Scene::Frame& frame) const;
  void paintLegend(QPainter& painter) const;

  std::optional<host::Scene> scene_;
};

}  // namespace app
