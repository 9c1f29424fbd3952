/*
 * Takes a snapshot of the current document's active layout. The layout's view turns the paper's
 * corners and those of each entity's frames into display points, so the scene holds no world
 * coordinates of them.
 */
#include "host/scene.h"

#include "host/documents.h"

namespace host {
namespace {

// Goes round the box, so that neighbours in the array share a side: (0,0) and (4,3) give (0,0),
// (4,0), (4,3), (0,3) before the view is applied.
Scene::Outline outline(const MxDbViewTableRecord& view, const MxGePoint3d& corner,
                       const MxGePoint3d& opposite) {
  return {view.worldToDisplay(corner), view.worldToDisplay({opposite.x, corner.y}),
          view.worldToDisplay(opposite), view.worldToDisplay({corner.x, opposite.y})};
}

}  // namespace

std::optional<Scene> currentScene() {
  const MxApDocument* document = mxDocManagerPtr()->currentDocument();
  if (!document) return std::nullopt;
  const MxDbDatabase& database = *document->database();
  const MxDbLayout& layout = database.activeLayout();

  Scene scene{.drawingName = document->fileName(),
              .layoutName = layout.name(),
              .viewCentre = layout.view.centre,
              .viewWidth = layout.view.width,
              .viewHeight = layout.view.height,
              .paper = outline(layout.view, {}, {layout.paperWidth(), layout.paperHeight()}),
              .drawingVisible = database.graphicsVisible};
  for (const MxDbEntity* entity : database.entities()) {
    // Entities of other layouts add neither frames nor the package flag, for which one entity here
    // is enough.
    if (entity->layoutId() != layout.objectId()) continue;
    const MxDbEntity::Picture picture = entity->picture();
    scene.packageGraphicsVisible |= picture.showsPackageGraphics;
    for (const MxDbEntity::Frame& frame : picture.frames) {
      scene.frames.push_back(
          {outline(layout.view, frame.corner, frame.oppositeCorner), frame.label});
    }
  }
  return scene;
}

}  // namespace host
