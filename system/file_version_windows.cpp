/*
 * Reads a file's version resource into one buffer and turns it into lines of text. The binary
 * version numbers come first, then the texts stored under the first translation. The pointers
 * VerQueryValueW hands back lead into that buffer, so it has to live until the last text is
 * copied.
 */
#include "file_version.h"

#include <QByteArray>
#include <QDir>

#include <windows.h>

namespace {
// The fields support asks about, as the resource names them.
const wchar_t *const fields[] = {L"CompanyName", L"FileDescription", L"FileVersion",
                                 L"ProductName", L"ProductVersion",  L"OriginalFilename"};
// Far more than any version resource holds.
constexpr DWORD largest_record = 1 << 20;
} // namespace

QStringList file_version_record(const QString &path)
{
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    // Zero means no record could be found or read; the upper bound also keeps the cast to int
    // below in range.
    if (size == 0 || size > largest_record)
        return {};
    QByteArray data(int(size), '\0');
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data()))
        return {};
    QStringList record;
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT fixed_length = 0;
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&fixed), &fixed_length) && fixed
        && fixed_length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto dotted = [](DWORD high, DWORD low) {
            return QStringLiteral("%1.%2.%3.%4").arg(HIWORD(high)).arg(LOWORD(high)).arg(HIWORD(low)).arg(LOWORD(low));
        };
        record << QStringLiteral("file %1").arg(dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS))
               << QStringLiteral("product %1").arg(dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
    }
    struct translation {
        WORD language;
        WORD code_page;
    };
    translation *translations = nullptr;
    UINT length = 0;
    // The length is in bytes. Without a translation no text key can be built, so the numbers
    // gathered so far are the whole answer.
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translations), &length)
        || length < sizeof(translation))
        return record;
    for (const wchar_t *field : fields) {
        wchar_t key[128];
        // Language 0x0409 with code page 0x04b0 gives \StringFileInfo\040904b0\CompanyName; the
        // zero padding is part of the key.
        swprintf(key, sizeof key / sizeof key[0], L"\\StringFileInfo\\%04x%04x\\%ls", translations[0].language,
                 translations[0].code_page, field);
        wchar_t *value = nullptr;
        UINT chars = 0;
        if (VerQueryValueW(data.data(), key, reinterpret_cast<void **>(&value), &chars) && value && chars > 0)
            record << QStringLiteral("%1 %2").arg(QString::fromWCharArray(field),
                                                  QString::fromWCharArray(value).trimmed());
    }
    return record;
}
