// What a device library file says of itself, read from its headers and its
// export table without loading it: no code of the file runs, so this may be
// asked before anything else is decided (the one-copy guard's name) and of a
// file the user picked.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A library bigger than this is no device library, and is not read.
constexpr qint64 largest_library_file = qint64(256) << 20;

// True only when the file exports the simulation's mark; false for any other
// library, for a file that is missing or unreadable, and for one whose export
// table cannot be read this way.
bool library_file_is_simulated(const QString &path);

// What the first headers of a PE or ELF file say, read in one place for
// every use; each caller decides what it accepts.
struct library_header {
    enum class format { unknown, pe, elf };
    format kind = format::unknown;
    // PE: where the COFF header starts, right after the "PE\0\0" signature.
    quint64 coff_offset = 0;
    // ELF: the class (1: 32-bit, 2: 64-bit) and data (1: little-, 2: big-endian) bytes.
    unsigned char elf_class = 0;
    unsigned char elf_data = 0;
    // The machine number, little-endian as both formats have it on the
    // machines this tool is built for. A file cut before it is of no format.
    quint16 machine = 0;
};
library_header read_library_header(const QByteArray &bytes);

struct library_exports {
    // A Windows DLL (PE) or a shared object (ELF) of this machine's byte
    // order; the names are read only then.
    bool shared_library = false;
    QStringList names;
};

// The names a PE or ELF library exports, from the file's bytes.
library_exports read_library_exports(const QByteArray &bytes);
