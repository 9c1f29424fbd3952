#include "kwxarchive/aggregator.h"

#include <unordered_set>
#include <vector>

#include "kwxarchive/section_copier.h"

namespace KWXAggregator {

using KWX::KwxResult;
using KWXWriter::KwxWriter;
using KWXWriter::SectionDescriptor;

Aggregator::Aggregator(const String& sourcePath, const String& password)
    : Aggregator(std::make_unique<KWXReader::KwxReader>(sourcePath, password)) {}

KwxResult Aggregator::aggregate(KwxWriter& writer, const SectionList& sections,
                                bool withDependencies, bool withInterfaces, bool withProperties) {
  SectionCopier copier(*reader_, writer);
  for (const auto& section : sections) copier.copySection(*section);
  if (withProperties) copyProperties(writer.sectionManager());
  if (withInterfaces) copyInterfaces(writer.sectionManager());
  if (withDependencies) copyDependencies(writer, sections);
  return copier.firstFailure();
}

KwxResult Aggregator::aggregateAll(KwxWriter& writer, bool withDependencies, bool withInterfaces,
                                   bool withProperties) {
  return aggregate(writer, reader_->getManifest()->sections->items, withDependencies,
                   withInterfaces, withProperties);
}

void Aggregator::copyDependencies(KwxWriter& writer, const SectionList& sections) {
  std::unordered_set<String, KWXUtil::StringHash> chosen;
  for (const auto& section : sections) chosen.insert(section->nameAttribute.value());

  const auto manifest = reader_->getManifest();
  const SectionList& all = manifest->sections->items;
  if (manifest->dependencies.empty()) return;
  std::vector<std::unique_ptr<SectionDescriptor>> written;
  for (const auto& section : all) {
    const String& name = section->nameAttribute.value();
    written.push_back(chosen.contains(name)
                          ? KWXWriter::ClosedSectionDescriptor::createNamed(&writer, name)
                          : nullptr);
  }
  const auto sectionAt = [&](int32_t index) -> SectionDescriptor* {
    if (index < 1 || static_cast<uint32_t>(index) > written.size()) return nullptr;
    return written[static_cast<size_t>(index) - 1].get();
  };

  for (const auto& dependencies : manifest->dependencies) {
    const auto section = sectionAt(dependencies->sectionIndex.value());
    if (!section) continue;
    for (const auto& dependency : dependencies->items) {
      if (const auto needed = sectionAt(dependency->sectionIndex.value())) {
        writer.sectionManager().addDependency(section, needed);
      }
    }
  }
}

void Aggregator::copyProperties(KWXWriter::SectionManager& target) {
  KWXUtil::Vector<KWXUtil::ObjectRef<KWXManifest::Property>> properties;
  reader_->getOtherProperties(properties);
  for (const auto& each : properties) target.addProperty(each->nameText(), each->value());
}

void Aggregator::copyInterfaces(KWXWriter::SectionManager& target) {
  for (const auto& each : reader_->getManifest()->interfaces->items) {
    target.addInterface(each->objectId.value(), each->nameAttribute.value(), each->href.value());
  }
}

}  // namespace KWXAggregator
