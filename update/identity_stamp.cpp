#include "identity_stamp.h"

#include "guid.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace identity_stamp {

QString format_guid_text(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3, const std::uint8_t data4[8])
{
    char buffer[64] = {};
    // Gives 8 + 4 + 4 + 16 = 32 digits without separators; data3 comes out in lower case, so
    // 0xABCD becomes "abcd".
    std::snprintf(buffer, sizeof buffer, "%08X%04X%04x%02X%02X%02X%02X%02X%02X%02X%02X", unsigned(data1),
                  unsigned(data2), unsigned(data3), data4[0], data4[1], data4[2], data4[3], data4[4], data4[5],
                  data4[6], data4[7]);
    return QString::fromUtf8(buffer);
}

QString fresh_guid_text()
{
    guid_parts guid;
    if (!make_guid(guid))
        return QString();
    return format_guid_text(guid.data1, guid.data2, guid.data3, guid.data4);
}

QString read_back_text(const std::uint8_t *field, int size)
{
    // A text that fills the field has no closing zero, so the search stops at size and the whole
    // field is taken.
    const void *zero = std::memchr(field, 0, std::size_t(size));
    const int length = zero ? int(static_cast<const std::uint8_t *>(zero) - field) : size;
    return QString::fromUtf8(reinterpret_cast<const char *>(field), length);
}

bool read_back_matches(const dc::device_identity &read_back, const QString &identity_text, const QString &version_text)
{
    if (read_back_text(read_back.identity, dc::identity_field_length) != identity_text)
        return false;
    return read_back_text(read_back.version, dc::version_field_length) == version_text;
}

bool carries_stamp(const dc::device_identity &read_back, const QString &identity_prefix, const QString &version_text)
{
    // format_guid_text's length.
    constexpr int guid_digits = 32;
    if (read_back_text(read_back.version, dc::version_field_length) != version_text)
        return false;
    const QString identity = read_back_text(read_back.identity, dc::identity_field_length);
    // With a 4-character prefix the identity must be exactly 36 characters long, so a cut or
    // longer text fails.
    if (!identity.startsWith(identity_prefix) || identity.size() != identity_prefix.size() + guid_digits)
        return false;
    const auto is_hex_digit = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    const QStringRef guid = identity.midRef(identity_prefix.size());
    return std::all_of(guid.begin(), guid.end(), is_hex_digit);
}

} // namespace identity_stamp
