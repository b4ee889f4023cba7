#include "cli_app.h"

#include "cli_output.h"
#include "devices_handler.h"
#include "exit_codes.h"
#include "firmware_image.h"
#include "identity_settings.h"
#include "identity_stamp.h"
#include "image_digest.h"
#include "stop_signals.h"
#include "terminal.h"
#include "update_log.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSharedMemory>

#include <csignal>

namespace {
const QString command_info = QStringLiteral("info");
const QString command_flash = QStringLiteral("flash");

const char *const description =
    "Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window\n"
    "vyrn-updater. The device library and update.bin are taken from the program's own folder.\n"
    "\n"
    "Commands:\n"
    "  info   Shows the image (and whether it would be written) and the mouse: how many are\n"
    "         listed, whether a bootloader answers, and the identity and version it holds.\n"
    "  flash  The whole update, as the window's UPDATE button runs it, including the\n"
    "         recovery of a mouse left in its bootloader. Asks first when standard input is\n"
    "         a terminal; without a terminal --yes is required.\n"
    "         --if-needed: when the mouse already carries the identity and version this tool\n"
    "         stamps (as info reads them back), writes nothing and ends with success.\n"
    "\n"
    "--sha256 HEX refuses an image with another SHA-256 (exit 65) before any device call.\n"
    "--json never asks: flash --json needs --yes. Every JSON object carries \"schema\":1.\n"
    "\n"
    "Both commands take the one-copy guard the window takes too, so that nothing disturbs a\n"
    "mouse another copy is writing: while another copy runs they end with 75 at once.\n"
    "Ctrl+C and SIGTERM end the tool at once before the mouse is touched; while it is being\n"
    "written they are held off (and said so once) and the update goes on to its end.\n"
    "\n"
    "Exit codes:\n"
    "  0     success (info: the image would be written and one mouse or a bootloader answers)\n"
    "  64    usage error, or the update was not confirmed\n"
    "  65    image refused: missing, unreadable, damaged or for another product\n"
    "  69    no mouse, or more than one (nothing was changed)\n"
    "  70    the device library is missing or incomplete, or the tool cannot work here\n"
    "        (built-in settings missing, or the one-copy guard could not be made)\n"
    "  74    the mouse failed during the update: it may need another run\n"
    "  75    another copy of the tool (window or command line) is running\n"
    "  130   stopped by Ctrl+C before the mouse was touched (143: SIGTERM, 129: SIGHUP)";

struct command_line {
    QString command;
    QString image_path;
    QString log_file;
    QString sha256;
    bool yes = false;
    bool if_needed = false;
    bool verbose = false;
};

// The trace of the logging categories with -v. Without it, bare qDebug
// lines (the device library's event notes) stay off stderr, which is for
// people. QT_LOGGING_RULES still overrides both.
class logging_rules {
public:
    explicit logging_rules(bool verbose)
    {
        QLoggingCategory::setFilterRules(verbose ? QStringLiteral("vyrn.*.debug=true")
                                                 : QStringLiteral("default.debug=false"));
    }
    ~logging_rules() { QLoggingCategory::setFilterRules(QString()); }
    logging_rules(const logging_rules &) = delete;
    logging_rules &operator=(const logging_rules &) = delete;
};

int fail(cli_output &output, int code, const QString &message)
{
    output.error(code, message);
    return code;
}

QString stop_request_name(int signal_number)
{
    switch (signal_number) {
    case SIGINT:
        return QStringLiteral("Ctrl+C");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
#if defined(SIGHUP)
    case SIGHUP:
        return QStringLiteral("a closed terminal");
#endif
    }
    return QStringLiteral("signal %1").arg(signal_number);
}

int stopped(cli_output &output, int signal_number)
{
    return fail(output, exit_code::signal_base + signal_number,
                QStringLiteral("stopped by %1 before the mouse was touched; nothing was changed")
                    .arg(stop_request_name(signal_number)));
}

QString hex_word(quint32 value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'));
}

QString row(const QString &label, const QString &value)
{
    // Wide enough for the longest label.
    constexpr int label_width = 13;
    return QStringLiteral("  %1%2\n").arg(label.leftJustified(label_width), value);
}

int run_info(firmware_updater &engine, devices_handler &handler, const QString &library_path,
             const identity_settings &settings, cli_output &output)
{
    const bool image_ok = engine.load_update_image();
    const image::area &area = engine.update_image();
    const QFileInfo file(engine.image_path());
    const QString version = image::version_text(area);

    QJsonObject image_json{{QStringLiteral("path"), engine.image_path()},
                           {QStringLiteral("writable"), image_ok},
                           {QStringLiteral("problem"), engine.image_problem()}};
    QString text = QStringLiteral("Image        %1\n").arg(engine.image_path());
    if (file.isFile()) {
        image_json.insert(QStringLiteral("size"), double(file.size()));
        image_json.insert(QStringLiteral("product"), double(image::product_code(area)));
        image_json.insert(QStringLiteral("rom_length"), double(image::rom_length(area)));
        image_json.insert(QStringLiteral("version"), version);
        image_json.insert(QStringLiteral("version_label"), image::version_label(version));
        image_json.insert(QStringLiteral("check_value"), hex_word(image::check_value(area)));
        text += row(QStringLiteral("size"), QStringLiteral("%1 bytes").arg(file.size()))
                + row(QStringLiteral("product"), QString::number(image::product_code(area)))
                + row(QStringLiteral("ROM length"), QStringLiteral("%1 bytes").arg(image::rom_length(area)))
                + row(QStringLiteral("version"), QStringLiteral("%1 (%2)").arg(version, image::version_label(version)))
                + row(QStringLiteral("check value"), hex_word(image::check_value(area)));
    }
    text += row(QStringLiteral("verdict"), image_ok ? QStringLiteral("would be written")
                                                    : QStringLiteral("refused: %1").arg(engine.image_problem()));

    QJsonObject mouse_json{{QStringLiteral("library"), library_path},
                           {QStringLiteral("library_loaded"), handler.is_bound()}};
    text += QStringLiteral("Mouse\n") + row(QStringLiteral("library"), library_path);
    int code = image_ok ? exit_code::success : exit_code::image_refused;
    if (!handler.is_bound()) {
        mouse_json.insert(QStringLiteral("library_error"), handler.load_error());
        text += row(QStringLiteral("loaded"), QStringLiteral("no: %1").arg(handler.load_error()));
        code = exit_code::cannot_work;
    } else {
        const QStringList missing = handler.missing_entry_points();
        if (!missing.isEmpty()) {
            mouse_json.insert(QStringLiteral("missing_entry_points"), QJsonArray::fromStringList(missing));
            text +=
                row(QStringLiteral("incomplete"), QStringLiteral("lacks %1").arg(missing.join(QStringLiteral(", "))));
            code = exit_code::cannot_work;
        }
        // Only reads: a listing, a presence test and the identity record.
        const dc::device_list list = handler.list_devices();
        const int listed = device_count_of(list);
        const bool bootloader = handler.device_exists(dc::boot_device_id);
        mouse_json.insert(QStringLiteral("listed"), listed);
        mouse_json.insert(QStringLiteral("bootloader"), bootloader);
        mouse_json.insert(QStringLiteral("up_to_date"), false);
        text += row(QStringLiteral("listed"), QString::number(listed))
                + row(QStringLiteral("bootloader"), bootloader ? QStringLiteral("present") : QStringLiteral("absent"));
        if (listed == 1) {
            const dc::device_identity identity =
                handler.read_identity(first_device_id(list), first_device_sub_id(list));
            const devices_handler::call_record asked = handler.last_call();
            const QString identity_text = identity_stamp::read_back_text(identity.identity, dc::identity_field_length);
            const QString version_text = identity_stamp::read_back_text(identity.version, dc::version_field_length);
            mouse_json.insert(QStringLiteral("identity"), identity_text);
            mouse_json.insert(QStringLiteral("version"), version_text);
            const QString none = QStringLiteral("(none)");
            text += row(QStringLiteral("identity"), identity_text.isEmpty() ? none : identity_text)
                    + row(QStringLiteral("version"), version_text.isEmpty() ? none : version_text);
            if (!asked.resolved || asked.result != 0) {
                mouse_json.insert(QStringLiteral("identity_error"), devices_handler::describe(asked));
                text += row(QStringLiteral("read"), devices_handler::describe(asked));
            } else if (identity_stamp::carries_stamp(identity, settings.deviceid, settings.fversion)) {
                mouse_json.insert(QStringLiteral("up_to_date"), true);
                text += row(QStringLiteral("up to date"), QStringLiteral("yes: it carries this tool's stamp"));
            }
        }
        if (code == exit_code::success && (listed > 1 || (listed == 0 && !bootloader)))
            code = exit_code::no_single_mouse;
    }

    const QJsonObject tool_json{{QStringLiteral("identity_prefix"), settings.deviceid},
                                {QStringLiteral("version"), settings.fversion}};
    text += QStringLiteral("Tool\n")
            + row(QStringLiteral("stamps"),
                  QStringLiteral("identity %1 and a fresh GUID, version %2").arg(settings.deviceid, settings.fversion));
    output.info({{QStringLiteral("image"), image_json},
                 {QStringLiteral("mouse"), mouse_json},
                 {QStringLiteral("tool"), tool_json},
                 {QStringLiteral("exit_code"), code}},
                text);
    return code;
}

// Read as info reads: exactly one mouse listed, and its identity record
// carries this tool's stamp. A bootloader, or a record that cannot be read,
// needs the update.
bool mouse_carries_stamp(devices_handler &handler, const identity_settings &settings)
{
    const dc::device_list list = handler.list_devices();
    if (device_count_of(list) != 1)
        return false;
    const dc::device_identity identity = handler.read_identity(first_device_id(list), first_device_sub_id(list));
    const devices_handler::call_record asked = handler.last_call();
    return asked.resolved && asked.result == 0
           && identity_stamp::carries_stamp(identity, settings.deviceid, settings.fversion);
}

int run_flash(firmware_updater &engine, devices_handler &handler, const identity_settings &settings,
              const command_line &line, const cli_streams &streams, stop_signals *stops, cli_output &output)
{
    // A refused image is left to the run below, which reports it exactly as
    // the window does without touching the mouse; only a good one is asked about.
    const bool image_ok = engine.load_update_image();
    if (image_ok && line.if_needed && mouse_carries_stamp(handler, settings)) {
        update_outcome unchanged;
        unchanged.status_text =
            QStringLiteral("Up to date: the mouse already carries version %1; nothing was written").arg(settings.fversion);
        unchanged.reason = QStringLiteral("--if-needed: the mouse carries the identity and version this tool stamps");
        output.outcome(unchanged, exit_code::success, QString(), false);
        return exit_code::success;
    }
    if (image_ok && !line.yes) {
        const QString version = image::version_text(engine.update_image());
        const terminal_answer answer =
            ask_on_terminal(*streams.err,
                            QStringLiteral("Write %1 (%2) from %3 into the mouse? [y/N] ")
                                .arg(version, image::version_label(version), engine.image_path()),
                            stops);
        if (answer.signal_number != 0)
            return stopped(output, answer.signal_number);
        if (!answer.yes)
            return fail(output, exit_code::usage, QStringLiteral("not confirmed; nothing was changed"));
    }
    if (stops) {
        if (const int number = stops->take_pending())
            return stopped(output, number);
    }

    bool writing = false;
    bool warned = false;
    const QMetaObject::Connection connections[] = {
        QObject::connect(&engine, &firmware_updater::status_text_changed, &engine,
                         [&output](const QString &text) { output.status(text); }),
        QObject::connect(&engine, &firmware_updater::progress_changed, &engine,
                         [&output](const update_progress &progress) { output.progress(progress); }),
        QObject::connect(&engine, &firmware_updater::device_phase_started, &engine,
                         [&writing, stops] {
                             writing = true;
                             if (stops)
                                 stops->set_holding(true);
                         }),
        stops ? QObject::connect(stops, &stop_signals::arrived, &engine,
                                 [&](int) {
                                     if (!writing || warned)
                                         return;
                                     warned = true;
                                     output.warning(QStringLiteral(
                                         "the mouse is being written; stopping now could leave it unusable, "
                                         "so the update goes on to its end"));
                                 })
              : QMetaObject::Connection(),
    };

    engine.run_update();

    for (const QMetaObject::Connection &connection : connections)
        QObject::disconnect(connection);
    // Still held: a stop now would only lose the outcome's exit code.
    const update_outcome &result = engine.last_outcome();
    const int code = exit_code_for(result.kind);
    // A failing mouse may have been changed before it failed: say so rather than too little.
    const bool changed = result.succeeded() || result.kind == outcome_kind::device_failed;
    output.outcome(result, code, engine.last_log_file(), changed);
    return code;
}
} // namespace

int exit_code_for(outcome_kind kind)
{
    switch (kind) {
    case outcome_kind::success:
        return exit_code::success;
    case outcome_kind::image_refused:
        return exit_code::image_refused;
    case outcome_kind::library_missing:
        return exit_code::cannot_work;
    case outcome_kind::no_device:
    case outcome_kind::several_devices:
        return exit_code::no_single_mouse;
    case outcome_kind::device_failed:
        return exit_code::device_failed;
    }
    return exit_code::device_failed;
}

int run_command(const QStringList &arguments, const cli_streams &streams, const cli_hooks &hooks)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("info or flash."),
                                 QStringLiteral("info|flash"));
    const QCommandLineOption help_option = parser.addHelpOption();
    const QCommandLineOption version_option(QStringLiteral("version"), QStringLiteral("Shows the version."));
    const QCommandLineOption image_option(QStringLiteral("image"),
                                          QStringLiteral("The image to use instead of update.bin beside the program."),
                                          QStringLiteral("file"));
    const QCommandLineOption yes_option({QStringLiteral("y"), QStringLiteral("yes")},
                                        QStringLiteral("flash: write without asking."));
    const QCommandLineOption json_option(QStringLiteral("json"),
                                         QStringLiteral("One JSON object per line on stdout, nothing else there."));
    const QCommandLineOption verbose_option({QStringLiteral("v"), QStringLiteral("verbose")},
                                            QStringLiteral("The trace of every step and device call on stderr."));
    const QCommandLineOption log_option(QStringLiteral("log"),
                                        QStringLiteral("flash: also log into this file, besides the usual log folder."),
                                        QStringLiteral("file"));
    const QCommandLineOption if_needed_option(
        QStringLiteral("if-needed"),
        QStringLiteral("flash: write nothing when the mouse already carries this tool's identity and version."));
    const QCommandLineOption sha256_option(QStringLiteral("sha256"),
                                           QStringLiteral("Refuse the image unless its SHA-256 is this (64 hex digits)."),
                                           QStringLiteral("hex"));
    parser.addOptions({version_option, image_option, yes_option, json_option, verbose_option, log_option,
                       if_needed_option, sha256_option});

    const bool parsed = parser.parse(arguments);
    cli_output output(*streams.out, *streams.err, parser.isSet(json_option), streams.out_is_terminal);
    const auto usage_error = [&output](const QString &message) {
        return fail(output, exit_code::usage, message + QStringLiteral(" (see --help)"));
    };
    if (!parsed)
        return usage_error(parser.errorText());
    if (parser.isSet(help_option) || parser.isSet(QStringLiteral("help-all"))) {
        streams.out->write(parser.helpText().toUtf8());
        return exit_code::success;
    }
    if (parser.isSet(version_option)) {
        output.text(QStringLiteral("vyrn-update %1").arg(QLatin1String(VYRN_VERSION)));
        return exit_code::success;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1 || (positional[0] != command_info && positional[0] != command_flash))
        return usage_error(QStringLiteral("name one command: info or flash"));
    command_line line;
    line.command = positional[0];
    line.image_path = parser.isSet(image_option) ? parser.value(image_option) : firmware_updater::default_image_path();
    line.log_file = parser.value(log_option);
    line.yes = parser.isSet(yes_option);
    line.verbose = parser.isSet(verbose_option);
    line.if_needed = parser.isSet(if_needed_option);
    line.sha256 = parser.value(sha256_option);
    if (line.command == command_info && (line.yes || parser.isSet(log_option) || line.if_needed))
        return usage_error(QStringLiteral("--yes, --log and --if-needed belong to flash"));
    if (line.image_path.isEmpty() || (parser.isSet(log_option) && line.log_file.isEmpty()))
        return usage_error(QStringLiteral("an empty file name"));
    if (parser.isSet(sha256_option) && !image_digest::is_sha256_text(line.sha256))
        return usage_error(QStringLiteral("--sha256 takes 64 hex digits"));
    if (line.command == command_flash && !line.yes && !streams.in_is_terminal)
        return fail(output, exit_code::usage,
                    QStringLiteral("no terminal to confirm on: add --yes to write the mouse without asking; "
                                   "nothing was changed"));
    // A script reading JSON cannot answer a question.
    if (line.command == command_flash && !line.yes && output.is_json())
        return fail(output, exit_code::usage,
                    QStringLiteral("--json never asks: add --yes to write the mouse; nothing was changed"));
    if (!line.sha256.isEmpty()) {
        const QString mismatch = image_digest::sha256_mismatch(line.image_path, line.sha256);
        if (!mismatch.isEmpty())
            return fail(output, exit_code::image_refused, mismatch + QStringLiteral("; nothing was changed"));
    }

    const logging_rules rules(line.verbose);

    // Declared first so that the claim ends only after the library is unloaded.
    QSharedMemory guard;
    QString why;
    switch (hooks.claim ? hooks.claim(guard, &why) : claim_single_instance(guard, &why)) {
    case instance_claim::claimed:
        break;
    case instance_claim::other_copy_running:
        return fail(output, exit_code::other_copy,
                    QStringLiteral("another copy of the tool (window or command line) is running; "
                                   "try again once it has ended"));
    case instance_claim::failed:
        return fail(output, exit_code::cannot_work, QStringLiteral("cannot make sure only one copy runs: %1").arg(why));
    }

    identity_settings settings;
    if (!read_identity_settings(settings))
        return fail(output, exit_code::cannot_work,
                    QStringLiteral("the built-in settings %1 are missing").arg(QLatin1String(identity_settings_path)));

    const QString library_path =
        hooks.library_path.isEmpty() ? devices_handler::default_library_path() : hooks.library_path;
    devices_handler handler(nullptr, library_path);
    firmware_updater engine(nullptr, line.image_path);
    engine.set_handler(&handler);
    engine.set_identity_settings(settings.deviceid, settings.fversion);
    engine.set_log_folder(update_log::default_folder());
    engine.set_extra_log_file(line.log_file);
    engine.set_inhibit_sleep(true);
    if (hooks.wait)
        engine.set_wait(hooks.wait);

    // Loading a real library can take a moment; a stop asked for meanwhile
    // is taken up here, before any device call.
    if (hooks.stops) {
        if (const int number = hooks.stops->take_pending())
            return stopped(output, number);
    }
    if (line.command == command_info)
        return run_info(engine, handler, library_path, settings, output);

    if (!handler.is_bound())
        return fail(output, exit_code::cannot_work,
                    QStringLiteral("the device library could not be loaded: %1").arg(handler.load_error()));
    const QStringList missing = handler.missing_entry_points();
    if (!missing.isEmpty())
        return fail(output, exit_code::cannot_work,
                    QStringLiteral("the device library %1 is incomplete: it lacks %2")
                        .arg(library_path, missing.join(QStringLiteral(", "))));
    return run_flash(engine, handler, settings, line, streams, hooks.stops, output);
}
