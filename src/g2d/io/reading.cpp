/*
 * Stores an exception that leaves a coroutine as its result.
 */
#include "g2d/io/reading.h"

#include "g2d/values/catch_result.h"

void VG_Reading::promise_type::unhandled_exception() { result = vg_current_failure(); }
