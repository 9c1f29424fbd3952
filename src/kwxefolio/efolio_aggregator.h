#pragma once

#include <cstdint>
#include <optional>

#include "kwxarchive/aggregator.h"
#include "kwxefolio/efolio_reader.h"

namespace KWXAggregator {
class SectionCopier;
}

namespace KWXEFolio {

// The aggregator for packages of plotted pages.
//
// A page's descriptor is written anew from the parsed page. The global section is copied only into
// a package that has none. Every other section is copied unchanged, and no dependency at all.
class EFolioAggregator : public KWXAggregator::Aggregator {
 public:
  EFolioAggregator(const String& sourcePath, const String& password);

  // Answers the first failure, also one that was thrown inside a section, and goes on with the next
  // section. Only two things end the work: a page section without a descriptor (`BadData`), and a
  // global descriptor in the writer that cannot be read back. Throws what `getPages` throws.
  [[nodiscard]] KWX::KwxResult aggregate(KWXWriter::KwxWriter& writer,
                                         const KWXAggregator::SectionList& sections,
                                         bool withDependencies, bool withInterfaces,
                                         bool withProperties) override;

  EFolioKwxReader& reader() const { return static_cast<EFolioKwxReader&>(Aggregator::reader()); }

 private:
  // These answer a failure that ends the work; lesser ones go to `copier`.
  KWX::KwxResult copySection(KWXAggregator::SectionCopier& copier,
                             const KWXManifest::Section& section);
  KWX::KwxResult copyPage(KWXAggregator::SectionCopier& copier,
                          const KWXManifest::Section& section);
  KWX::KwxResult findGlobal(const KWXWriter::KwxWriter& writer, bool& found);

  // The writer's global descriptor is parsed once, however many global sections follow.
  struct GlobalVerdict {
    uint64_t headerOffset;
    bool valid;
  };
  std::optional<GlobalVerdict> lastGlobal_;
};

}  // namespace KWXEFolio
