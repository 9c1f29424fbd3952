#pragma once

#include <cstddef>

namespace KWXUtil {

// What the parse of one document may make its reader hold: the nodes, names, texts and attribute
// values of the parser, and the builders, objects and names that its callback keeps of them. Each
// is counted at what it takes in memory, not at its bytes in the document, so that no shape of a
// small document takes more than the budget: an empty element costs far more than its four bytes.
// What is counted stays counted until the document ends, since a callback keeps what it is given.
class XmlBudget {
 public:
  // A real manifest of 10,000 sheets takes a third of it.
  static constexpr size_t kBytes = size_t{256} << 20;
  // A node, and the builder and object that a callback makes for it.
  static constexpr size_t kPerNode = 768;
  // The record of an attribute in its node and in its builder.
  static constexpr size_t kPerAttribute = 64;
  // A byte of a name, text or value is held by the parser, by a builder and by an object, and a
  // text may stand twice while it grows.
  static constexpr size_t kPerByte = 4;

  // Counts `cost`; false, with nothing counted, when it does not fit in what is left.
  bool take(size_t cost) {
    if (cost > left_) return false;
    left_ -= cost;
    return true;
  }
  bool takeBytes(size_t count) { return count <= left_ / kPerByte && take(count * kPerByte); }

 private:
  size_t left_ = kBytes;
};

}  // namespace KWXUtil
