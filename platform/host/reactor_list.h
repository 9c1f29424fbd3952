#pragma once

#include <algorithm>
#include <vector>

namespace host {

// The listeners of one source of notifications. The list owns none of them.
template <class Reactor>
class ReactorList {
 public:
  void add(Reactor* reactor) { reactors_.push_back(reactor); }
  void remove(Reactor* reactor) { std::erase(reactors_, reactor); }
  size_t size() const { return reactors_.size(); }

  // Calls a handler on each reactor. A handler may add and remove reactors, itself included.
  template <class Handler, class... Arguments>
  void notify(Handler handler, Arguments&&... arguments) const {
    const std::vector<Reactor*> listening = reactors_;
    for (Reactor* reactor : listening) {
      if (std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end()) {
        (reactor->*handler)(arguments...);
      }
    }
  }

 private:
  std::vector<Reactor*> reactors_;
};

}  // namespace host
