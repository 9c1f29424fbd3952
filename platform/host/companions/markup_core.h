#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "host/database.h"
#include "host/reactor_list.h"
#include "host/status.h"

// The markup core is the module that lays a sheet's markups over its drawing. The functions here
// reach it through its service, and fail while it is not loaded.

namespace host {
constexpr std::u16string_view kMarkupCoreModule = u"MxKwxMarkupCore.vnq";
constexpr std::u16string_view kMarkupCoreService = u"MxKwxMarkupCore";
}  // namespace host

struct MxKwxMarkupIdentifier {
  std::u16string packagePath;
  std::u16string password;
  std::u16string sheetName;
  std::u16string drawingPath;
  std::u16string layoutName;
  std::u16string markupLabel;
  int sheetNumber = 0;  // From 1, in plot order.
};

// The markups of one sheet on one layout. It must be destroyed before the core is unloaded.
class MxDbKwxOverlay : public MxDbEntity {
 public:
  using MxDbEntity::MxDbEntity;

  virtual std::u16string layoutName() const = 0;

  // Converts the four numbers of a markup's saved view into two opposite corners, in world
  // coordinates. False when they describe no more than a point.
  virtual bool convertView(const std::array<double, 4>& numbers, MxGePoint3d& first,
                           MxGePoint3d& second) const = 0;

  // The view in which the overlay's layout is shown.
  virtual Mrdx::ErrorStatus getView(MxDbViewTableRecord& view) const = 0;

  // A new overlay shows its redlines. To change that, hide it, choose what to display, and show it.
  virtual void hide() = 0;
  virtual void setDisplay(bool redlines, bool packageGraphics) = 0;
  virtual void show() = 0;
};

class MxKwxMarkupEventReactor {
 public:
  // SetMrdxVisibility was called.
  virtual void MrdxVisibility(bool visible, MxDbDatabase* database) = 0;

 protected:
  ~MxKwxMarkupEventReactor() = default;
};

using MxKwxMarkupEventSource = host::ReactorList<MxKwxMarkupEventReactor>;

// What the core's module hands out through its function getMxKwxMarkupCore.
class MxKwxMarkupCore {
 public:
  virtual Mrdx::ErrorStatus createMarkup(const MxKwxMarkupIdentifier& identifier,
                                         std::unique_ptr<MxDbKwxOverlay>& overlay) = 0;
  virtual Mrdx::ErrorStatus setVisibility(bool visible, MxDbDatabase* database) = 0;
  virtual MxKwxMarkupEventSource& eventSource() = 0;

 protected:
  ~MxKwxMarkupCore() = default;
};

// Makes the overlay of a sheet on the named layout of the working database.
Mrdx::ErrorStatus CreateMarkup(const MxKwxMarkupIdentifier& identifier,
                               std::unique_ptr<MxDbKwxOverlay>& overlay);

// Shows or hides a drawing's own graphics, and raises MrdxVisibility.
Mrdx::ErrorStatus SetMrdxVisibility(bool visible, MxDbDatabase* database);

// Null while the core is not loaded. Ask again for each use: it goes with the core.
MxKwxMarkupEventSource* getMxKwxMarkupEventSource();
