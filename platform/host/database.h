#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/reactor_list.h"
#include "host/status.h"
#include "host/view.h"

class MxDbDatabase;

// Names an object of a drawing for good: it is stored in the file. Zero names nothing.
struct MxDbHandle {
  uint64_t value = 0;

  // Reads hexadecimal digits; any other text gives the null handle.
  static MxDbHandle fromText(std::u16string_view text);

  bool isNull() const { return value == 0; }
  bool operator==(const MxDbHandle&) const = default;
};

// Names an object while its drawing is open. No two objects of a process ever share one.
struct MxDbObjectId {
  uint64_t value = 0;

  bool isNull() const { return value == 0; }
  bool operator==(const MxDbObjectId&) const = default;
};

class MxDbObject {
 public:
  explicit MxDbObject(MxDbHandle handle = {});
  MxDbObject(const MxDbObject&) = delete;
  MxDbObject& operator=(const MxDbObject&) = delete;
  virtual ~MxDbObject();

  MxDbObjectId objectId() const { return id_; }
  MxDbHandle handle() const { return handle_; }

 private:
  MxDbObjectId id_;
  MxDbHandle handle_;
};

// A sheet of paper of a drawing, or its model, with the view in which it is shown.
class MxDbLayout : public MxDbObject {
 public:
  static constexpr std::u16string_view kModelName = u"Model";
  static constexpr int kPaperViewport = 1;
  static constexpr int kFirstModelViewport = 2;

  MxDbLayout(std::u16string name, MxDbHandle handle, double paperWidth, double paperHeight);

  const std::u16string& name() const { return name_; }
  bool isModel() const;
  double paperWidth() const { return paperWidth_; }
  double paperHeight() const { return paperHeight_; }

  // The view that shows the whole paper.
  MxDbViewTableRecord overview() const;

  MxDbViewTableRecord view;
  int currentViewport;

 private:
  std::u16string name_;
  double paperWidth_;
  double paperHeight_;
};

// Something that a module lays over a layout. The module owns it; it is never stored in the file.
class MxDbEntity : public MxDbObject {
 public:
  // A labelled rectangle, given by two opposite corners in world coordinates.
  struct Frame {
    MxGePoint3d corner;
    MxGePoint3d oppositeCorner;
    std::u16string label;
  };

  struct Picture {
    std::vector<Frame> frames;
    bool showsPackageGraphics = false;
  };

  // The entity is on the layout until either of the entity and the database is destroyed.
  MxDbEntity(MxDbDatabase& database, MxDbObjectId layout);
  ~MxDbEntity() override;

  // Null once the database is gone.
  MxDbDatabase* database() const { return database_; }
  MxDbObjectId layoutId() const { return layout_; }

  // What is to be seen of the entity now.
  virtual Picture picture() const = 0;

 private:
  friend class MxDbDatabase;
  MxDbDatabase* database_;
  MxDbObjectId layout_;
};

class MxDbDatabaseReactor {
 public:
  virtual ~MxDbDatabaseReactor() = default;
  virtual void onObjectErased(MxDbDatabase& database, const MxDbObject& object, bool erased) = 0;
  virtual void onDatabaseGoing(MxDbDatabase& database) = 0;
};

// A drawing in memory. It always has the model layout, and one of its layouts is the active one.
class MxDbDatabase {
 public:
  MxDbDatabase();
  MxDbDatabase(const MxDbDatabase&) = delete;
  MxDbDatabase& operator=(const MxDbDatabase&) = delete;
  ~MxDbDatabase();

  // Reads a drawing file. Null when it cannot be read or is no drawing.
  static std::unique_ptr<MxDbDatabase> read(const std::u16string& path);
  static std::unique_ptr<MxDbDatabase> parse(std::string_view contents);

  // Empty for a drawing that did not come from a file.
  const std::u16string& originalFileName() const { return fileName_; }

  const std::vector<std::unique_ptr<MxDbLayout>>& layouts() const { return layouts_; }
  // Each gives null when there is no such layout. Names are compared without regard to case.
  MxDbLayout* findLayout(std::u16string_view name) const;
  MxDbLayout* findLayout(MxDbHandle handle) const;
  MxDbLayout* findLayout(MxDbObjectId id) const;

  MxDbLayout& activeLayout() const { return *activeLayout_; }
  // Each of these two tells the editor's reactors when the active layout changes.
  void setActiveLayout(MxDbLayout& layout);
  // The model layout cannot be erased.
  Mrdx::ErrorStatus eraseLayout(MxDbObjectId id);

  const std::vector<MxDbEntity*>& entities() const { return entities_; }

  void addReactor(MxDbDatabaseReactor* reactor) { reactors_.add(reactor); }
  void removeReactor(MxDbDatabaseReactor* reactor) { reactors_.remove(reactor); }
  size_t reactorCount() const { return reactors_.size(); }

  // Whether the drawing's own graphics are shown.
  bool graphicsVisible = true;

 private:
  friend class MxDbEntity;
  std::u16string fileName_;
  std::vector<std::unique_ptr<MxDbLayout>> layouts_;
  MxDbLayout* activeLayout_ = nullptr;
  std::vector<MxDbEntity*> entities_;
  host::ReactorList<MxDbDatabaseReactor> reactors_;
};
