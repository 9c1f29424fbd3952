#pragma once

#include <functional>
#include <thread>

struct xcb_connection_t;

namespace app {

// Saves the work of a host whose X display has gone, once and to its end, and then ends the
// process with status 1.
//
// When the connection to the X server breaks, Qt ends the process with exit() the next time its
// event loop looks at the connection, and the X library does the same from inside whichever call
// of its own first finds the connection broken. While a LostDisplay lives, each of these is caught
// where it arises, before any exit(): `save` runs there, on the thread that made the LostDisplay
// (the one that runs the window), and then the process ends at once, so that no exit handler and
// no destructor of a static runs over what `save` used. An exit() that comes some other way while
// the connection has failed is caught too, by an exit handler; handlers registered after the
// LostDisplay was made have run before it.
//
// Each catch first asks the connection whether it has failed, and does nothing while it holds: an
// exit() then goes on as ever. `save` runs once. A catch on another thread waits for the process
// to end. One from under `save` on its own thread, which `save` must give no cause for, ends the
// process at once, as a second quit signal does (unfinished files and the temporary folder
// removed, a line on standard error): what `save` was in the middle of cannot be resumed.
//
// `save` runs on top of whatever its thread was doing: an event loop, perhaps a dialog's in the
// middle of a command or of a save that asked for a password. It may use the objects that live as
// long as the window does, and what they own; the frames below it are never returned to, since the
// process ends as soon as `save` returns. It must run no event loop and not reach the display: once
// the X library has found the connection broken, none of its calls can be made again, and a
// window's title and cursor are set through it.
//
// Only on X11, the one platform with a display to lose; elsewhere a LostDisplay does nothing.
// One at a time.
class LostDisplay {
 public:
  explicit LostDisplay(std::function<void()> save);
  LostDisplay(const LostDisplay&) = delete;
  LostDisplay& operator=(const LostDisplay&) = delete;
  ~LostDisplay();

  // Whether the connection to the X server has failed. On any thread.
  bool hasFailed() const;
  // Runs `save` and ends the process when the connection has failed; returns at once otherwise.
  // Called by the catches, on any thread.
  void catchFailure();

 private:
  [[noreturn]] void saveAndEnd();

  std::function<void()> save_;
  xcb_connection_t* connection_ = nullptr;
  std::thread::id thread_ = std::this_thread::get_id();
};

}  // namespace app
