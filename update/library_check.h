// Whether the device library can carry an update, asked before any device
// call and told in the same words to the window and the command line.
#pragma once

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
    // Empty when the library can be used; otherwise what is wrong and what to do.
    QString problem;
    bool usable() const { return problem.isEmpty(); }
};

// `handler` may be null: no library was ever loaded.
library_check check_library(const devices_handler *handler, const QString &library_path);
