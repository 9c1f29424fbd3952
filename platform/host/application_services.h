#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/status.h"

class MxDbDatabase;

namespace host {

// The caption of the host's own message boxes.
constexpr std::u16string_view kProductName = u"Meridax";
// The registry key under which the host keeps its profiles.
constexpr std::u16string_view kProductRegistryKey = u"Software\\Meridax\\MRDX";

// The current document's database; null when no document is open.
MxDbDatabase* workingDatabase();

// The name of the working database's active layout; empty when no document is open.
std::u16string activeLayoutName();

// Makes a layout of the working database the active one.
Mrdx::ErrorStatus setCurrentLayout(std::u16string_view name);

// Adds a line to a log file in the host's log folder.
bool appendToLog(std::u16string_view logName, std::u16string_view line);

}  // namespace host

// The full name of the host's maker.
std::u16string getQlectFullName();

// Looks for a file as it is named, then in the folder of the current drawing. Gives its full path.
std::optional<std::u16string> mxedFindFile(const std::u16string& name);

// Keeps the sheet-set machinery to one operation at a time.
class MxNqBlock {
 public:
  MxNqBlock() = default;
  MxNqBlock(const MxNqBlock&) = delete;
  MxNqBlock& operator=(const MxNqBlock&) = delete;
  ~MxNqBlock();

  // Claims the machinery for the numbered operation until this guard is destroyed. Gives 0, or the
  // number of the operation that holds it.
  int Lockup(int operation);

 private:
  bool held_ = false;
};

enum class MxPlProcessPlotState { Idle = 0, Background = 2 };

MxPlProcessPlotState mxplProcessPlotState();
void mxplSetProcessPlotState(MxPlProcessPlotState state);
void alertBackgroundPlotInProgress();
