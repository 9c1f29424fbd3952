#pragma once

#include <string>
#include <unordered_map>

#include "kwxarchive/section_descriptor.h"
#include "kwxmanifest/sections.h"

namespace KWXAggregator {

// Copies sections and their resources from one package into another, and keeps the first failure.
//
// A step that fails is noted as `ResourceNotAdded`, and the copy goes on. It is also a failure when
// two different source entries come to share a name, since the later one would hide the earlier.
class SectionCopier {
 public:
  SectionCopier(KWXReader::KwxReader& reader, KWXWriter::KwxWriter& writer);

  // With all resources, and with the descriptor byte for byte.
  void copySection(const KWXManifest::Section& section);

  // The entry keeps its name, because descriptors refer to it. One that is listed again is not
  // written again.
  void copyResource(KWXWriter::SectionDescriptor& target, const KWXManifest::Resource& resource);
  // Lists the descriptor that an earlier section of the same type wrote for `sourceHref`; false
  // when there is none.
  bool shareDescriptor(KWXWriter::SectionDescriptor& target, const KWXUtil::String& sourceHref);
  // Closes `target`, whose descriptor takes the place of the source entry `sourceHref`.
  void closeSection(KWXWriter::SectionDescriptor& target, const KWXUtil::String& sourceHref);

  void note(KWX::KwxResult result);
  KWX::KwxResult firstFailure() const { return firstFailure_; }
  KWXWriter::KwxWriter& writer() const { return writer_; }

 private:
  // True when the name was still free.
  bool claim(const KWXUtil::String& entryName, const KWXUtil::String& sourceHref);
  void require(bool written);

  KWXReader::KwxReader& reader_;
  KWXWriter::KwxWriter& writer_;
  std::unordered_map<std::string, std::string> sourceOf_;          // both as lookup keys
  std::unordered_map<std::string, KWXUtil::String> descriptorOf_;  // by section type and source
  KWX::KwxResult firstFailure_;
};

}  // namespace KWXAggregator
