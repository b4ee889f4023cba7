// How a ROM of a given length is cut into 2000-byte blocks. The count is the
// quotient plus one, so an exact multiple ends with an empty block: the
// bootloader expects that closing block.
#pragma once

#include <QtGlobal>

namespace rom_transfer {

constexpr int block_size = 2000;

// Number of blocks, or -1 when the length cannot be sent (negative, or
// reaching past the image).
int block_count(qint64 rom_length);
// Image bytes carried by block index; the rest of the block is zero.
int block_length(qint64 rom_length, int index);

} // namespace rom_transfer
