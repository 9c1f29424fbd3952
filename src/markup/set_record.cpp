/*
 * Creates the record of one package, holds its file lock and passes requests on to its sheets. A
 * new record is unlocked: `setReadOnly` stores the flag and goes on to `lockPackage`, and the lock
 * lasts as long as `lockHandle` stays open. Modification state is not stored here but asked of the
 * sheets.
 */
#include "markup/set_record.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "host/internet_proxy.h"
#include "markup/paths.h"

// Opening and closing other sets moves this one, with its pending changes and its lock.
static_assert(std::is_nothrow_move_constructible_v<MxKvMarkupSetRecord>);
static_assert(std::is_nothrow_move_assignable_v<MxKvMarkupSetRecord>);

namespace {

uint64_t nextSerial() {
  static uint64_t last = 0;
  // The first serial is 1, so 0 names no set.
  return ++last;
}

}  // namespace

MxKvMarkupSetRecord::MxKvMarkupSetRecord(std::u16string packagePath)
    : path(std::move(packagePath)), serial(nextSerial()) {
  splitPath(host::localPath(path), fileName, folder);
}

bool MxKvMarkupSetRecord::isModified() const {
  return std::ranges::any_of(sheets, &MxKvSheetRecord::isModified);
}

void MxKvMarkupSetRecord::setReadOnly(bool isReadOnly) {
  readOnly = isReadOnly;
  lockPackage();
}

bool MxKvMarkupSetRecord::lockPackage() {
  if (readOnly) return true;
  // The old lock is dropped before the new one is tried, so a failed open leaves the set without a
  // lock.
  unlockPackage();
  lockHandle = os::File(host::localPath(path), os::OpenMode::ReadDenyingWrite);
  return lockHandle.isOpen();
}

void MxKvMarkupSetRecord::unlockPackage() { lockHandle = os::File(); }

void MxKvMarkupSetRecord::releaseDrawing(const MxDbDatabase* inDatabase, MxDbObjectId inLayout) {
  for (MxKvSheetRecord& sheet : sheets) sheet.releaseDrawing(inDatabase, inLayout);
}

void sortSheetsByPlotOrder(MxKvMarkupSetRecord& set) {
  // NaN compares false with any number, which would break the ordering that the sort relies on.
  // Orders 2, NaN, 1 come out as NaN, 1, 2, and sheets of equal order keep their places.
  std::ranges::stable_sort(set.sheets, {}, [](const MxKvSheetRecord& sheet) {
    return std::isnan(sheet.plotOrder) ? 0 : sheet.plotOrder;
  });
}
