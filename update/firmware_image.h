// Layout of update.bin and the pure readers of its fields. The file is a
// byte-packed little-endian record; nothing in it is aligned.
#pragma once

#include "user_text.h"

#include <QString>

#include <array>
#include <cstdint>

namespace image {

constexpr int size = 67170;
constexpr int rom_offset = 264;
constexpr int version_offset = 66083;
constexpr int version_field_size = 30;
constexpr int rom_length_offset = 66113;
constexpr int check_value_offset = 66121;
// A file must at least reach past the check value.
constexpr int min_file_size = check_value_offset + 4;
// The ROM bytes must end before the version text.
constexpr qint64 max_rom_length = version_offset - rom_offset;
// The furthest any ROM length could reach without leaving the area.
constexpr qint64 max_addressable_rom_length = size - rom_offset;

using area = std::array<std::uint8_t, size>;

std::uint32_t product_code(const area &a);
std::uint32_t reserved_word(const area &a);
qint64 rom_length(const area &a);
std::uint32_t check_value(const area &a);
// SHA-256 of the ROM bytes the image writes (lower-case hex): what says
// whether a mouse holds this image, where length and check value can be
// matched by another ROM. Empty when the ROM length leaves the area.
QString rom_sha256(const area &a);

// The UTF-16 version text up to its first zero unit, cut at the end of its
// field; a leading byte-order mark decides the byte order.
QString version_text(const area &a);
// "Ver" followed by what comes after the first "_", or by the whole text
// when it has none.
QString version_label(const QString &version_text);

// Why a file of file_size bytes that filled the area is not an image this
// tool may write (wrong product, wrong size, ROM outside its field); empty
// when it is one.
user_text refusal(const area &a, qint64 file_size);
inline bool is_writable(const area &a, qint64 file_size)
{
    return refusal(a, file_size).isEmpty();
}

} // namespace image
