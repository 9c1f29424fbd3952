/*
 * Each page filters the events of the whole application and passes on to `PreTranslateMessage` the
 * key and mouse presses meant for itself or a widget inside it.
 */
#include "ui/palette.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QEvent>

#include "ui/controls.h"
#include "ui/palette_set.h"

CQlUiPalette::CQlUiPalette(const QString& name, CQlUiPaletteSet& paletteSet)
    : QWidget(&paletteSet), paletteSet_(paletteSet) {
  setAccessibleName(name);
  hide();
  QCoreApplication::instance()->installEventFilter(this);
}

bool CQlUiPalette::Load(const QDomElement& node) { return !node.isNull(); }

bool CQlUiPalette::Save(QDomElement& node) { return !node.isNull(); }

bool CQlUiPalette::eventFilter(QObject* watched, QEvent* event) {
  const bool isInput =
      event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
  // The type test has to precede the cast, as an application-wide filter also sees objects that
  // are no widgets.
  return isInput && watched->isWidgetType() &&
         ui::isWithin(static_cast<QWidget*>(watched), *this) && PreTranslateMessage(*event);
}
