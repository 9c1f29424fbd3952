/*
 * Reads a graphics stream object by object, just far enough to pick out an embedded thumbnail.
 * Each call of `readStreamThumbnail` runs a fresh scan, which checks the version and then lets the
 * stream call back for block references and images. An image counts when the latest block
 * reference before it was a thumbnail block.
 */
#include "g2d/blocks/block_ref.h"
#include "g2d/images/image.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"
#include "markup/thumbnail.h"
#include "os/path.h"

namespace {

// Thumbnail blocks came with this minor version. The major version is not looked at.
constexpr int kFirstMinorVersionWithBlocks = 55;

class ThumbnailScan {
 public:
  std::optional<std::string> run(const std::u16string& path) {
    const std::string name = os::toSystemPath(path);
    file_.file_name().set_ascii(static_cast<int32_t>(name.size()), name.data());
    file_.set_mode(VG_Stream_File::Read);
    if (file_.open() != VG_Result::Success) return std::nullopt;
    // A header that cannot be read or is too old gives the same empty result as a stream without a
    // thumbnail, and the file is still closed.
    if (readsHeader()) scanToFirstDrawable();
    static_cast<void>(file_.close());
    return std::move(thumbnail_);
  }

 private:
  bool readsHeader() {
    // The version is looked up in the drawing state after the first object has been processed, so
    // the order of the two conditions matters.
    return file_.read_and_process_object() == VG_Result::Success &&
           file_.current_drawing_state().drawing_info.minor_version >= kFirstMinorVersionWithBlocks;
  }

  // An image is a drawable too.
  void scanToFirstDrawable() {
    file_.set_action(VG_Type_Id::BlockRef, [this](VG_Object& object, VG_Stream_File&) {
      return onBlockRef(static_cast<const VG_BlockRef&>(object));
    });
    file_.set_action(VG_Type_Id::PNG_Group4_Image, [this](VG_Object& object, VG_Stream_File&) {
      return onImage(static_cast<const VG_PNG_Group4_Image&>(object));
    });
    // `onImage` has run by the time the object's kind is tested, so an image that ends the loop
    // has already been kept. A stream without a thumbnail is read up to its first drawable, not to
    // its end.
    while (file_.read_and_process_object() == VG_Result::Success &&
           file_.current_object()->object_kind() != Drawable_Kind) {
    }
  }

  VG_Result onBlockRef(const VG_BlockRef& block) {
    // Assigned for each block reference, so another kind of block after the thumbnail block clears
    // the flag again.
    thumbnailBlockSeen_ = block.kind() == VG_Block_Kind::Thumbnail;
    return VG_Result::Success;
  }

  VG_Result onImage(const VG_PNG_Group4_Image& image) {
    if (thumbnailBlockSeen_) thumbnail_.emplace(image.data().begin(), image.data().end());
    return VG_Result::Success;
  }

  VG_Stream_File file_;
  bool thumbnailBlockSeen_ = false;
  std::optional<std::string> thumbnail_;
};

}  // namespace

std::optional<std::string> readStreamThumbnail(const std::u16string& path) {
  // A thrown result code and a lack of memory both count as no thumbnail. Other exceptions go on
  // to the caller.
  try {
    return ThumbnailScan().run(path);
  } catch (const VG_Result&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}
