#pragma once

// Opening a stream in the two modes that start from its block directory. A stream with a directory
// ends with the directory's own position, its closing bracket and the end object, which follows the
// bracket directly or on a line of its own, indented as far as the writer's indentation stood at
// close (or further, where an append covered a longer ending); the bracket tells whether the stream
// is binary, and sets the file's binary switch.

#include <cstdint>

#include "g2d/values/result.h"

class VG_Stream_File;

// Reads the header and the directory, and leaves the stream at the directory.
VG_Result begin_block_reading(VG_Stream_File& file);

// Reads and processes the whole stream and leaves it at the directory, which new objects overwrite.
// The stream's version becomes the target version. Nothing is written. Corrupt_Data when the
// directory does not stand where it says, last before the ending, when it is not the last
// directory that the stream holds as an object, when a block that it lists does not lie between
// the header and the directory, or when its last entry does not point at a block reference that
// the stream holds as an object. One read even in part from a compressed stretch is none.
VG_Result begin_block_appending(VG_Stream_File& file, int64_t& stream_size);
