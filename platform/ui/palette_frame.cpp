#include "ui/palette_frame.h"

#include <QApplication>
#include <QShortcut>
#include <QXmlStreamReader>

#include <algorithm>

#include "ui/controls.h"
#include "ui/palette_set.h"

namespace ui {
namespace {

constexpr char kWorkspaceTag[] = "Workspace";
constexpr char kToolTag[] = "Tool";

// A workspace nests three levels. The document model takes time that grows with the square of the
// depth, so a far deeper document is taken for no workspace before the model is built.
constexpr int kMaxWorkspaceDepth = 64;

// What the document model may hold of a workspace, which is a few kilobytes: each node counted at
// what the model takes for it, and each byte of text twice over, as it stands in UTF-16.
constexpr qint64 kMaxWorkspaceHeldBytes = qint64{64} << 20;
constexpr qint64 kHeldPerNode = 512;
constexpr qint64 kHeldPerByte = 4;

// Whether the model of `xml` stays within the depth and the memory above; looked at before it is
// built.
bool fitsTheModel(const QByteArray& xml) {
  QXmlStreamReader reader(xml);
  int depth = 0;
  qint64 held = 0;
  while (!reader.atEnd() && held <= kMaxWorkspaceHeldBytes) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      if (++depth > kMaxWorkspaceDepth) return false;
      held += kHeldPerNode + kHeldPerByte * reader.name().size();
      for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        held += kHeldPerNode +
                kHeldPerByte * (attribute.qualifiedName().size() + attribute.value().size());
      }
      // The reader tells namespace declarations apart, but the model holds each as an attribute.
      for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
        held += kHeldPerNode +
                kHeldPerByte * (declaration.prefix().size() + declaration.namespaceUri().size());
      }
    } else if (token == QXmlStreamReader::EndElement) {
      --depth;
    } else if (token == QXmlStreamReader::Characters) {
      held += kHeldPerNode + kHeldPerByte * reader.text().size();
    }
  }
  return held <= kMaxWorkspaceHeldBytes;
}

}  // namespace

PaletteFrame::PaletteFrame() {
  loadWorkspace({});
  auto* nextArea = new QShortcut(Qt::Key_F6, this);
  nextArea->setContext(Qt::ApplicationShortcut);
  connect(nextArea, &QShortcut::activated, this, [this] { focusNextArea(); });
}

PaletteFrame::~PaletteFrame() {
  for (CQlUiPaletteSet* paletteSet : paletteSets()) delete paletteSet;
}

std::vector<std::u16string> PaletteFrame::loadWorkspace(const QByteArray& xml) {
  if (!fitsTheModel(xml) || !workspace_.setContent(xml) ||
      workspace_.documentElement().tagName() != kWorkspaceTag) {
    workspace_ = QDomDocument();
    workspace_.appendChild(workspace_.createElement(kWorkspaceTag));
  }
  std::vector<std::u16string> commands;
  for (QDomElement tool = workspace_.documentElement().firstChildElement(kToolTag); !tool.isNull();
       tool = tool.nextSiblingElement(kToolTag)) {
    if (tool.attribute("visible") == "1" && tool.hasAttribute("command")) {
      commands.push_back(tool.attribute("command").toStdU16String());
    }
  }
  return commands;
}

QByteArray PaletteFrame::saveWorkspace() {
  for (CQlUiPaletteSet* paletteSet : paletteSets()) {
    QDomElement tool = stateOf(paletteSet->GetToolID());
    tool.setAttribute("visible", int{!paletteSet->isHidden()});
    paletteSet->Save(tool);
  }
  return workspace_.toByteArray(2);
}

void PaletteFrame::registerTool(const QUuid& toolId, std::u16string_view command) {
  stateOf(toolId).setAttribute("command", toQString(command));
}

QDomElement PaletteFrame::stateOf(const QUuid& toolId) {
  QDomElement root = workspace_.documentElement();
  QDomElement tool = root.firstChildElement(kToolTag);
  while (!tool.isNull() && QUuid(tool.attribute("id")) != toolId) {
    tool = tool.nextSiblingElement(kToolTag);
  }
  if (tool.isNull()) {
    tool = root.appendChild(workspace_.createElement(kToolTag)).toElement();
    tool.setAttribute("id", toolId.toString());
  }
  return tool;
}

std::vector<CQlUiPaletteSet*> PaletteFrame::paletteSets() const {
  std::vector<CQlUiPaletteSet*> sets;
  for (QObject* child : children()) {
    if (auto* paletteSet = dynamic_cast<CQlUiPaletteSet*>(child)) sets.push_back(paletteSet);
  }
  return sets;
}

void PaletteFrame::focusNextArea() {
  std::vector<CQlUiPaletteSet*> sets = paletteSets();
  std::erase_if(sets, [](const CQlUiPaletteSet* set) { return set->isHidden(); });
  const auto current = std::ranges::find_if(
      sets, [](const CQlUiPaletteSet* set) { return isWithin(QApplication::focusWidget(), *set); });
  const auto next = current == sets.end() ? sets.begin() : current + 1;
  if (next != sets.end()) {
    (*next)->takeKeyboard();
  } else if (centralWidget()) {
    giveFocus(*centralWidget());
  }
}

}  // namespace ui
