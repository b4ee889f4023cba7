// Builds update.bin images for the simulated mouse. Little-endian and
// byte-packed: product code, ROM bytes, version text, ROM length and the zlib
// CRC-32 of the ROM at fixed offsets, everything else zero.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vyrn_image {

constexpr int image_size = 67170;
constexpr int product_offset = 0;
constexpr int reserved_offset = 4;
constexpr int rom_offset = 264;
constexpr int version_offset = 66083;
constexpr int version_field_size = 30;
constexpr int version_max_chars = 14; // leaves room for the terminator
constexpr int rom_length_offset = 66113;
constexpr int check_value_offset = 66121;
constexpr int rom_capacity = version_offset - rom_offset;
constexpr std::uint32_t default_product = 4118;

// The same bytes for the same seed on every platform.
QByteArray pseudo_random_rom(int size, std::uint32_t seed);

std::uint32_t crc32_of(const QByteArray &bytes);

// The image, or an empty array and a reason in *error.
QByteArray build_image(const QByteArray &rom, const QString &version, QString *error = nullptr,
                       std::uint32_t product = default_product);

} // namespace vyrn_image
