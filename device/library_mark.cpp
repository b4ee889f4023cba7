/*
 * Looks for the simulation's marker symbol in a library file. On Windows the system maps the image
 * and looks the name up; elsewhere the file is mapped as plain bytes and its ELF tables are walked
 * here. That path checks size, magic and byte order, then picks the 32- or 64-bit form of one
 * template, which copies out each header and symbol after a bounds check. A file that fails a
 * check counts as unmarked.
 */
#include "library_mark.h"

#include "dc_api.h"

#include <QFile>

#include <cstring>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <elf.h>
#endif

#if defined(Q_OS_WIN)

bool library_file_is_simulated(const QString &path)
{
    // Mapped without its dependencies and without running its entry point.
    HMODULE module =
        LoadLibraryExW(reinterpret_cast<const wchar_t *>(path.utf16()), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!module)
        return false;
    const bool marked = GetProcAddress(module, dc::simulated_marker_name) != nullptr;
    FreeLibrary(module);
    return marked;
}

#else

namespace {
// A library bigger than this is no simulation of ours.
constexpr qint64 largest_library = qint64(256) << 20;

template <typename T> bool read_at(const uchar *file, qint64 size, quint64 offset, T &value)
{
    // Testing the offset first keeps the subtraction from wrapping. With size 100 and a 4-byte
    // value, offset 96 passes and 97 fails.
    if (offset > quint64(size) || sizeof value > quint64(size) - offset)
        return false;
    // Copied, not cast, because an offset from the file may be misaligned for T.
    std::memcpy(&value, file + offset, sizeof value);
    return true;
}

// The dynamic symbol table, as the section headers describe it.
template <typename Header, typename Section, typename Symbol>
bool exports_mark(const uchar *file, qint64 size, unsigned char binding_of(unsigned char))
{
    Header header;
    // Sections are indexed below by sizeof(Section), so the file's own entry size must match.
    if (!read_at(file, size, 0, header) || header.e_shentsize != sizeof(Section))
        return false;
    const QByteArray mark(dc::simulated_marker_name);
    for (quint64 index = 0; index < header.e_shnum; ++index) {
        Section symbols;
        if (!read_at(file, size, header.e_shoff + index * sizeof(Section), symbols))
            return false;
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_entsize != sizeof(Symbol))
            continue;
        Section names;
        // For a dynamic symbol table, sh_link is the index of the string table holding its names.
        if (!read_at(file, size, header.e_shoff + quint64(symbols.sh_link) * sizeof(Section), names))
            return false;
        for (quint64 at = 0; at + sizeof(Symbol) <= symbols.sh_size; at += sizeof(Symbol)) {
            Symbol symbol;
            if (!read_at(file, size, symbols.sh_offset + at, symbol))
                return false;
            const unsigned char binding = binding_of(symbol.st_info);
            // Undefined symbols are imports and local ones aren't exported. The name's terminator
            // must also fit: in a 100-byte table, a 10-byte mark may start at 89, not 90.
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)
                || symbol.st_name + quint64(mark.size()) >= names.sh_size)
                continue;
            const quint64 name_at = names.sh_offset + symbol.st_name;
            // The extra byte compared is the terminator, so a longer name starting with the mark
            // doesn't match.
            if (name_at + quint64(mark.size()) < quint64(size)
                && std::memcmp(file + name_at, mark.constData(), std::size_t(mark.size()) + 1) == 0)
                return true;
        }
    }
    return false;
}

unsigned char binding64(unsigned char info)
{
    return ELF64_ST_BIND(info);
}

unsigned char binding32(unsigned char info)
{
    return ELF32_ST_BIND(info);
}
} // namespace

bool library_file_is_simulated(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < EI_NIDENT || file.size() > largest_library)
        return false;
    const qint64 size = file.size();
    // The mapping lasts as long as `file`, which outlives the scan.
    const uchar *bytes = file.map(0, size);
    if (!bytes || std::memcmp(bytes, ELFMAG, SELFMAG) != 0)
        return false;
    // Only a library this program could load: its own byte order.
    const bool native_order = bytes[EI_DATA] == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB);
    if (!native_order)
        return false;
    if (bytes[EI_CLASS] == ELFCLASS64)
        return exports_mark<Elf64_Ehdr, Elf64_Shdr, Elf64_Sym>(bytes, size, binding64);
    if (bytes[EI_CLASS] == ELFCLASS32)
        return exports_mark<Elf32_Ehdr, Elf32_Shdr, Elf32_Sym>(bytes, size, binding32);
    return false;
}

#endif
