// vyrn-library-probe PATH: whether PATH is a vendor device library this
// build's programs can use, for the installer, which runs it before anything
// is installed (so it needs no Qt and no runtime DLL). No code of the file
// runs: it is read, then mapped without its dependencies or its entry point,
// as the programs' own simulation check does. Prints one line in English
// (the installer adds the path) and ends with one of the codes below.
#include "dc_api.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
enum probe_code : int {
    usable = 0,
    usage = 1,
    unreadable = 2,
    not_a_library = 3,
    other_kind = 4,
    incomplete = 5,
    simulated = 6,
    not_mapped = 7,
};

// The DOS header's pointer to the PE header, and what follows the signature.
constexpr DWORD header_read_size = 4096;
constexpr int pe_offset_at = 0x3c;
constexpr int machine_after_signature = 4;
constexpr int characteristics_after_signature = 4 + 18;

#if defined(_WIN64)
constexpr WORD own_machine = IMAGE_FILE_MACHINE_AMD64;
constexpr int own_bits = 64;
#else
constexpr WORD own_machine = IMAGE_FILE_MACHINE_I386;
constexpr int own_bits = 32;
#endif

int say(int code, const std::string &line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    return code;
}

unsigned read_u16(const unsigned char *at)
{
    return unsigned(at[0]) | unsigned(at[1]) << 8;
}

std::string machine_words(unsigned machine)
{
    switch (machine) {
    case IMAGE_FILE_MACHINE_I386:
        return "a 32-bit library";
    case IMAGE_FILE_MACHINE_AMD64:
        return "a 64-bit library";
    case IMAGE_FILE_MACHINE_ARM64:
        return "a library for arm64";
    default:
        return "a library for another machine";
    }
}

int probe(const wchar_t *path)
{
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return say(unreadable, "there is no file there, or it cannot be read");
    unsigned char head[header_read_size];
    DWORD got = 0;
    const bool read = ReadFile(file, head, sizeof head, &got, nullptr);
    CloseHandle(file);
    if (!read)
        return say(unreadable, "it cannot be read");
    const auto u32_at = [&](DWORD at) -> DWORD {
        return at + 4 <= got ? DWORD(read_u16(head + at)) | DWORD(read_u16(head + at + 2)) << 16 : 0;
    };
    const DWORD pe = u32_at(pe_offset_at);
    if (got < pe_offset_at + 4 || head[0] != 'M' || head[1] != 'Z'
        || std::uint64_t(pe) + characteristics_after_signature + 2 > got || std::memcmp(head + pe, "PE\0\0", 4) != 0)
        return say(not_a_library, "it is not a Windows library (no PE header)");
    const unsigned machine = read_u16(head + pe + machine_after_signature);
    if (!(read_u16(head + pe + characteristics_after_signature) & IMAGE_FILE_DLL))
        return say(not_a_library, "it is a program, not a library");
    if (machine != own_machine)
        return say(other_kind,
                   "it is " + machine_words(machine) + "; the program is " + std::to_string(own_bits) + "-bit");

    HMODULE module = LoadLibraryExW(path, nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!module)
        return say(not_mapped, "Windows cannot load it (error " + std::to_string(GetLastError()) + ")");
    const bool marked = GetProcAddress(module, dc::simulated_marker_name) != nullptr;
    std::string missing;
    for (const char *name : dc::entry_names) {
        if (!GetProcAddress(module, name))
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    FreeLibrary(module);
    if (marked)
        return say(simulated, "it is the simulated mouse's library, not the vendor's");
    if (!missing.empty())
        return say(incomplete, "it lacks " + missing);
    return say(usable, "it is a vendor device library for this program");
}
} // namespace

int main()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2)
        return say(usage, "usage: vyrn-library-probe PATH");
    const int code = probe(arguments[1]);
    LocalFree(arguments);
    return code;
}
