// Whether the device library can carry an update, asked before any device
// call and told in the same words to the window and the command line.
#pragma once

#include "user_text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class devices_handler;

struct library_check {
    // Where the tool looked for the library, and the folder it belongs in.
    QString path;
    QString folder;
    bool file_found = false;
    bool loaded = false;
    QStringList missing_entry_points;
    // Empty when the library can be used; otherwise what is wrong and what
    // to do.
    user_text problem;
    bool usable() const { return problem.isEmpty(); }
};

// What machine a library file is built for, from its header (PE or ELF);
// empty names when the file is neither or cannot be read.
struct library_kind {
    int bits = 0;
    QString machine; // as QSysInfo names architectures: i386, x86_64, arm, arm64
};
library_kind read_library_kind(const QString &path);
// The same from the file's first bytes.
library_kind library_kind_of(const QByteArray &head);
// The program's own kind.
library_kind program_kind();

// `handler` may be null: no library was ever loaded.
library_check check_library(const devices_handler *handler, const QString &library_path);

// Whether a library file, as its bytes, is one this program can load and
// update with: a library of the program's own format and machine that
// exports every entry point an update calls. Empty when it is, else what is
// wrong; `shown_path` names the file.
user_text check_library_bytes(const QByteArray &bytes, const QString &shown_path);

// Puts a library the user chose in place as `target` (the program's own
// device library): read once, checked, and written whole or not at all, so
// that what was checked is what lands. Empty when done, else why not.
user_text install_library(const QString &source, const QString &target);
