// Builds update.bin files byte by byte for the updater tests, independently of
// the readers in update/, so a wrong offset there cannot cancel out here.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace test_image {

constexpr int full_size = 67170;
constexpr int rom_at = 264;
constexpr int version_at = 66083;
constexpr int version_bytes = 30;
constexpr int rom_length_at = 66113;
constexpr int check_at = 66121;

// Never zero, so a block tail or an area that should be zero stands out.
inline std::uint8_t pattern_byte(int index)
{
    return std::uint8_t(index % 251 + 1);
}

struct file {
    QByteArray bytes;

    explicit file(qint64 rom_length = 4001) : bytes(full_size, '\0')
    {
        // Through the raw bytes: QByteArray's operator[] checks for sharing at
        // every byte, which made building images most of the image tests' time.
        char *raw = bytes.data();
        for (int i = 8; i < full_size; ++i)
            raw[i] = char(pattern_byte(i));
        put_u32(0, 4118);
        put_u32(4, 0);
        set_version(u"ABC_1.02");
        set_rom_length(rom_length);
        put_u32(check_at, 0x1234ABCDu);
    }

    void put_u32(int at, quint32 value) { put_le(at, value, 4); }
    void set_rom_length(qint64 value) { put_le(rom_length_at, quint64(value), 8); }

    void put_le(int at, quint64 value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char(value >> (8 * i));
    }

    // Raw bytes of the version field; the rest of the field is zero.
    void set_version_bytes(const QByteArray &raw)
    {
        for (int i = 0; i < version_bytes; ++i)
            bytes[version_at + i] = i < raw.size() ? raw[i] : '\0';
    }

    void set_version(const char16_t *text, bool big_endian = false, bool bom = false)
    {
        set_version_bytes(utf16(text, big_endian, bom));
    }

    static QByteArray utf16(const char16_t *text, bool big_endian, bool bom)
    {
        QByteArray raw;
        const auto put = [&](char16_t unit) {
            const char low = char(unit & 0xFF), high = char(unit >> 8);
            raw.append(big_endian ? high : low);
            raw.append(big_endian ? low : high);
        };
        if (bom)
            put(0xFEFF);
        for (const char16_t *p = text; *p; ++p)
            put(*p);
        return raw;
    }

    // Writes the first `size` bytes (all when -1); past the full image the
    // file is padded with non-zero bytes.
    bool write(const QString &path, qint64 size = -1) const
    {
        QByteArray out = size < 0 ? bytes : bytes.left(int(qMin<qint64>(size, full_size)));
        while (out.size() < size)
            out.append(char(0x5A));
        return write_raw(path, out);
    }

    static bool write_raw(const QString &path, const QByteArray &raw)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(raw) == raw.size();
    }
};

} // namespace test_image
