// The command line's exit codes, from the BSD sysexits set so that scripts
// can tell a bad call from a bad image from a mouse that needs another run.
// The table below is the one place they are explained: --help is made from
// it in every language, and docs/command-line.md follows it (test_cli checks).
#pragma once

#include "exit_status.h"
#include "update_report.h"

#include <QString>
#include <QtGlobal>

#include <csignal>

namespace exit_code {
constexpr int success = 0;
constexpr int usage = exit_status::usage;                  // bad command line, or the update was not confirmed
constexpr int image_refused = exit_status::data_error;     // missing, unreadable, damaged, another product's
constexpr int no_single_mouse = exit_status::unavailable;  // nothing was changed
constexpr int cannot_work = exit_status::software;         // library, settings or guard missing
constexpr int device_failed = exit_status::io_error;       // the mouse may need another run
constexpr int output_failed = exit_status::io_error;       // what a command found could not be written
constexpr int other_copy = exit_status::temporary_failure; // try again once the other copy ends
// A shell reports a program ended by signal N as 128 + N; a stop before the
// device phase ends the same way, only cleanly.
constexpr int signal_base = 128;

// One row of the table: a code and what it means, marked for translation
// (context "cli"). A code that means two things has them in one row.
struct meaning {
    int code;
    const char *text;
};

inline constexpr meaning table[] = {
    {success, QT_TRANSLATE_NOOP("cli", "success (info: the image would be written and one mouse or a bootloader "
                                       "answers)")},
    {usage, QT_TRANSLATE_NOOP("cli", "usage error, or the update was not confirmed")},
    {image_refused, QT_TRANSLATE_NOOP("cli", "image refused: missing, unreadable, damaged, for another product, or "
                                             "another SHA-256 than --sha256")},
    {no_single_mouse, QT_TRANSLATE_NOOP("cli", "no mouse, or more than one (nothing was changed)")},
    {cannot_work, QT_TRANSLATE_NOOP("cli", "the device library is missing or incomplete, or the tool cannot work "
                                           "here (built-in settings missing, or the one-copy guard could not be "
                                           "made)")},
    {device_failed, QT_TRANSLATE_NOOP("cli", "the mouse failed during the update: it may need another run (info, "
                                             "--version, --help: their output could not be written)")},
    {other_copy, QT_TRANSLATE_NOOP("cli", "another copy of the tool (window or command line) is running, or another "
                                          "program holds the one-copy name")},
#if defined(Q_OS_WIN)
    {signal_base + SIGINT, QT_TRANSLATE_NOOP("cli", "stopped by Ctrl+C at flash's question, before the mouse was "
                                                    "changed")},
#else
    {signal_base + SIGINT, QT_TRANSLATE_NOOP("cli", "stopped by Ctrl+C before the mouse was changed (131: Ctrl+\\, "
                                                    "143: SIGTERM, 129: SIGHUP)")},
#endif
};

// The table as --help's paragraph, in the user's language.
QString help_paragraph();
} // namespace exit_code

// The code a run that reached the engine ends with. A stopped run is not
// asked about: it ends with its stop request's code.
int exit_code_for(outcome_kind kind);
