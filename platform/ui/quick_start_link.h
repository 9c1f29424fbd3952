#pragma once

#include <QLabel>

#include <string>

// A line of text that looks like a link and opens the host's help at its topic when clicked.
class CQlUiQuickStartLink : public QLabel {
 public:
  explicit CQlUiQuickStartLink(QWidget* parent);

  void SetHelpTopic(std::u16string topic) { topic_ = std::move(topic); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::u16string topic_;
};
