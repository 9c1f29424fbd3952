/*
 * Gives the palette's controls fixed numbers with gaps, so stepping through a range would hit
 * unused values.
 */
#pragma once

// The controls of the palette.
enum class ControlId {
  InspectorHost = 1004,
  CoupledGroup = 30001,
  SetSelector = 30100,
  Republish = 30102,
  ViewRedline = 30103,
  ViewDrawing = 30104,
  ViewPackage = 30105,
  TreePane = 30110,
  Tree = 30120,
  DetailsPane = 30130,
};
