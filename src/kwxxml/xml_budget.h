#pragma once

#include <cstddef>

#include "os/allowance.h"

namespace KWXUtil {

// What the parse of one document may make its reader hold: the nodes, names, texts and attribute
// values of the parser, and the builders, objects and names that its callback keeps of them. Each
// is counted at what it takes in memory, not at its bytes in the document, so that no shape of a
// small document takes more than the budget: an empty element costs far more than its four bytes.
// What is counted stays counted until the document ends, since a callback keeps what it is given,
// unless the callback counts what it keeps itself: the parser then gives back what a node held
// once the node has died.
class XmlBudget {
 public:
  // A real manifest of 10,000 sheets takes a third of it.
  static constexpr size_t kBytes = size_t{256} << 20;
  // A node, and the builder and object that a callback makes for it.
  static constexpr size_t kPerNode = 768;
  // The record of an attribute in its node and in its builder.
  static constexpr size_t kPerAttribute = 64;
  // A byte of a name, text or value is held by the parser, by a builder and by an object, and a
  // text may stand twice while it grows; a page's name is held once more in the package's reader,
  // at two bytes a letter, and again in the list of its markups.
  static constexpr size_t kPerByte = 7;

  // The most that a byte of a document can cost at the parser's rates for a callback that keeps
  // what it is given: an element takes at least three bytes, its opening bracket, a byte of its
  // name and one more, for a node and that byte; anything else costs far less a byte. So a
  // document of no more than `budgetBytes / kMostPerDocumentByte` bytes fits whatever it holds.
  static constexpr size_t kMostPerDocumentByte = (kPerNode + kPerByte + 2) / 3;

  // What the parser counts for each thing that it reads.
  struct Rates {
    size_t perNode;
    size_t perAttribute;
    size_t perByte;
  };
  // For a callback that keeps what it is given: what the parser holds and what the callback
  // keeps of it.
  static constexpr Rates kParserAndCallbackRates{kPerNode, kPerAttribute, kPerByte};
  // For a callback that counts what it keeps in the same budget: what the parser itself holds, a
  // text as it grows included.
  static constexpr Rates kParserOnlyRates{256, kPerAttribute, 3};

  explicit XmlBudget(size_t bytes = kBytes) : allowance_(bytes) {}

  // Counts `cost`; false, with nothing counted, when it does not fit in what is left. A later cost
  // that fits is still taken, for a callback that drops what did not fit and goes on.
  bool take(size_t cost) { return allowance_.take(cost); }
  bool takeBytes(size_t count, size_t perByte = kPerByte) {
    return allowance_.take(count, perByte);
  }
  // Gives back what was counted for something that is no longer held.
  void give(size_t cost) { allowance_.give(cost); }
  // Whether something did not fit.
  bool exhausted() const { return allowance_.refused(); }

 private:
  os::Allowance allowance_;
};

}  // namespace KWXUtil
