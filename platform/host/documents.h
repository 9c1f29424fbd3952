#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/database.h"
#include "host/reactor_list.h"
#include "host/status.h"

// An open drawing.
class MxApDocument {
 public:
  MxApDocument(std::u16string fileName, std::unique_ptr<MxDbDatabase> database);

  // The drawing's full path, or a made-up name such as "Drawing1" when it has no file.
  const std::u16string& fileName() const { return fileName_; }
  MxDbDatabase* database() const { return database_.get(); }
  bool isLocked() const { return locks_ > 0; }

 private:
  friend class MxApDocumentLock;
  friend class MxApDocManager;
  std::u16string fileName_;
  std::unique_ptr<MxDbDatabase> database_;
  int locks_ = 0;
};

// Locks a document for writing while it lives. A locked document cannot be closed.
class MxApDocumentLock {
 public:
  // A null document is allowed; nothing is locked then.
  explicit MxApDocumentLock(MxApDocument* document);
  MxApDocumentLock(const MxApDocumentLock&) = delete;
  MxApDocumentLock& operator=(const MxApDocumentLock&) = delete;
  ~MxApDocumentLock();

 private:
  MxApDocument* document_;
};

// The document is among the open ones during each of these notifications.
class MxApDocManagerReactor {
 public:
  virtual ~MxApDocManagerReactor() = default;
  virtual void onDocumentCreated(MxApDocument& document) = 0;
  virtual void onDocumentToBeDestroyed(MxApDocument& document) = 0;
  virtual void onDocumentActivated(MxApDocument& document) = 0;
};

class MxApDocManager {
 public:
  struct DocOpenParams {
    std::u16string fileName;
    std::u16string layoutName;  // The layout to start on; empty for the model.
  };

  // In opening order.
  const std::vector<std::unique_ptr<MxApDocument>>& documents() const { return documents_; }
  int documentCount() const { return static_cast<int>(documents_.size()); }
  // Null when no document is open.
  MxApDocument* currentDocument() const { return current_; }

  // Each of these two makes the new document the current one.
  MxApDocument& newDocument();
  Mrdx::ErrorStatus openDocument(const DocOpenParams& params);

  void activateDocument(MxApDocument& document);
  Mrdx::ErrorStatus closeDocument(MxApDocument& document);
  // Closes the documents from the newest to the oldest. False when a locked one remains.
  bool closeAllDocuments();
  // For a process that will never go back to the work that locked its documents, such as one that
  // ends from inside a dialog: every document may be closed from now on.
  void abandonLocks();

  // Activates the document and types into its command line, of which this host heeds only the
  // cancel character (code 3): it ends the prompt that is waiting.
  Mrdx::ErrorStatus sendStringToExecute(MxApDocument* document, std::u16string_view text);

  void addReactor(MxApDocManagerReactor* reactor) { reactors_.add(reactor); }
  void removeReactor(MxApDocManagerReactor* reactor) { reactors_.remove(reactor); }
  size_t reactorCount() const { return reactors_.size(); }

 private:
  MxApDocument& add(std::u16string fileName, std::unique_ptr<MxDbDatabase> database);

  std::vector<std::unique_ptr<MxApDocument>> documents_;
  MxApDocument* current_ = nullptr;
  int unnamedCount_ = 0;
  host::ReactorList<MxApDocManagerReactor> reactors_;
};

MxApDocManager* mxDocManagerPtr();

// Opens a drawing in place of the current one, which stays when the other cannot be read.
Mrdx::ErrorStatus mxedSyncFileOpen(const std::u16string& path);
