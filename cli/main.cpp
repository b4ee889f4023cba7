// vyrn-update: the firmware update from the command line; see cli_app.h.
#include "cli_app.h"
#include "language.h"
#include "stop_signals.h"
#include "terminal.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {
// The C runtime's numbers of the standard streams, on every platform.
constexpr int stdout_fd = 1;
constexpr int stderr_fd = 2;
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vyrn-update"));
    // The parser knows --lang too (for its help); the language is needed before it runs.
    // --json is for programs: its lines and messages stay as written.
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.contains(QStringLiteral("--json")))
        language::install(application, language::option_value(arguments));

    // Straight to the descriptors, past any C buffer, so the progress line
    // and the JSON lines go out as they come, also into a pipe.
    QFile out;
    QFile err;
    out.open(stdout_fd, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr_fd, QIODevice::WriteOnly | QIODevice::Unbuffered);

    stop_signals stops;
    cli_streams streams;
    streams.out = &out;
    streams.err = &err;
    streams.out_is_terminal = is_terminal(stdout);
    streams.in_is_terminal = is_terminal(stdin);
    cli_hooks hooks;
    hooks.stops = &stops;
    return run_command(QCoreApplication::arguments(), streams, hooks);
}
