/*
 * A label styled as a link that opens help when the left button is pressed and released on it.
 */
#include "ui/quick_start_link.h"

#include <QMouseEvent>

#include "host/user_interface.h"

CQlUiQuickStartLink::CQlUiQuickStartLink(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setForegroundRole(QPalette::Link);
  QFont underlined;
  underlined.setUnderline(true);
  setFont(underlined);
}

void CQlUiQuickStartLink::mousePressEvent(QMouseEvent* event) {
  // Accepting the press makes this label receive the release.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void CQlUiQuickStartLink::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  // Releasing outside the label cancels the click.
  if (rect().contains(event->pos())) mxedHelp(topic_);
}
