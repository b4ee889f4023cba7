// The command line's exit codes, from the BSD sysexits set so that scripts
// can tell a bad call from a bad image from a mouse that needs another run.
#pragma once

#include "update_report.h"

namespace exit_code {
constexpr int success = 0;
constexpr int usage = 64;           // bad command line, or the update was not confirmed
constexpr int image_refused = 65;   // EX_DATAERR
constexpr int no_single_mouse = 69; // EX_UNAVAILABLE: nothing was changed
constexpr int cannot_work = 70;     // EX_SOFTWARE: library, settings or guard missing
constexpr int device_failed = 74;   // EX_IOERR: the mouse may need another run
constexpr int output_failed = 74;   // EX_IOERR: what a command found could not be written
constexpr int other_copy = 75;      // EX_TEMPFAIL: try again once the other copy ends
// A shell reports a program ended by signal N as 128 + N; a stop before the
// device phase ends the same way, only cleanly.
constexpr int signal_base = 128;
} // namespace exit_code

int exit_code_for(outcome_kind kind);
