// The command line `vyrn-update` as a library: main() and the tests call
// run_command with the arguments, the streams and the seams the tests replace.
//
//   vyrn-update info   [--image FILE] [--sha256 HEX] [--json] [-v]
//   vyrn-update status [--image FILE] [--watch] [--json] [-v]
//   vyrn-update flash  [--image FILE] [--sha256 HEX] [--if-needed] [--yes] [--wait SECONDS] [--json] [-v] [--log FILE]
//
// The exit codes are in exit_codes.h and in the --help text.
#pragma once

#include "single_instance.h"
#include "update_session.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class output_queue;
class reader_watch;
class stop_signals;
class terminal_resize;

struct cli_streams {
    QIODevice *out = nullptr;
    QIODevice *err = nullptr;
    bool out_is_terminal = false; // the progress line is redrawn in place
    bool in_is_terminal = false;  // a confirmation can be asked on standard input
    // The width of the terminal on out at the moment, 0 when unknown; empty: no limit.
    std::function<int()> out_columns;
    // Tells when that width changed; null: never.
    terminal_resize *resize = nullptr;
    // The writer behind out and err (see output_queue.h); null: they take
    // their bytes at once.
    output_queue *queue = nullptr;
    // Tells when nobody reads out any more; null: never.
    reader_watch *out_reader = nullptr;
};

struct cli_hooks {
    // The session's seams (the waits, the library's place, the records, the
    // guard); the command line sets its log file and the image's reload itself.
    session_options session;
    // Ctrl+C and SIGTERM; null: no stop request is watched.
    stop_signals *stops = nullptr;
};

// Runs one command line (arguments[0] is the program) and returns its exit code.
int run_command(const QStringList &arguments, const cli_streams &streams, const cli_hooks &hooks = {});
