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

struct library_exports {
    // A Windows DLL (PE) or a shared object (ELF) of this machine's byte
    // order; the names are read only then.
    bool shared_library = false;
    QStringList names;
};

// The names a PE or ELF library exports, from the file's bytes.
library_exports read_library_exports(const QByteArray &bytes);
