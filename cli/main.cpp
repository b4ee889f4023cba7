// vyrn-update: the firmware update from the command line; see cli_app.h.
#include "cli_app.h"
#include "language.h"
#include "output_queue.h"
#include "stop_signals.h"
#include "terminal.h"

#include <QCoreApplication>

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

    // Past any C buffer and off the update's own thread: the progress line
    // and the JSON lines go out as they come, and a reader that stops
    // reading holds up no device call.
    output_queue queue(stdout_fd, stderr_fd);
    queue.take_messages();
    queued_stream out(queue, output_queue::stream::out);
    queued_stream err(queue, output_queue::stream::err);

    stop_signals stops;
    cli_streams streams;
    streams.out = &out;
    streams.err = &err;
    streams.queue = &queue;
    reader_watch out_reader(queue, stdout_fd);
    streams.out_reader = &out_reader;
    streams.out_is_terminal = is_terminal(stdout);
    streams.in_is_terminal = is_terminal(stdin);
    terminal_resize resize;
    if (streams.out_is_terminal) {
        streams.out_columns = [] { return terminal_columns(stdout_fd); };
        streams.resize = &resize;
    }
    cli_hooks hooks;
    hooks.stops = &stops;
    return run_command(QCoreApplication::arguments(), streams, hooks);
}
