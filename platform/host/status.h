#pragma once

namespace Mrdx {

// What a call into the host answers.
enum class ErrorStatus {
  Ok = 0,
  InvalidInput = 1,
  NotFound = 2,
  NoDocument = 3,
  AlreadyInUse = 4,
  BadDrawing = 5,
  LoadFailed = 6,
  DocumentBusy = 330,  // The request was taken and waits for the document.
  NoSavedView = 506,
};

}  // namespace Mrdx
