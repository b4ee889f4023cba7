// How a call into the device-control library is written in a run's
// recording: "name(arg, arg, ...)" with every argument as it was passed. The
// binding writes these texts and the simulated library, replaying, builds the
// same text from the call it receives and compares: one format, one place.
// Plain C++, no Qt, so that the library can use it too.
//
// Arguments: texts are their UTF-16 code units, printable ASCII as is except
// the characters "%,() =" and anything else escaped (%XX below 0x80, %uXXXX
// above); an empty text is nothing, a null pointer "(null)"; numbers decimal;
// byte data lower-case hex; a ROM block its CRC-32 over all 2000 bytes,
// "crc32=xxxxxxxx"; the device filter its non-zero entries as usage/page in hex.
#pragma once

#include "dc_api.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace dc_record {

// The recording's format. A reader takes this version and every older one.
constexpr int format_version = 1;

// The category of the recording's lines in a run's log file.
constexpr const char *log_category = "vyrn.recording";

// Longest device text read, in code units: a text missing its terminator
// stops here rather than running through the caller's memory.
constexpr std::size_t max_text_units = 4096;

inline std::u16string read_text(dc::text text)
{
    std::u16string out;
    if (!text)
        return out;
    // Device-list texts sit at odd offsets: read byte-wise.
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    for (std::size_t i = 0; i < max_text_units; ++i) {
        char16_t unit;
        std::memcpy(&unit, bytes + 2 * i, sizeof unit);
        if (unit == 0)
            break;
        out += unit;
    }
    return out;
}

inline bool is_plain(char16_t unit)
{
    return unit > 0x20 && unit < 0x7F && unit != '%' && unit != ',' && unit != '(' && unit != ')' && unit != '='
           && unit != ' ';
}

inline std::string escape(const std::u16string &text)
{
    std::string out;
    for (const char16_t unit : text) {
        char item[8];
        if (is_plain(unit))
            out += static_cast<char>(unit);
        else if (unit < 0x80)
            std::snprintf(item, sizeof item, "%%%02X", static_cast<unsigned>(unit)), out += item;
        else
            std::snprintf(item, sizeof item, "%%u%04X", static_cast<unsigned>(unit)), out += item;
    }
    return out;
}

inline int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text of escape(); false for a malformed escape.
inline bool unescape(const std::string &in, std::u16string &out)
{
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += static_cast<char16_t>(static_cast<unsigned char>(in[i]));
            continue;
        }
        const bool wide = i + 1 < in.size() && in[i + 1] == 'u';
        const std::size_t digits = wide ? 4 : 2;
        const std::size_t start = i + (wide ? 2 : 1);
        if (start + digits > in.size())
            return false;
        unsigned value = 0;
        for (std::size_t k = 0; k < digits; ++k) {
            const int v = hex_value(in[start + k]);
            if (v < 0)
                return false;
            value = value * 16 + unsigned(v);
        }
        out += static_cast<char16_t>(value);
        i = start + digits - 1;
    }
    return true;
}

inline std::string text(dc::text value)
{
    return value ? escape(read_text(value)) : std::string("(null)");
}

inline std::string hex(const void *data, std::size_t count)
{
    static const char digits[] = "0123456789abcdef";
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0F];
    }
    return out;
}

inline bool from_hex(const std::string &in, std::vector<std::uint8_t> &out)
{
    out.clear();
    if (in.size() % 2)
        return false;
    for (std::size_t i = 0; i < in.size(); i += 2) {
        const int high = hex_value(in[i]);
        const int low = hex_value(in[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return true;
}

// zlib's CRC-32, written out so that the binding needs no zlib of its own.
inline std::uint32_t crc32(const void *data, std::size_t count)
{
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string block(const void *data)
{
    if (!data)
        return "(null)";
    char item[24];
    std::snprintf(item, sizeof item, "crc32=%08x", static_cast<unsigned>(crc32(data, dc::rom_block_size)));
    return item;
}

inline std::string filter(const dc::device_filter &value)
{
    std::string out;
    for (const auto &entry : value.entries) {
        if (entry.usage == 0 && entry.usage_page == 0)
            continue;
        char item[24];
        std::snprintf(item, sizeof item, "%x/%x", static_cast<unsigned>(entry.usage),
                      static_cast<unsigned>(entry.usage_page));
        if (!out.empty())
            out += ' ';
        out += item;
    }
    return out;
}

inline std::string number(long long value)
{
    return std::to_string(value);
}

inline std::string call(const char *name, const std::vector<std::string> &args)
{
    std::string out = name;
    out += '(';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i)
            out += ", ";
        out += args[i];
    }
    out += ')';
    return out;
}

// What a listing returned: the count and the first device's two texts.
inline std::string listing(const dc::device_list &list)
{
    const int count = list.bytes[0] | (list.bytes[1] << 8);
    return "count=" + number(count) + " id=" + text(reinterpret_cast<dc::text>(list.bytes + dc::device_list_id_offset))
           + " sub_id=" + text(reinterpret_cast<dc::text>(list.bytes + dc::device_list_sub_id_offset));
}

} // namespace dc_record
