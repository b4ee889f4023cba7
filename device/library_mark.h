// Whether a device library file is our simulation, read from its export
// table without loading it: no code of the file runs, so this may be asked
// before anything else is decided (the one-copy guard's name).
#pragma once

#include <QString>

// True only when the file exports the simulation's mark; false for any other
// library, for a file that is missing or unreadable, and for one whose export
// table cannot be read this way.
bool library_file_is_simulated(const QString &path);
