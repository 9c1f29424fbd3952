/*
 * Defines result codes whose sign alone tells success from failure.
 */
#pragma once

#include <cstdint>

// The results of component interfaces: zero or more is success.

using HRESULT = int32_t;

inline constexpr HRESULT S_OK = 0;
// The literal exceeds INT32_MAX, so the cast wraps it below zero, which `failed` relies on:
// 0x80004001 becomes -2147467263.
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);

constexpr bool succeeded(HRESULT result) { return result >= 0; }
constexpr bool failed(HRESULT result) { return result < 0; }
