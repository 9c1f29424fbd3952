/*
 * Keeps drawings in memory: builds them from key-value text, finds their layouts and tells
 * reactors of changes. A database owns its layouts and holds the model at the front of the list.
 * Entities are only registered: each adds itself when made and removes itself when destroyed, and
 * the database cuts the link if it goes first. The active layout is a bare pointer into the owned
 * layouts, so code that replaces or erases a layout has to repoint it.
 */
#include "host/database.h"

#include <algorithm>

#include "host/application_services.h"
#include "host/editor.h"
#include "host/key_value.h"
#include "host/user_interface.h"
#include "os/file_system.h"
#include "os/number.h"
#include "os/text.h"

namespace {

// A3, in millimetres.
constexpr double kDefaultPaperWidth = 420;
constexpr double kDefaultPaperHeight = 297;
constexpr double kOverviewMargin = 1.1;

MxDbObjectId newObjectId() {
  static uint64_t lastId = 0;
  // Incremented before use, so the first id is 1 and zero stays free for the null id.
  return {++lastId};
}

template <class Predicate>
MxDbLayout* firstLayout(const std::vector<std::unique_ptr<MxDbLayout>>& layouts,
                        Predicate matches) {
  for (const auto& layout : layouts) {
    if (matches(*layout)) return layout.get();
  }
  return nullptr;
}

// Null when the section does not describe a layout.
std::unique_ptr<MxDbLayout> readLayout(const host::KeyValueSection& section) {
  std::u16string name = section.text(u"name").value_or(u"");
  const double width = section.real(u"width").value_or(kDefaultPaperWidth);
  const double height = section.real(u"height").value_or(kDefaultPaperHeight);
  // A missing size has become A3 by now, but a width or height given as zero or less rejects the
  // section.
  if (name.empty() || width <= 0 || height <= 0) return nullptr;
  const auto handle = MxDbHandle::fromText(section.text(u"handle").value_or(u""));
  return std::make_unique<MxDbLayout>(std::move(name), handle, width, height);
}

}  // namespace

MxDbHandle MxDbHandle::fromText(std::u16string_view text) {
  // "1F" gives 31, while text that is not wholly hexadecimal falls back to 0, the null handle.
  return {os::readExactDigits<uint64_t>(os::toUtf8(os::trim(text)), 16).value_or(0)};
}

MxDbObject::MxDbObject(MxDbHandle handle) : id_(newObjectId()), handle_(handle) {}
MxDbObject::~MxDbObject() = default;

MxDbLayout::MxDbLayout(std::u16string name, MxDbHandle handle, double paperWidth,
                       double paperHeight)
    : MxDbObject(handle),
      name_(std::move(name)),
      paperWidth_(paperWidth),
      paperHeight_(paperHeight) {
  // Set in the body because both lines read the name and paper size initialised above. A3 paper
  // gives a view of 462 by 326.7 centred on (210, 148.5).
  view = overview();
  currentViewport = isModel() ? kFirstModelViewport : kPaperViewport;
}

bool MxDbLayout::isModel() const { return os::equalsIgnoreCase(name_, kModelName); }

MxDbViewTableRecord MxDbLayout::overview() const {
  return {.centre = {paperWidth_ / 2, paperHeight_ / 2},
          .width = paperWidth_ * kOverviewMargin,
          .height = paperHeight_ * kOverviewMargin};
}

MxDbEntity::MxDbEntity(MxDbDatabase& database, MxDbObjectId layout)
    : database_(&database), layout_(layout) {
  database.entities_.push_back(this);
}

MxDbEntity::~MxDbEntity() {
  if (database_) std::erase(database_->entities_, this);
}

MxDbDatabase::MxDbDatabase() {
  layouts_.push_back(std::make_unique<MxDbLayout>(std::u16string(MxDbLayout::kModelName),
                                                  MxDbHandle{}, kDefaultPaperWidth,
                                                  kDefaultPaperHeight));
  activeLayout_ = layouts_.front().get();
}

MxDbDatabase::~MxDbDatabase() {
  reactors_.notify(&MxDbDatabaseReactor::onDatabaseGoing, *this);
  // Modules own the entities and may destroy them later. With the pointer null, their destructor
  // leaves the vanished list alone.
  for (MxDbEntity* entity : entities_) entity->database_ = nullptr;
}

std::unique_ptr<MxDbDatabase> MxDbDatabase::read(const std::u16string& path) {
  const auto contents = os::readFile(path);
  auto database = contents ? parse(*contents) : nullptr;
  if (database) database->fileName_ = os::absolutePath(path);
  return database;
}

std::unique_ptr<MxDbDatabase> MxDbDatabase::parse(std::string_view contents) {
  const auto file = host::KeyValueFile::parse(contents);
  if (!file) return nullptr;

  auto database = std::make_unique<MxDbDatabase>();
  auto& layouts = database->layouts_;
  bool listsLayouts = false;
  for (const host::KeyValueSection& section : file->sections) {
    if (!os::equalsIgnoreCase(section.name, u"layout")) continue;
    // One bad layout section rejects the whole drawing. A model section replaces the front entry
    // wherever it stands in the file, and a later one replaces an earlier; other layouts are
    // appended in file order.
    auto layout = readLayout(section);
    if (!layout) return nullptr;
    (layout->isModel() ? layouts.front() : layouts.emplace_back()) = std::move(layout);
    listsLayouts = true;
  }
  // The constructor's model may have just been replaced and freed, so the pointer is taken afresh.
  database->activeLayout_ = layouts.front().get();
  return listsLayouts ? std::move(database) : nullptr;
}

MxDbLayout* MxDbDatabase::findLayout(std::u16string_view name) const {
  return firstLayout(layouts_,
                     [&](const MxDbLayout& it) { return os::equalsIgnoreCase(it.name(), name); });
}

MxDbLayout* MxDbDatabase::findLayout(MxDbHandle handle) const {
  // Several layouts may carry the null handle, since a section without a readable one gets it.
  // Without this test the first of them would match.
  if (handle.isNull()) return nullptr;
  return firstLayout(layouts_, [&](const MxDbLayout& it) { return it.handle() == handle; });
}

MxDbLayout* MxDbDatabase::findLayout(MxDbObjectId id) const {
  return firstLayout(layouts_, [&](const MxDbLayout& it) { return it.objectId() == id; });
}

void MxDbDatabase::setActiveLayout(MxDbLayout& layout) {
  if (activeLayout_ == &layout) return;
  activeLayout_ = &layout;
  // Other databases switch silently; the pointer is already updated when the reactors of the
  // working one are told.
  if (this != host::workingDatabase()) return;
  mxEditor().notify(&MxEditorReactor::onLayoutSwitched);
  host::userInterface().repaintDrawing();
}

Mrdx::ErrorStatus MxDbDatabase::eraseLayout(MxDbObjectId id) {
  const MxDbLayout* layout = findLayout(id);
  if (!layout) return Mrdx::ErrorStatus::NotFound;
  if (layout->isModel()) return Mrdx::ErrorStatus::InvalidInput;

  // The model at the front takes over first, so the active pointer never refers to a freed layout.
  // Reactors are told while the erased layout still exists.
  if (layout == activeLayout_) setActiveLayout(*layouts_.front());
  reactors_.notify(&MxDbDatabaseReactor::onObjectErased, *this, *layout, true);
  std::erase_if(layouts_, [&](const auto& it) { return it.get() == layout; });
  return Mrdx::ErrorStatus::Ok;
}
