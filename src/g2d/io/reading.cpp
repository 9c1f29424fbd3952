#include "g2d/io/reading.h"

#include <new>

void VG_Reading::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    result = VG_Result::Out_Of_Memory;
  } catch (VG_Result thrown) {
    result = thrown;
  } catch (...) {
    result = VG_Result::Internal_Error;
  }
}
