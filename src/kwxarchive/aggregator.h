#pragma once

#include <memory>

#include "kwxarchive/kwx_reader.h"
#include "kwxarchive/kwx_writer.h"

namespace KWXAggregator {

using SectionList = KWXUtil::Vector<KWXUtil::ObjectRef<KWXManifest::Section>>;

// Copies sections of an existing package into a package that is being written.
//
// Entries are inflated and checked, and stored under the writer's password. A copied section
// loses its source's object id; a copied property keeps only its name and value. What the reader
// throws for a missing or damaged manifest passes to the caller.
class Aggregator {
 public:
  using String = KWXUtil::String;

  // Throws what the reader's constructor throws.
  Aggregator(const String& sourcePath, const String& password);
  virtual ~Aggregator() = default;

  // Copies `sections`, which are of the source's manifest, then what the flags ask for. A resource
  // that cannot be copied does not end the work, but makes the result `ResourceNotAdded`.
  [[nodiscard]] virtual KWX::KwxResult aggregate(KWXWriter::KwxWriter& writer,
                                                 const SectionList& sections, bool withDependencies,
                                                 bool withInterfaces, bool withProperties);
  // The same for every section, in manifest order.
  [[nodiscard]] KWX::KwxResult aggregateAll(KWXWriter::KwxWriter& writer, bool withDependencies,
                                            bool withInterfaces, bool withProperties);

  // Copies the source's dependencies among `sections`. These must be in the writer already, under
  // their old names, in any order and written by anyone.
  void copyDependencies(KWXWriter::KwxWriter& writer, const SectionList& sections);

  KWXReader::KwxReader& reader() const { return *reader_; }

 protected:
  explicit Aggregator(std::unique_ptr<KWXReader::KwxReader> reader) : reader_(std::move(reader)) {}

 private:
  void copyProperties(KWXWriter::SectionManager& target);
  void copyInterfaces(KWXWriter::SectionManager& target);

  std::unique_ptr<KWXReader::KwxReader> reader_;
};

}  // namespace KWXAggregator
