#pragma once

#include <optional>

#include "host/geometry.h"
#include "host/status.h"

enum class MxRenderMode { FlatWireframe = 0, Wireframe = 1, Shaded = 3 };

// A view of a layout. The centre, width and height are in display coordinates: world coordinates
// taken relative to the target and turned by the twist.
struct MxDbViewTableRecord {
  MxGePoint2d centre;
  double width = 1;
  double height = 1;
  MxGePoint3d target;
  MxGeVector3d direction{0, 0, 1};
  double twist = 0;  // Radians.
  double lensLength = 50;
  double frontClipDistance = 0;
  double backClipDistance = 0;
  bool perspective = false;
  bool frontClip = false;
  bool backClip = false;
  bool frontClipAtEye = true;
  MxRenderMode renderMode = MxRenderMode::FlatWireframe;

  MxGePoint2d worldToDisplay(const MxGePoint3d& point) const;
};

// All of the following work on the current layout of the current document.

// Nothing when no document is open.
std::optional<MxDbViewTableRecord> mxedGetCurrentView();

// Refuses a view with a negative, missing or non-finite extent.
Mrdx::ErrorStatus mxedSetCurrentView(const MxDbViewTableRecord& view);

// Makes a viewport current by its number ("CVPORT"). On a paper layout, 1 is the paper itself.
Mrdx::ErrorStatus mxedSetCurrentVPort(int number);

// Leaves the current viewport for the paper around it. Fails on the model layout.
Mrdx::ErrorStatus mxedPspace();

// Changes how the viewport is rendered; it must be the current one.
Mrdx::ErrorStatus mxgsSetRenderMode(int viewport, MxRenderMode mode);

// Translates a point from world coordinates to those of the current view.
MxGePoint2d mxedTrans(const MxGePoint3d& world);
