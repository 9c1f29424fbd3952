#pragma once

#include <array>
#include <cstdint>
#include <tuple>

#include "g2d/model/opcode.h"
#include "g2d/model/option.h"

// The options of one owner, in the order in which they are written, and the mask of those that
// are given. An option has `Value`, `value`, `kName` and `kBit`, and is addressed by its class:
//
//   font.set<VG_Font_Option_Height>(500);
template <class... Options>
class VG_Option_Set {
 public:
  uint16_t option_mask() const { return mask_; }
  void set_option_mask(uint16_t mask) { mask_ = mask; }

  template <class Option>
  bool has() const {
    return (mask_ & Option::kBit) != 0;
  }
  // An option that is not given has its initial value.
  template <class Option>
  const typename Option::Value& get() const {
    return std::get<Option>(options_).value;
  }
  template <class Option>
  void set(typename Option::Value value) {
    std::get<Option>(options_).value = std::move(value);
    mask_ |= Option::kBit;
  }

 protected:
  static constexpr uint16_t kAllOptions = 0xFFFF;

  // The options whose values differ, whether they are given or not.
  uint16_t differences(const VG_Option_Set& other) const {
    return ((get<Options>() == other.get<Options>() ? 0 : Options::kBit) | ...);
  }

  // Takes over those options of `which` that `source` gives.
  void merge_options(const VG_Option_Set& source, uint16_t which = kAllOptions) {
    which &= source.mask_;
    ((which & Options::kBit ? set<Options>(source.get<Options>()) : void()), ...);
    mask_ |= which;
  }

  // Reads options in parentheses up to the owner's ")", which stays in the stream. One of another
  // name ends the read with `on_unknown`, or is skipped when that is Success.
  VG_Reading read_ascii_options(VG_Object& owner, VG_Stream_File& file,
                                VG_Result on_unknown = VG_Result::Success) {
    for (VG_Optioncode code(kNames);;) {
      VG_READ(code.read(file, true));
      if (code.type() == VG_Opcode_Type::End_Of_Options) co_return VG_Result::Success;
      if (const int id = code.option_id(); id != 0) {
        mask_ |= kBits[id - 1];
        VG_READ(option_at(id - 1).read(owner, code, file));
      } else {
        if (on_unknown != VG_Result::Success) co_return on_unknown;
        VG_READ(VG_Option::skip(code, file));
      }
    }
  }

  // Reads the options of `which`, one after the other.
  VG_Reading read_binary_options(VG_Object& owner, VG_Stream_File& file, uint16_t which) {
    const VG_Optioncode unnamed(kNames);
    mask_ |= which;
    for (size_t i = 0; i < kBits.size(); ++i) {
      if ((which & kBits[i]) == 0) continue;
      VG_READ(option_at(i).read(owner, unnamed, file));
    }
    co_return VG_Result::Success;
  }

  VG_Result write_ascii_options(VG_Object& owner, VG_Stream_File& file, uint16_t which) const {
    return for_each(which, [&](const VG_Option& option) { return option.write(owner, file); });
  }

  VG_Result write_binary_options(VG_Stream_File& file, uint16_t which) const {
    return for_each(which, [&](const auto& option) { return option.write_binary_form(file); });
  }

 private:
  static constexpr std::array<std::string_view, sizeof...(Options)> kNames = {Options::kName...};
  static constexpr std::array<uint16_t, sizeof...(Options)> kBits = {Options::kBit...};

  VG_Option& option_at(size_t index) {
    VG_Option* const all[] = {&std::get<Options>(options_)...};
    return *all[index];
  }

  // Stops at the first failure.
  template <class Action>
  VG_Result for_each(uint16_t which, Action action) const {
    VG_Result result;
    (void)(((which & Options::kBit) == 0 ||
            (result = action(std::get<Options>(options_))) == VG_Result::Success) &&
           ...);
    return result;
  }

  std::tuple<Options...> options_;
  uint16_t mask_ = 0;
};
