// Where the tool keeps its files on this platform: the account's own state
// folder (run logs, the account's records) and the machine's (root's
// records). The rules differ by platform, one file each; the callers only
// name what they keep there.
#pragma once

#include <QString>

namespace tool_folders {
// The account's folder for the run logs; empty when none is known, with
// `note` saying why the usual one is not used (empty when it is).
QString logs(QString *note = nullptr);
// The account's folder for its records of what was written; empty when none is known.
QString records();
// The machine's folder for them, written by its administrator account only;
// empty where the platform has none.
QString machine_records();
// Whether this program runs as that account, which keeps its records there.
bool is_machine_account();
} // namespace tool_folders
