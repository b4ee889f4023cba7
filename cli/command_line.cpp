/*
 * Turns the argument list into one parsed_command_line: a command to run, help or version to show,
 * or a refusal with its exit code and message. The help paragraphs and the option list are built
 * first, because help and parse errors are worded from the same objects the parser uses. After
 * parsing, the checks run in a fixed order and the first that applies decides the result. Which
 * options a command accepts comes from the option bits of its entry in the command table, reached
 * through find_command, so a new command or option has to agree in both places.
 */
#include "command_line.h"

#include "cli_output.h"
#include "commands.h"
#include "exit_codes.h"
#include "help_text.h"
#include "image_digest.h"
#include "update_session.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <iterator>

namespace {
// flash --wait: the longest wait asked for (a day; a longer one is a
// mistake, not a plan).
constexpr int longest_wait_seconds = 86400;

// The help's description, translated paragraph by paragraph.
const char *const description[] = {
#if defined(Q_OS_WIN)
    QT_TRANSLATE_NOOP("cli",
                      "Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window\n"
                      "vyrn-updater. The device library is taken from the program's own folder. Without --image,\n"
                      "update.bin is looked for beside the program, then as vyrn-updater\\update.bin in\n"
                      "%LOCALAPPDATA% and C:\\ProgramData."),
#else
    QT_TRANSLATE_NOOP("cli",
                      "Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window\n"
                      "vyrn-updater. The device library is taken from the program's own folder. Without --image,\n"
                      "update.bin is looked for beside the program, then as vyrn-updater/update.bin in\n"
                      "~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS)."),
#endif
    nullptr, // the commands, from their table
    // %1: the schema number the JSON objects carry.
    QT_TRANSLATE_NOOP("cli", "--json never asks: flash --json needs --yes. Every JSON object carries \"schema\":%1."),
#if defined(Q_OS_WIN)
    QT_TRANSLATE_NOOP("cli",
                      "Every command takes the one-copy guard the window takes too, so that nothing disturbs a\n"
                      "mouse another copy is writing. While another copy of the same user runs, info and status\n"
                      "ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at\n"
                      "once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).\n"
                      "Ctrl+C at flash's question ends the tool with nothing changed; from the first change of\n"
                      "the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes\n"
                      "on to its end."),
#else
    QT_TRANSLATE_NOOP("cli",
                      "Every command takes the one-copy guard the window takes too, so that nothing disturbs a\n"
                      "mouse another copy is writing. While another copy of the same user runs, info and status\n"
                      "ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at\n"
                      "once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).\n"
                      "Ctrl+C, Ctrl+\\ and SIGTERM end the tool before the first change of the mouse, with\n"
                      "nothing changed; from that change on they are held off (and said so once) and the\n"
                      "update goes on to its end."),
#endif
};
// The paragraphs above that take a number, and the commands' place.
constexpr int commands_place = 1;
// Both numbers are indexes into description, and each #if there yields one entry on either
// platform, so they hold on both. A paragraph put in before them shifts them: the number would go
// to the wrong text and a bare %1 would show in the help.
constexpr int json_paragraph = 2;
constexpr int guard_paragraph = 3;
} // namespace

// The order of the checks decides which message a user with several mistakes sees: parse errors,
// then help, version, the command's name, options that don't belong to it, bad values, and last
// the missing confirmation. For example, "info --yes --wait x" is refused over --yes, and the wait
// value is never looked at.
parsed_command_line parse_command_line(const QStringList &arguments, bool in_is_terminal)
{
    QCommandLineParser parser;
    // The numbers in the help are the program's own, so the help cannot
    // promise another schema or exit code than the program gives.
    QStringList paragraphs;
    // The index matters as well as the text: entry 1 is the nullptr placeholder, replaced by the
    // list made from the command table, and only entries 2 and 3 hold a %1 to fill. Calling arg()
    // on a text without a marker would make Qt print a warning.
    for (int i = 0; i < int(std::size(description)); ++i) {
        QString text = i == commands_place ? commands_paragraph() : QCoreApplication::translate("cli", description[i]);
        if (i == json_paragraph)
            text = text.arg(json_schema);
        else if (i == guard_paragraph)
            text = text.arg(exit_code::other_copy);
        paragraphs << text;
    }
    // Appended after the loop, so the exit codes close the description without moving the indexes
    // used in it.
    paragraphs << exit_code::help_paragraph();
    parser.setApplicationDescription(paragraphs.join(QStringLiteral("\n\n")));
    // The command names are written out here and in the two refusals about the command, while
    // command_syntax comes from the table. A command added to the table shows up in the syntax by
    // itself, but these texts need changing by hand.
    const QString command_description = QCoreApplication::translate("cli", "info, status, flash or report.");
    const QString command_syntax = command_names(QStringLiteral("|"));
    parser.addPositionalArgument(QStringLiteral("command"), command_description, command_syntax);
    // Help and version are plain options here, not the parser's built-in ones, so the parser only
    // records them and the checks after parsing decide what they lead to.
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                         QCoreApplication::translate("help", "Shows this help."));
    const QCommandLineOption version_option(QStringLiteral("version"),
                                            QCoreApplication::translate("help", "Shows the version."));
    const QCommandLineOption image_option(
        QStringLiteral("image"),
        QCoreApplication::translate("cli", "The image to use instead of the update.bin found as above."),
        QStringLiteral("file"));
    const QCommandLineOption yes_option({QStringLiteral("y"), QStringLiteral("yes")},
                                        QCoreApplication::translate("cli", "flash: write without asking."));
    const QCommandLineOption json_option(
        QStringLiteral("json"),
        QCoreApplication::translate("cli", "One JSON object per line on stdout, nothing else there."));
    const QCommandLineOption verbose_option(
        {QStringLiteral("v"), QStringLiteral("verbose")},
        QCoreApplication::translate("cli", "The trace of every step and device call on stderr."));
    const QCommandLineOption log_option(
        QStringLiteral("log"),
        QCoreApplication::translate("cli", "flash: also log into this file, besides the usual log folder."),
        QStringLiteral("file"));
    const QCommandLineOption if_needed_option(
        QStringLiteral("if-needed"),
        QCoreApplication::translate("cli", "flash: write nothing when this computer wrote this image into the "
                                           "plugged-in mouse (its records say so), and end with success."));
    // The exit code is filled in after translation, so a translated text has to keep its %1. The
    // last argument, "hex", names the value, and it is also what makes the parser demand one after
    // the option.
    const QCommandLineOption sha256_option(
        QStringLiteral("sha256"),
        QCoreApplication::translate("cli", "Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 "
                                           "before any device call.")
            .arg(exit_code::image_refused),
        QStringLiteral("hex"));
    const QCommandLineOption wait_option(
        QStringLiteral("wait"),
        QCoreApplication::translate("cli", "flash: while another copy runs, wait up to this many seconds for it to "
                                           "end before giving up (%1).")
            .arg(exit_code::other_copy),
        QStringLiteral("seconds"));
    const QCommandLineOption watch_option(
        QStringLiteral("watch"),
        QCoreApplication::translate("cli", "status: report again on every change until stopped."));
    const QCommandLineOption output_option(
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("cli", "report: write it into this file instead of standard output."),
        QStringLiteral("file"));
    const QCommandLineOption redact_option(
        QStringLiteral("redact"),
        QCoreApplication::translate("cli", "report: mask identities, device instance paths and the home folder."));
    // Taken by main before the parser runs; here so that it is known and listed.
    const QCommandLineOption lang_option(
        QStringLiteral("lang"),
        QCoreApplication::translate("help", "The language of the messages: de, en, pt_BR, ... (C: as written)."),
        QStringLiteral("code"));
    // One list serves the parser, the wording of parse errors and the help layout. An option
    // declared above but left out here would be unknown to the parser and absent from the help.
    const QList<QCommandLineOption> options{
        help_option,      version_option, image_option, yes_option,   json_option,   verbose_option, log_option,
        if_needed_option, sha256_option,  wait_option,  watch_option, output_option, redact_option,  lang_option};
    parser.addOptions(options);

    // parse() only reports failure, whereas process() would print a message and end the program
    // itself, past the JSON form and this program's exit codes. It takes the first entry of
    // arguments as the program's name, so that has to be there.
    const bool parsed = parser.parse(arguments);
    parsed_command_line result;
    // Read ahead of every return below, so that a refusal, even one for a failed parse, already
    // knows which form to answer in.
    result.line.json = parser.isSet(json_option);
    // Changes the shared result and returns a copy of it, so whatever was stored in result.line
    // before the refusal, the JSON flag above all, goes back to the caller too.
    const auto refuse = [&result](int code, const QString &message) {
        result.what = parsed_command_line::action::refused;
        result.code = code;
        result.text = message;
        return result;
    };
    // For mistakes in the command line itself. The two refusals at the end about a missing --yes
    // call refuse directly: same exit code, but no pointer to --help.
    const auto usage_error = [&refuse](const QString &message) {
        return refuse(exit_code::usage, message + QCoreApplication::translate("cli", " (see --help)"));
    };
    // Comes before help, so "--help" beside an unknown option gives the error and not the help
    // text.
    if (!parsed)
        return usage_error(help_text::parse_error(parser, arguments, options));
    // Needs no command and wins over --version when both are given.
    if (parser.isSet(help_option)) {
        result.what = parsed_command_line::action::help;
        result.text = help_text::layout(QStringLiteral("vyrn-update [options] ") + command_syntax, paragraphs, options,
                                        {{QStringLiteral("command"), command_description}});
        return result;
    }
    // The text stays empty here; the caller supplies the version.
    if (parser.isSet(version_option)) {
        result.what = parsed_command_line::action::version;
        return result;
    }

    const QStringList positional = parser.positionalArguments();
    // Looked up only when there is exactly one positional argument. A null result therefore means
    // either an unknown name or the wrong number of them, and the two checks below tell these
    // apart: "flsh" is quoted back, while "flash now" or nothing at all gets the request to name
    // one command.
    const command_entry *command = positional.size() == 1 ? find_command(positional[0]) : nullptr;
    if (positional.size() == 1 && !command)
        return usage_error(QCoreApplication::translate("cli", "unknown command \"%1\": %2")
                               .arg(positional[0], QCoreApplication::translate(
                                                       "cli", "name one command: info, status, flash or report")));
    if (positional.size() != 1)
        return usage_error(QCoreApplication::translate("cli", "name one command: info, status, flash or report"));
    // A reference into result, so the fields filled from here on are part of what a later refusal
    // returns. An option that wasn't given yields an empty string or false, as none has a default
    // value in the parser.
    command_line &line = result.line;
    line.command = positional[0];
    line.image_path = parser.isSet(image_option) ? parser.value(image_option) : update_session::default_image_path();
    line.log_file = parser.value(log_option);
    line.yes = parser.isSet(yes_option);
    line.verbose = parser.isSet(verbose_option);
    line.if_needed = parser.isSet(if_needed_option);
    line.sha256 = parser.value(sha256_option);
    line.watch = parser.isSet(watch_option);
    line.output_file = parser.value(output_option);
    line.redact = parser.isSet(redact_option);
    // Dereferences command without a test, which holds only because both returns above have dealt
    // with null. An entry with no bits, as for info, refuses every option asked about this way;
    // --image, --sha256 and --verbose are not asked about and pass with any command.
    const auto takes = [command](unsigned option) { return (command->options & option) != 0; };
    // --log is tested by its presence, not its value, so that an empty file name given to the
    // wrong command is still answered with where the option belongs.
    if ((line.yes && !takes(command_option::yes)) || (parser.isSet(log_option) && !takes(command_option::log))
        || (line.if_needed && !takes(command_option::if_needed)))
        return usage_error(QCoreApplication::translate("cli", "--yes, --log and --if-needed belong to flash"));
    if ((parser.isSet(output_option) && !takes(command_option::output))
        || (line.redact && !takes(command_option::redact)))
        return usage_error(QCoreApplication::translate("cli", "--output and --redact belong to report"));
    // A file for people and for vyrn-replay, not a JSON object.
    if (takes(command_option::output) && line.json)
        return usage_error(QCoreApplication::translate("cli", "report writes a file, not JSON"));
    // An empty output_file means standard output, so an explicit empty name has to be refused here
    // or it would pass for the option not being given.
    if (parser.isSet(output_option) && line.output_file.isEmpty())
        return usage_error(QCoreApplication::translate("cli", "an empty file name"));
    if (line.watch && !takes(command_option::watch))
        return usage_error(QCoreApplication::translate("cli", "--watch belongs to status"));
    // Without the option, wait_seconds keeps its 0, the same as "--wait 0".
    if (parser.isSet(wait_option)) {
        if (!takes(command_option::wait))
            return usage_error(QCoreApplication::translate("cli", "--wait belongs to flash"));
        bool number = false;
        // toInt clears number for text that isn't wholly a number and for values too large for an
        // int, so "30s" and "5000000000" are both refused. "86400" is still accepted, "86401" is
        // not.
        line.wait_seconds = parser.value(wait_option).toInt(&number);
        if (!number || line.wait_seconds < 0 || line.wait_seconds > longest_wait_seconds)
            return usage_error(QCoreApplication::translate("cli", "--wait takes a number of seconds from 0 to %1")
                                   .arg(longest_wait_seconds));
    }
    if (line.image_path.isEmpty() || (parser.isSet(log_option) && line.log_file.isEmpty()))
        return usage_error(QCoreApplication::translate("cli", "an empty file name"));
    // Goes by the option's presence, so an empty value is put to the check too instead of counting
    // as no digest asked for.
    if (parser.isSet(sha256_option) && !image_digest::is_sha256_text(line.sha256))
        return usage_error(QCoreApplication::translate("cli", "--sha256 takes 64 hex digits"));
    // A command that may be asked first takes --yes.
    if (takes(command_option::yes) && !line.yes && !in_is_terminal)
        return refuse(exit_code::usage,
                      QCoreApplication::translate("cli", "no terminal to confirm on: add --yes to write the mouse "
                                                         "without asking; nothing was changed"));
    // A script reading JSON cannot answer a question.
    if (takes(command_option::yes) && !line.yes && line.json)
        return refuse(exit_code::usage,
                      QStringLiteral("--json never asks: add --yes to write the mouse; nothing was changed"));
    // Nothing was refused, so the action still has its initial value, run, with code 0 and no
    // text.
    return result;
}
