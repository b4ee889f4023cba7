/*
 * Assembles a fixed-size update image in memory and supplies the repeatable ROM bytes and the
 * checksum that go with it. build_image checks its input first, then starts from an all-zero array
 * and writes each field at its offset through `put`, so gaps and unused ROM space stay zero. A
 * refused input gives an empty array, with the reason passed through `fail`.
 */
#include "image_builder.h"

#include <zlib.h>

namespace vyrn_image {

namespace {

void fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
}

// Writes the lowest byte first whatever the host's byte order: 4118 is 0x1016 and becomes 16 10 00
// 00. The caller keeps the offset and width inside the image.
template <typename T> void put(QByteArray &image, int offset, T value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < int(sizeof(T)); ++i)
        image[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

} // namespace

QByteArray pseudo_random_rom(int size, std::uint32_t seed)
{
    QByteArray rom(qMax(size, 0), Qt::Uninitialized);
    // splitmix32-style: cheap, and no zero state to get stuck in.
    std::uint32_t state = seed;
    for (int i = 0; i < rom.size(); ++i) {
        state += 0x9E3779B9u;
        std::uint32_t z = state;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        z ^= z >> 16;
        rom[i] = static_cast<char>(z & 0xFF);
    }
    return rom;
}

std::uint32_t crc32_of(const QByteArray &bytes)
{
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()),
                            static_cast<uInt>(bytes.size()));
    return static_cast<std::uint32_t>(crc);
}

QByteArray build_image(const QByteArray &rom, const QString &version, QString *error, std::uint32_t product)
{
    if (rom.isEmpty() || rom.size() > rom_capacity) {
        fail(error, QStringLiteral("ROM must be 1..%1 bytes, got %2").arg(rom_capacity).arg(rom.size()));
        return {};
    }
    if (version.isEmpty() || version.size() > version_max_chars) {
        fail(error,
             QStringLiteral("version must be 1..%1 characters, got %2").arg(version_max_chars).arg(version.size()));
        return {};
    }
    if (version.contains(QChar(0))) {
        fail(error, QStringLiteral("version must not contain a zero character"));
        return {};
    }

    QByteArray image(image_size, '\0');
    put<std::uint32_t>(image, product_offset, product);
    put<std::uint32_t>(image, reserved_offset, 0);
    // Replaces exactly as many bytes as it inserts, so the image keeps its size and the later
    // offsets stay valid.
    image.replace(rom_offset, rom.size(), rom);
    for (int i = 0; i < version.size(); ++i)
        put<std::uint16_t>(image, version_offset + 2 * i, version.at(i).unicode());
    put<std::int64_t>(image, rom_length_offset, rom.size());
    // Covers the given ROM bytes only, not the zero padding up to rom_capacity.
    put<std::uint32_t>(image, check_value_offset, crc32_of(rom));
    return image;
}

} // namespace vyrn_image
