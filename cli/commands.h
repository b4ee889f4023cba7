// The commands of vyrn-update, one entry each: the parser takes their names
// and the options they take from here, --help their names and summaries, and
// run_command runs the entry's handler.
#pragma once

#include <QString>

class cli_output;
class command_stops;
struct copy_report;
class update_session;
struct cli_streams;
struct command_line;
struct library_check;

// What a handler works with, made by run_command once the guard is taken,
// the settings read and the library loaded.
struct command_run {
    update_session &engine;
    const command_line &line;
    const cli_streams &streams;
    cli_output &output;
    command_stops &stops;
    const library_check &library;
};

// The options that only some commands take.
namespace command_option {
constexpr unsigned yes = 1u << 0;
constexpr unsigned log = 1u << 1;
constexpr unsigned if_needed = 1u << 2;
constexpr unsigned wait = 1u << 3;
constexpr unsigned watch = 1u << 4;
// Writes a file for people, not JSON.
constexpr unsigned output = 1u << 5;
constexpr unsigned redact = 1u << 6;
} // namespace command_option

struct command_entry {
    const char *name;
    // The lines --help shows beside the name, marked for translation
    // (context "cli"); lines after the first carry the help's indentation.
    const char *summary;
    unsigned options;
    // Changes the mouse: its exit code stands when its output cannot be written.
    bool changes_mouse;
    int (*run)(const command_run &run);
    // A command that only looks says, while another copy runs, what that
    // copy said of itself (`holder` names it); null: it is refused then.
    int (*beside_other_copy)(update_session &engine, cli_output &output, const QString &holder,
                             const copy_report &report);
};

// The entry named `name`, or null.
const command_entry *find_command(const QString &name);
// The names in the table's order, joined by `separator`.
QString command_names(const QString &separator);
// The "Commands:" paragraph of --help, in the user's language.
QString commands_paragraph();

// The handler of flash (cli_app.cpp).
int run_flash(const command_run &run);
// The handler of report (report_command.cpp).
int run_report(const command_run &run);
