/*
 * Manages the open drawings: creates, opens, activates and closes their documents, telling
 * reactors on the way. New and opened drawings both pass through add, which announces a document
 * before making it current. A count of locks on each document blocks closing, and the manager
 * holds a lock itself while reactors hear of a creation or a closing.
 */
#include "host/documents.h"

#include <algorithm>

#include "host/editor.h"
#include "host/user_interface.h"
#include "os/text.h"

using Mrdx::ErrorStatus;

MxApDocument::MxApDocument(std::u16string fileName, std::unique_ptr<MxDbDatabase> database)
    : fileName_(std::move(fileName)), database_(std::move(database)) {}

MxApDocumentLock::MxApDocumentLock(MxApDocument* document) : document_(document) {
  // Locks are counted, so they may nest; the document can be closed again when the last one ends.
  if (document_) ++document_->locks_;
}

MxApDocumentLock::~MxApDocumentLock() {
  if (document_) --document_->locks_;
}

MxApDocument& MxApDocManager::add(std::u16string fileName, std::unique_ptr<MxDbDatabase> database) {
  // The reference is to the document, not to its slot in the list, so it survives growth of the
  // list.
  MxApDocument& document = *documents_.emplace_back(
      std::make_unique<MxApDocument>(std::move(fileName), std::move(database)));
  // Keeps a reactor from closing the document before it has been activated and returned.
  const MxApDocumentLock lock(&document);
  reactors_.notify(&MxApDocManagerReactor::onDocumentCreated, document);
  activateDocument(document);
  return document;
}

MxApDocument& MxApDocManager::newDocument() {
  return add(u"Drawing" + os::toDecimal(++unnamedCount_), std::make_unique<MxDbDatabase>());
}

ErrorStatus MxApDocManager::openDocument(const DocOpenParams& params) {
  auto database = MxDbDatabase::read(params.fileName);
  if (!database) return ErrorStatus::BadDrawing;
  if (!params.layoutName.empty()) {
    MxDbLayout* layout = database->findLayout(params.layoutName);
    if (!layout) return ErrorStatus::NotFound;
    database->setActiveLayout(*layout);
  }
  // Copied in a step of its own, because arguments of one call have no fixed order and the move
  // could empty the pointer first.
  std::u16string fileName = database->originalFileName();
  add(std::move(fileName), std::move(database));
  return ErrorStatus::Ok;
}

void MxApDocManager::activateDocument(MxApDocument& document) {
  if (current_ == &document) return;
  current_ = &document;
  reactors_.notify(&MxApDocManagerReactor::onDocumentActivated, document);
  host::userInterface().repaintDrawing();
}

ErrorStatus MxApDocManager::closeDocument(MxApDocument& document) {
  if (document.isLocked()) return ErrorStatus::AlreadyInUse;
  {
    // A reactor may run a dialog, during which the document must not be closed a second time.
    const MxApDocumentLock lock(&document);
    reactors_.notify(&MxApDocManagerReactor::onDocumentToBeDestroyed, document);
    mxEditor().notify(&MxEditorReactor::onDatabaseGoing, *document.database());
  }

  const auto place = std::ranges::find(documents_, &document, &std::unique_ptr<MxApDocument>::get);
  // The document leaves the list and stops being current before it is destroyed, so reactors of
  // its database no longer find it in the manager.
  std::unique_ptr<MxApDocument> closed = std::move(*place);
  documents_.erase(place);
  if (current_ == &document) current_ = nullptr;
  closed.reset();

  if (!current_ && !documents_.empty()) activateDocument(*documents_.back());
  host::userInterface().repaintDrawing();
  return ErrorStatus::Ok;
}

bool MxApDocManager::closeAllDocuments() {
  while (!documents_.empty()) {
    // Stops at the first locked document; those closed before it stay closed.
    if (closeDocument(*documents_.back()) != ErrorStatus::Ok) return false;
  }
  return true;
}

void MxApDocManager::abandonLocks() {
  for (const auto& document : documents_) document->locks_ = 0;
}

ErrorStatus MxApDocManager::sendStringToExecute(MxApDocument* document, std::u16string_view text) {
  constexpr char16_t kCancel = 3;
  if (!document) return ErrorStatus::NoDocument;
  activateDocument(*document);
  if (text.find(kCancel) != text.npos) host::userInterface().cancelInput();
  return ErrorStatus::Ok;
}

ErrorStatus mxedSyncFileOpen(const std::u16string& path) {
  MxApDocManager& manager = *mxDocManagerPtr();
  MxApDocument* replaced = manager.currentDocument();
  if (replaced && replaced->isLocked()) return ErrorStatus::AlreadyInUse;
  // The new drawing opens before the old one closes, so a file that cannot be read leaves the old
  // document open.
  const ErrorStatus status = manager.openDocument({path});
  return status == ErrorStatus::Ok && replaced ? manager.closeDocument(*replaced) : status;
}
