#pragma once

// Every drawable but the images.

#include "g2d/drawables/contour_set.h"
#include "g2d/drawables/ellipse.h"
#include "g2d/drawables/gouraud.h"
#include "g2d/drawables/origin.h"
#include "g2d/drawables/polygon.h"
#include "g2d/drawables/polyline.h"
#include "g2d/drawables/polymarker.h"
#include "g2d/drawables/polytriangle.h"
#include "g2d/drawables/text.h"
