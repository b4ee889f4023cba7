// The exit statuses every program of the tool ends with, from the BSD
// sysexits set, so that a script reads a number the same way whichever of
// them it ran. Each program says in its --help which of them it uses.
#pragma once

namespace exit_status {
constexpr int usage = 64;             // EX_USAGE
constexpr int data_error = 65;        // EX_DATAERR
constexpr int unavailable = 69;       // EX_UNAVAILABLE
constexpr int software = 70;          // EX_SOFTWARE
constexpr int io_error = 74;          // EX_IOERR
constexpr int temporary_failure = 75; // EX_TEMPFAIL
} // namespace exit_status
