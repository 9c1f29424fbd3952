#pragma once

#include <cstdint>

// A tagged value, as document properties carry it.

enum VARTYPE {
  VT_EMPTY,
  VT_I2,
  VT_I4,
  VT_I8,
  VT_UI1,
  VT_UI2,
  VT_UI4,
  VT_UI8,
  VT_R4,
  VT_R8,
  VT_BOOL,
  VT_BSTR,
  VT_LPSTR,
  VT_LPWSTR,
  VT_FILETIME,
};

inline constexpr int16_t VARIANT_TRUE = -1;
inline constexpr int16_t VARIANT_FALSE = 0;

// `vt` tells which member holds the value. Texts are borrowed and may be null.
struct PROPVARIANT {
  VARTYPE vt = VT_EMPTY;
  union {
    int64_t integer = 0;       // VT_I2, VT_I4, VT_I8, VT_BOOL
    uint64_t unsignedInteger;  // VT_UI1, VT_UI2, VT_UI4, VT_UI8
    float single;              // VT_R4
    double real;               // VT_R8
    const char* text;          // VT_LPSTR
    const char16_t* wideText;  // VT_BSTR, VT_LPWSTR
    uint64_t fileTime;         // VT_FILETIME
  };
};
