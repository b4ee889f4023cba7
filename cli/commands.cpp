/*
 * Holds the table of the commands and answers questions about it: finding an entry by name,
 * joining the names for the syntax line, and laying out the help's command list. An entry ties a
 * name and summary to the option bits the parser checks, the function that runs the command, and
 * the one used while another copy is running, or null. Because lookup, syntax and help all read
 * this one table, they can't disagree about which commands exist.
 */
#include "commands.h"

#include "cli_app.h"
#include "cli_output.h"
#include "command_line.h"
#include "command_stops.h"
#include "inspect_commands.h"

#include <QCoreApplication>
#include <QStringList>

#include <iterator>

namespace {
// The column the summaries start in, after two spaces and the name.
constexpr int name_column_width = 8;

// The table needs one signature for all commands; this adapter and the next unpack the command_run
// for functions that take its parts. run_flash and run_report take it whole and stand in the table
// directly.
int run_info_command(const command_run &run)
{
    return run_info(run.engine, run.output);
}

int run_status_command(const command_run &run)
{
    return run_status(run.engine, run.output, run.line.watch, run.stops.signals_watched(), run.streams.out_reader);
}

// This and status_beside differ only in the flag handed to report_other_copy: true for info, false
// for status.
int info_beside(update_session &engine, cli_output &output, const QString &holder, const copy_report &report)
{
    return report_other_copy(engine, output, true, holder, report);
}

int status_beside(update_session &engine, cli_output &output, const QString &holder, const copy_report &report)
{
    return report_other_copy(engine, output, false, holder, report);
}

// The order here is the order in the help and the syntax line. Summaries are stored untranslated
// and translated when the help is built. Their continuation lines carry ten spaces, two plus
// name_column_width, so changing that width means changing these texts and their translations.
const command_entry table[] = {
    {"info",
     QT_TRANSLATE_NOOP("cli", "Shows the image (and whether it would be written) and the mouse: how many are\n"
                              "          listed, whether a bootloader answers, and the identity and version it holds."),
     0, false, run_info_command, info_beside},
    {"status",
     QT_TRANSLATE_NOOP("cli", "The image and the mouse in one report (a JSON object with --json): no\n"
                              "          mouse, one in normal mode, one in its bootloader, several, or no library.\n"
                              "          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0)."),
     command_option::watch, false, run_status_command, status_beside},
    {"flash",
     QT_TRANSLATE_NOOP("cli",
                       "The whole update, as the window's UPDATE button runs it, including the\n"
                       "          recovery of a mouse left in its bootloader. Asks first when standard input is\n"
                       "          a terminal; without a terminal --yes is required."),
     command_option::yes | command_option::log | command_option::if_needed | command_option::wait, true, run_flash,
     nullptr},
    // Beside another copy it is refused: the mouse that copy may be writing is not asked.
    {"report",
     QT_TRANSLATE_NOOP("cli", "One file for support: the tool and the system, the device library\n"
                              "          (its size, SHA-256, kind, version record and exports), the image, the\n"
                              "          mouse as it answers now, the records of what this computer wrote and\n"
                              "          the last runs' logs, which vyrn-replay replays. --redact masks\n"
                              "          identities, device instance paths and the home folder, keeping their\n"
                              "          shape; -o FILE writes it into FILE."),
     command_option::output | command_option::redact, false, run_report, nullptr},
};
} // namespace

// The match is exact, including case: "Flash" finds nothing. The pointer leads into the static
// table, so it stays valid for the whole run and is not the caller's to free.
const command_entry *find_command(const QString &name)
{
    for (const command_entry &entry : table) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

QString command_names(const QString &separator)
{
    QStringList names;
    for (const command_entry &entry : table)
        names << QLatin1String(entry.name);
    return names.join(separator);
}

// Names are padded to eight columns but never cut: "info" gets four spaces and "status" two. A
// name of eight letters or more would run straight into its summary.
QString commands_paragraph()
{
    QString text = QCoreApplication::translate("cli", "Commands:");
    for (const command_entry &entry : table)
        text += QStringLiteral("\n  ") + QString::fromLatin1(entry.name).leftJustified(name_column_width)
                + QCoreApplication::translate("cli", entry.summary);
    return text;
}
