/*
 * Cuts a ROM length into numbered blocks by arithmetic alone; no data is touched.
 */
#include "rom_transfer.h"

#include "firmware_image.h"

namespace rom_transfer {

int block_count(qint64 rom_length)
{
    if (rom_length < 0 || rom_length > image::max_addressable_rom_length)
        return -1;
    return int(rom_length / block_size) + 1;
}

int block_length(qint64 rom_length, int index)
{
    const qint64 remaining = rom_length - qint64(index) * block_size;
    // For 4500 bytes, index 2 gives 500 and index 3 clamps to 0.
    return int(qBound<qint64>(0, remaining, block_size));
}

} // namespace rom_transfer
