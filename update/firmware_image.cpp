#include "firmware_image.h"

#include "dc_api.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <cstring>

namespace image {
namespace {
// Copies the bytes because fields start at odd offsets such as 66113, where reading through a
// wider pointer would be misaligned.
template <typename T> T read_le(const area &a, int offset)
{
    // Host is little-endian on every platform this tool ships for.
    T value;
    std::memcpy(&value, a.data() + offset, sizeof value);
    return value;
}
} // namespace

std::uint32_t product_code(const area &a)
{
    return read_le<std::uint32_t>(a, 0);
}

std::uint32_t reserved_word(const area &a)
{
    return read_le<std::uint32_t>(a, 4);
}

qint64 rom_length(const area &a)
{
    return read_le<qint64>(a, rom_length_offset);
}

std::uint32_t check_value(const area &a)
{
    return read_le<std::uint32_t>(a, check_value_offset);
}

QString rom_sha256(const area &a)
{
    const qint64 length = rom_length(a);
    if (length < 1 || length > max_addressable_rom_length)
        return QString();
    const QByteArray rom = QByteArray::fromRawData(reinterpret_cast<const char *>(a.data()) + rom_offset, int(length));
    return QString::fromLatin1(QCryptographicHash::hash(rom, QCryptographicHash::Sha256).toHex());
}

QString version_text(const area &a)
{
    // The 30 bytes make 15 units. A text that fills the field has no closing zero, so the count
    // also stops at 15.
    char16_t units[version_field_size / 2];
    std::memcpy(units, a.data() + version_offset, sizeof units);
    int length = 0;
    while (length < int(std::size(units)) && units[length] != 0)
        ++length;
    return QString::fromUtf16(units, length);
}

QString version_label(const QString &version_text)
{
    // Only the first underscore counts: "A_1.2_b" gives "Ver1.2_b", and "1.2" gives "Ver1.2".
    const int underscore = version_text.indexOf(QLatin1Char('_'), 0, Qt::CaseSensitive);
    return QStringLiteral("Ver") + (underscore < 0 ? version_text : version_text.mid(underscore + 1));
}

user_text refusal(const area &a, qint64 file_size)
{
    const auto text = [](const char *source) { return user_text("image", source); };
    if (file_size < min_file_size)
        return text(QT_TRANSLATE_NOOP("image", "The image is too short: %1 bytes, at least %2"))
            .arg(file_size, min_file_size);
    if (file_size > size)
        return text(QT_TRANSLATE_NOOP("image", "The image is too long: %1 bytes, at most %2")).arg(file_size, size);
    if (product_code(a) != dc::product_code)
        return text(QT_TRANSLATE_NOOP("image", "The image is for another product: code %1, this mouse takes %2"))
            .arg(product_code(a), dc::product_code);
    if (reserved_word(a) != 0)
        return text(QT_TRANSLATE_NOOP("image", "The image is damaged: its reserved word is 0x%1, not 0"))
            .arg(QStringLiteral("%1").arg(reserved_word(a), 8, 16, QLatin1Char('0')));
    const qint64 length = rom_length(a);
    // The upper limit is 66083 - 264 = 65819 bytes. The field is signed, so the lower test also
    // catches negative lengths.
    if (length < 1 || length > max_rom_length)
        return text(QT_TRANSLATE_NOOP("image", "The image's ROM length %1 is out of range 1..%2"))
            .arg(length, max_rom_length);
    return user_text();
}

} // namespace image
