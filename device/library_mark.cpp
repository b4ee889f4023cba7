#include "library_mark.h"

#include "dc_api.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <elf.h>
#endif

namespace {
template <typename T> bool read_at(const QByteArray &file, quint64 offset, T &value)
{
    if (offset > quint64(file.size()) || sizeof value > quint64(file.size()) - offset)
        return false;
    std::memcpy(&value, file.constData() + offset, sizeof value);
    return true;
}

// PE headers are little-endian whatever the machine reading them.
template <typename T> bool read_le(const QByteArray &file, quint64 offset, T &value)
{
    if (!read_at(file, offset, value))
        return false;
    value = qFromLittleEndian(value);
    return true;
}

// A zero-terminated name inside the file, or nothing when it runs past its end.
QString name_at(const QByteArray &file, quint64 offset)
{
    if (offset >= quint64(file.size()))
        return QString();
    const char *begin = file.constData() + offset;
    const void *end = std::memchr(begin, 0, std::size_t(quint64(file.size()) - offset));
    return end ? QString::fromLatin1(begin, int(static_cast<const char *>(end) - begin)) : QString();
}

// The ELF identification's fields (the System V ABI), read on every system.
constexpr char elf_magic[4] = {0x7f, 'E', 'L', 'F'};
constexpr int elf_ident_size = 16;
constexpr int elf_class_at = 4;
constexpr int elf_data_at = 5;
constexpr quint64 elf_machine_at = 18;

// The PE headers' fields this needs (Microsoft's "PE Format").
constexpr quint64 pe_offset_at = 0x3c;
constexpr quint16 pe_dll_flag = 0x2000;
constexpr quint16 pe32_magic = 0x10b;
constexpr quint16 pe32_plus_magic = 0x20b;
constexpr quint64 coff_header_size = 20;
constexpr quint64 pe32_directories_at = 96;
constexpr quint64 pe32_plus_directories_at = 112;
constexpr quint64 section_header_size = 40;
// Past this many exported names a file is no device library.
constexpr quint32 most_exported_names = 65536;

library_exports pe_exports(const QByteArray &file, quint64 coff)
{
    library_exports found;
    quint16 sections = 0, optional_size = 0, flags = 0, magic = 0;
    if (!read_le(file, coff + 2, sections) || !read_le(file, coff + 16, optional_size)
        || !read_le(file, coff + 18, flags) || !read_le(file, coff + coff_header_size, magic))
        return found;
    const quint64 optional = coff + coff_header_size;
    const quint64 directories = optional + (magic == pe32_plus_magic ? pe32_plus_directories_at : pe32_directories_at);
    if ((magic != pe32_magic && magic != pe32_plus_magic) || !(flags & pe_dll_flag))
        return found;
    found.shared_library = true;
    // The first data directory: the export table's address and size.
    quint32 export_rva = 0;
    if (directories + 8 > optional + optional_size || !read_le(file, directories, export_rva) || export_rva == 0)
        return found;
    const quint64 section_table = optional + optional_size;
    // Where an address of the loaded image lies in the file.
    const auto offset_of = [&](quint32 rva, quint64 *offset) {
        for (quint16 i = 0; i < sections; ++i) {
            // Virtual size, virtual address, raw size, raw offset.
            quint32 fields[4];
            const quint64 at = section_table + i * section_header_size + 8;
            for (int f = 0; f < 4; ++f) {
                if (!read_le(file, at + quint64(f) * 4, fields[f]))
                    return false;
            }
            const quint32 span = qMax(fields[0], fields[2]);
            if (rva >= fields[1] && rva - fields[1] < span) {
                *offset = quint64(fields[3]) + (rva - fields[1]);
                return true;
            }
        }
        return false;
    };
    quint64 directory = 0, names = 0;
    quint32 name_count = 0, names_rva = 0;
    if (!offset_of(export_rva, &directory) || !read_le(file, directory + 24, name_count)
        || !read_le(file, directory + 32, names_rva) || name_count > most_exported_names
        || (name_count > 0 && !offset_of(names_rva, &names)))
        return found;
    for (quint32 i = 0; i < name_count; ++i) {
        quint32 name_rva = 0;
        quint64 name = 0;
        if (!read_le(file, names + quint64(i) * 4, name_rva) || !offset_of(name_rva, &name))
            return found;
        const QString text = name_at(file, name);
        if (!text.isEmpty())
            found.names << text;
    }
    return found;
}

#if !defined(Q_OS_WIN)
// The dynamic symbol table, as the section headers describe it.
template <typename Header, typename Section, typename Symbol>
library_exports elf_exports(const QByteArray &file, unsigned char binding_of(unsigned char))
{
    library_exports found;
    Header header;
    if (!read_at(file, 0, header) || header.e_type != ET_DYN)
        return found;
    found.shared_library = true;
    if (header.e_shentsize != sizeof(Section))
        return found;
    for (quint64 index = 0; index < header.e_shnum; ++index) {
        Section symbols;
        if (!read_at(file, header.e_shoff + index * sizeof(Section), symbols))
            return found;
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_entsize != sizeof(Symbol))
            continue;
        Section names;
        if (!read_at(file, header.e_shoff + quint64(symbols.sh_link) * sizeof(Section), names))
            return found;
        for (quint64 at = 0; at + sizeof(Symbol) <= symbols.sh_size; at += sizeof(Symbol)) {
            Symbol symbol;
            if (!read_at(file, symbols.sh_offset + at, symbol))
                return found;
            const unsigned char binding = binding_of(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)
                || symbol.st_name >= names.sh_size)
                continue;
            const QString text = name_at(file, names.sh_offset + symbol.st_name);
            if (!text.isEmpty())
                found.names << text;
        }
    }
    return found;
}

unsigned char binding64(unsigned char info)
{
    return ELF64_ST_BIND(info);
}

unsigned char binding32(unsigned char info)
{
    return ELF32_ST_BIND(info);
}
#endif
} // namespace

library_header read_library_header(const QByteArray &bytes)
{
    library_header header;
    if (bytes.startsWith("MZ")) {
        quint32 pe = 0;
        char signature[4];
        if (!read_le(bytes, pe_offset_at, pe) || !read_at(bytes, pe, signature)
            || std::memcmp(signature, "PE\0\0", 4) != 0)
            return header;
        const quint64 coff = quint64(pe) + sizeof signature;
        if (!read_le(bytes, coff, header.machine))
            return header;
        header.kind = library_header::format::pe;
        header.coff_offset = coff;
        return header;
    }
    if (bytes.size() < elf_ident_size || std::memcmp(bytes.constData(), elf_magic, sizeof elf_magic) != 0
        || !read_le(bytes, elf_machine_at, header.machine))
        return header;
    header.kind = library_header::format::elf;
    header.elf_class = static_cast<unsigned char>(bytes.at(elf_class_at));
    header.elf_data = static_cast<unsigned char>(bytes.at(elf_data_at));
    return header;
}

library_exports read_library_exports(const QByteArray &bytes)
{
    const library_header header = read_library_header(bytes);
    if (header.kind == library_header::format::pe)
        return pe_exports(bytes, header.coff_offset);
#if !defined(Q_OS_WIN)
    if (header.kind != library_header::format::elf)
        return {};
    // Only a library this program could load: its own byte order.
    if (header.elf_data != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB))
        return {};
    if (header.elf_class == ELFCLASS64)
        return elf_exports<Elf64_Ehdr, Elf64_Shdr, Elf64_Sym>(bytes, binding64);
    if (header.elf_class == ELFCLASS32)
        return elf_exports<Elf32_Ehdr, Elf32_Shdr, Elf32_Sym>(bytes, binding32);
#endif
    return {};
}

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

bool library_file_is_simulated(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largest_library_file)
        return false;
    const qint64 size = file.size();
    const uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return false;
    // Read in place: the file stays mapped while the bytes are looked at.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(size));
    return read_library_exports(bytes).names.contains(QLatin1String(dc::simulated_marker_name));
}

#endif
