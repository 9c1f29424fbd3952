#pragma once

#include <memory>

#include "g2d/lists/list_index.h"
#include "g2d/lists/list_object.h"
#include "g2d/model/item_list.h"
#include "g2d/state/stream_mark.h"

// One link, and its number in the stream.
class VG_URL_Item {
 public:
  static constexpr int32_t kNoIndex = -1;

  VG_URL_Item(VG_Stream_String address, int32_t index, VG_Stream_String friendly_name);
  // The same link under another index.
  VG_URL_Item(const VG_URL_Item& link, int32_t index) : texts_(link.texts_), index_(index) {}

  int32_t index() const { return index_; }
  const VG_Stream_String& address() const { return texts_->address; }
  const VG_Stream_String& friendly_name() const { return texts_->friendly_name; }
  bool is_same_link(const VG_URL_Item& other) const;

 private:
  friend class VG_URL_List;

  struct Texts {
    VG_Stream_String address;
    VG_Stream_String friendly_name;
  };

  // Shared, because two bytes of a stream can ask for another copy of a long link.
  std::shared_ptr<const Texts> texts_;
  int32_t index_;
  VG_Stream_Mark emitted_;
};

// The links of one URL. In a drawing state: the table of the links that have been defined.
class VG_URL_List final : public VG_Item_List<VG_URL_Item>, public VG_List_Object {
 public:
  static constexpr VG_Type_Id kTypeId = VG_Type_Id::URL_List;
  VG_Type_Id type_id() const override { return kTypeId; }

  void assign(const VG_URL_List& source) { *this = source; }
  void remove_all() { *this = VG_URL_List(); }
  VG_Result add(const VG_URL_Item& item);
  // Enters a link that a stream defined into the table. A definition that repeats the newest link
  // under its index adds no entry, since every lookup would find what it finds now: a stream that
  // gives each drawable one of a few links in full holds those few.
  VG_Result define(const VG_URL_Item& item);
  // What the items, their texts and the index take.
  size_t held_memory() const override;
  size_t text_memory() const override { return text_memory_; }
  // The same links in the same order, whatever their indexes.
  bool equals(const VG_URL_List& other) const;
  // The newest item with that index, or null. Valid until the list changes.
  const VG_URL_Item* find(int32_t index) { return find_to_change(index); }

  // The operands of a URL. An item that stands in the table of the desired drawing state, with its
  // index, address and friendly name, is written in full only once in a stream, and again after
  // another link has been written under its index.
  VG_Result write_object(VG_Stream_File& file) override;
  // Usage_Error for a text that `write` would write and a reader could not take back.
  VG_Result check_lengths(VG_Stream_File& file) const;

 private:
  VG_URL_Item* find_to_change(int32_t index);
  static bool is_emitted(const VG_URL_Item& item, VG_Stream_File& file);
  static VG_Result write_item(const VG_URL_Item& item, VG_Stream_File& file);

  VG_List_Index<int32_t, VG_Among_Equals::Newest_Wins> by_index_;
  size_t text_memory_ = 0;  // Of the items' texts, once for each item, although some share them.
};
