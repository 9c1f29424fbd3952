#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/companions/markup_core.h"

// What a reviewer was looking at: two opposite corners (x, y, x, y) in the units of the paper.
struct MarkupView {
  std::array<double, 4> numbers{};
  std::u16string label;
};

// Shows each markup of a sheet as a labelled frame around its saved view.
class SheetOverlay final : public MxDbKwxOverlay {
 public:
  SheetOverlay(MxDbDatabase& database, const MxDbLayout& layout, std::vector<MarkupView> views);
  ~SheetOverlay() override;

  Picture picture() const override;
  std::u16string layoutName() const override;
  bool convertView(const std::array<double, 4>& numbers, MxGePoint3d& first,
                   MxGePoint3d& second) const override;
  Mrdx::ErrorStatus getView(MxDbViewTableRecord& view) const override;
  void hide() override;
  void setDisplay(bool redlines, bool packageGraphics) override;
  void show() override;

 private:
  // Null once the layout is gone.
  const MxDbLayout* layout() const;

  std::vector<MarkupView> views_;
  bool shown_ = true;
  bool redlines_ = true;
  bool packageGraphics_ = false;
};
