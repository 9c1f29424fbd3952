#pragma once

#include <QIcon>
#include <QRect>

#include "host/resource_art.h"

class QPainter;

namespace ui {

// Draws the picture so that it fills `target`, over what is there. Disabled, it is a pale grey.
void drawPicture(QPainter& painter, const host::Picture& picture, const QRect& target,
                 bool disabled = false);

// The picture as an icon that keeps no reference to it. A null picture gives a null icon.
QIcon makeIcon(const host::Picture* picture);

}  // namespace ui
