#pragma once

#include <QDomDocument>
#include <QMainWindow>
#include <QUuid>

#include <string>
#include <vector>

class CQlUiPaletteSet;

namespace ui {

// The main window as far as palette sets are concerned: they dock in it, and it keeps their states
// in its workspace. F6 moves the keyboard between the central widget and the visible sets.
class PaletteFrame : public QMainWindow {
 public:
  PaletteFrame();
  ~PaletteFrame() override;

  // Takes the text of an earlier `saveWorkspace`; any other counts as empty. Gives the commands
  // that bring back the sets which were visible, for the host to run.
  std::vector<std::u16string> loadWorkspace(const QByteArray& xml);
  // Lets every set save itself and gives the workspace as XML. A set that was not made in this
  // run keeps its earlier state. Call it before closing the documents, which may hide sets.
  QByteArray saveWorkspace();

  // Names the command that shows the set with that tool id.
  void registerTool(const QUuid& toolId, std::u16string_view command);
  // The workspace's node for that set, made when there is none.
  QDomElement stateOf(const QUuid& toolId);

 private:
  std::vector<CQlUiPaletteSet*> paletteSets() const;
  void focusNextArea();

  QDomDocument workspace_;
};

}  // namespace ui
