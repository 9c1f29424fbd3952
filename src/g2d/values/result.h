#pragma once

// What every operation of the graphics toolkit returns. It is thrown, by value, only for
// Out_Of_Memory, Internal_Error and Usage_Error, and only where nothing can be returned.
class [[nodiscard]] VG_Result {
 public:
  enum Enum {
    Success = 0,
    Waiting_For_Data = 1,  // Not a failure: repeat the same call when more bytes have come.
    Corrupt_Data = 2,
    End_Of_File = 3,
    Read_Failed = 4,
    Out_Of_Memory = 5,
    Already_Open = 6,
    Not_Open = 7,
    Write_Failed = 8,
    Open_Failed = 9,
    Internal_Error = 10,
    Not_A_Stream = 11,
    Unknown_Opcode = 14,
    Bad_Opcode_Size = 15,
    End_Of_Stream = 16,  // The end-of-stream object was processed: the good end of a read loop.
    Named_View_Not_Found = 17,
    Usage_Error = 18,
    Decompression_Ended = 19,
    Version_Too_Low = 20,
    Opcode_Not_Valid = 21,
    Package_Not_Stream = 22,
  };

  constexpr VG_Result(Enum value = Success) : value_(value) {}
  constexpr operator Enum() const { return value_; }
  explicit operator bool() const = delete;

 private:
  Enum value_;
};

// Returns the result of a call unless it is Success.
#define VG_TRY(...)                                                                                \
  do {                                                                                             \
    if (const VG_Result vg_tried = (__VA_ARGS__); vg_tried != VG_Result::Success) return vg_tried; \
  } while (false)
