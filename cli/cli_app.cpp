#include "cli_app.h"

#include "cli_output.h"
#include "command_line.h"
#include "command_stops.h"
#include "commands.h"
#include "copy_report.h"
#include "devices_handler.h"
#include "exit_codes.h"
#include "firmware_image.h"
#include "help_text.h"
#include "image_digest.h"
#include "inspect_commands.h"
#include "output_queue.h"
#include "stop_policy.h"
#include "stop_signals.h"
#include "terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <optional>

#include <csignal>

namespace {
// flash --wait: how often the guard is tried again.
constexpr int claim_retry_ms = 500;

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

QString other_copy_message(const running_copy &copy)
{
    if (copy.is_foreign())
        return QCoreApplication::translate("cli",
                                           "the name that keeps the tool to one copy at a time is held by %1; no "
                                           "copy of the tool can work on the mouse until that program ends "
                                           "(an administrator can end it)")
            .arg(running_copy_text(copy));
    return QCoreApplication::translate("cli", "another copy of the tool is running (%1); try again once it has ended")
        .arg(running_copy_text(copy));
}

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
        return QCoreApplication::translate("cli", "a closed terminal");
#endif
#if defined(SIGQUIT)
    case SIGQUIT:
        return QStringLiteral("Ctrl+\\");
#endif
    }
    return QCoreApplication::translate("cli", "signal %1").arg(signal_number);
}

int stopped(cli_output &output, int signal_number)
{
    return fail(output, exit_code::signal_base + signal_number,
                QCoreApplication::translate("cli", "stopped by %1 before any change to the mouse; nothing was changed")
                    .arg(stop_request_name(signal_number)));
}

// Whether `now` is a mouse the update would write other than the one the
// question showed. Without a single mouse shown, the one plugged in since is
// what the user meant; one that left or a second one plugged in is the run's
// to report.
bool another_mouse(const mouse_report &before, const mouse_report &now)
{
    const auto writable = [](mouse_state state) {
        return state == mouse_state::normal || state == mouse_state::bootloader;
    };
    if (!writable(before.state) || !writable(now.state))
        return false;
    if (now.state != before.state)
        return true;
    return before.identity_read && now.identity_read && now.identity != before.identity;
}

} // namespace

int run_flash(const command_run &run)
{
    update_session &engine = run.engine;
    const command_line &line = run.line;
    const cli_streams &streams = run.streams;
    command_stops &stops = run.stops;
    cli_output &output = run.output;
    // Refused before the engine, which would refuse it too: one code for both.
    if (!run.library.usable())
        return fail(output, exit_code_for(outcome_kind::library_missing), run.library.problem.shown());
    // A refused image is left to the run below, which reports it exactly as
    // the window does without touching the mouse; only a good one is asked about.
    const bool image_ok = engine.load_update_image();
    // The digest was taken from the file before; what is written is what was
    // read now, so that must be what the digest named.
    if (image_ok && !line.sha256.isEmpty()) {
        const QString mismatch =
            image_digest::sha256_mismatch(engine.image_path(), engine.image().file_sha256(), line.sha256);
        if (!mismatch.isEmpty())
            return fail(output, exit_code::image_refused,
                        mismatch + QCoreApplication::translate("cli", "; nothing was changed"));
    }
    // Only calls that change nothing: the question and the log then say what
    // is plugged in and what it holds.
    const mouse_report before = image_ok ? engine.inspect_mouse() : mouse_report();
    if (const int number = stops.asked())
        return stopped(output, number);
    if (const auto unchanged = line.if_needed ? engine.outcome_if_not_needed(before) : std::nullopt) {
        output.outcome(*unchanged, exit_code::success, QString());
        return exit_code::success;
    }
    if (image_ok && !line.yes) {
        const QString version = engine.image().version();
        streams.err->write(
            (printable(QCoreApplication::translate("cli", "Mouse: %1").arg(mouse_line(before))) + QLatin1Char('\n'))
                .toUtf8());
        const terminal_answer answer = ask_on_terminal(
            *streams.err,
            QCoreApplication::translate("cli", "Write %1 (%2) from %3 into the mouse? [y/N] ")
                .arg(version, image::version_label(version), QDir::toNativeSeparators(engine.image_path())),
            stops.signals_watched());
        if (answer.signal_number != 0)
            return stopped(output, answer.signal_number);
        if (!answer.yes)
            return fail(output, exit_code::usage,
                        QCoreApplication::translate("cli", "not confirmed; nothing was changed"));
        // The answer was for the mouse shown. Looking again also hands the run
        // the identity of the mouse it is about to change.
        const mouse_report now = engine.inspect_mouse();
        if (another_mouse(before, now))
            return fail(output, exit_code::usage,
                        QCoreApplication::translate("cli",
                                                    "the mouse was replaced while the question waited (now: %1); "
                                                    "that one was not confirmed, so nothing was changed")
                            .arg(printable(mouse_line(now))));
    }
    if (const int number = stops.asked())
        return stopped(output, number);

    const QMetaObject::Connection connections[] = {
        QObject::connect(&engine, &update_session::status_text_changed, &engine,
                         [&output, &engine](const user_text &text) { output.status(text, engine.last_log_file()); }),
        QObject::connect(&engine, &update_session::progress_changed, &engine,
                         [&output](const update_progress &progress) { output.progress(progress); }),
        QObject::connect(&engine, &update_session::about_to_change_device, &engine,
                         [&] {
                             switch (stops.before_change()) {
                             case stop_policy::step::stop:
                                 engine.stop_before_change();
                                 break;
                             case stop_policy::step::keep_plugged_in:
                                 output.aside(keep_plugged_in_text());
                                 break;
                             case stop_policy::step::go_on:
                                 break;
                             }
                         }),
    };

    engine.start_update();

    for (const QMetaObject::Connection &connection : connections)
        QObject::disconnect(connection);
    // Still held: a stop now would only lose the outcome's exit code.
    const update_outcome &result = engine.last_outcome();
    if (result.kind == outcome_kind::stopped)
        return stopped(output, stops.asked());
    const int code = exit_code_for(result.kind);
    output.outcome(result, code, engine.last_log_file());
    return code;
}

namespace {

// flash --wait: tries the guard again until it is taken or `seconds` are
// over. Ends early on a stop request, giving its signal number (else 0).
template <typename C>
int wait_for_guard(update_session &engine, int seconds, command_stops &stops, const C &claim, instance_claim &claimed)
{
    QElapsedTimer waited;
    waited.start();
    const qint64 wait_ms = qint64(seconds) * 1000;
    // Counted in retries too, so that recorded waits (the tests') end as real ones do.
    qint64 retried_ms = 0;
    while (claimed == instance_claim::other_copy_running && std::max(waited.elapsed(), retried_ms) < wait_ms) {
        const int pause = int(std::min<qint64>(claim_retry_ms, wait_ms - std::max(waited.elapsed(), retried_ms)));
        engine.pause(pause);
        retried_ms += pause;
        if (const int number = stops.asked())
            return number;
        claimed = claim();
    }
    return 0;
}

// Another copy holds the guard: those that only look ask it instead of the
// mouse; flash, or a copy that does not answer, is refused.
int another_copy_runs(update_session &engine, const command_line &line, cli_output &output)
{
    const command_entry *command = find_command(line.command);
    const bool looking = command && command->beside_other_copy;
    const instance_question question = looking ? instance_question::report : instance_question::identify;
    const running_copy copy = engine.ask_running_copy(question);
    copy_report report;
    if (looking && copy.answered && decode_copy_report(copy.report, report)) {
        engine.read_settings();
        engine.set_image_path(line.image_path);
        return command->beside_other_copy(engine, output, running_copy_text(copy), report);
    }
    return fail(output, exit_code::other_copy, other_copy_message(copy));
}

int run_parsed(const QStringList &arguments, const cli_streams &streams, const cli_hooks &hooks, bool &flashing)
{
    const parsed_command_line parsed = parse_command_line(arguments, streams.in_is_terminal);
    const command_line &line = parsed.line;
    cli_output output(*streams.out, *streams.err, line.json, streams.out_is_terminal, streams.out_columns);
    const QMetaObject::Connection refit =
        streams.resize ? QObject::connect(streams.resize, &terminal_resize::resized, [&output] { output.refit(); })
                       : QMetaObject::Connection();
    const auto forget_refit = qScopeGuard([&refit] { QObject::disconnect(refit); });
    command_stops stops(hooks.stops, output);
    switch (parsed.what) {
    case parsed_command_line::action::refused:
        return fail(output, parsed.code, parsed.text);
    case parsed_command_line::action::help:
        output.about({{QStringLiteral("event"), QStringLiteral("help")}, {QStringLiteral("text"), parsed.text}},
                     parsed.text);
        return exit_code::success;
    case parsed_command_line::action::version: {
        const QString version = QLatin1String(VYRN_VERSION);
        output.about({{QStringLiteral("event"), QStringLiteral("version")},
                      {QStringLiteral("program"), QCoreApplication::applicationName()},
                      {QStringLiteral("version"), version}},
                     QStringLiteral("vyrn-update %1\n").arg(version));
        return exit_code::success;
    }
    case parsed_command_line::action::run:
        break;
    }
    const command_entry *command = find_command(line.command);
    flashing = command->changes_mouse;
    if (!line.sha256.isEmpty()) {
        const QString mismatch = image_digest::sha256_mismatch(line.image_path, line.sha256);
        // A stop asked for while the file was read wins over what was found.
        if (const int number = stops.asked())
            return stopped(output, number);
        if (!mismatch.isEmpty())
            return fail(output, exit_code::image_refused,
                        mismatch + QCoreApplication::translate("cli", "; nothing was changed"));
    }

    const logging_rules rules(line.verbose);

    // Its claim ends only after the library is unloaded.
    update_session engine;
    // Before the claim: which library lies there decides the guard's name.
    session_options options = hooks.session;
    options.extra_log_file = line.log_file;
    // What the question showed is what gets written.
    options.image_reload = false;
    engine.set_options(options);
    // Made at the first need of the library, and unloaded before the claim ends.
    std::unique_ptr<devices_handler> handler;
    QString why;
    const auto claim = [&] { return engine.claim_instance(instance_role::command_line, &why); };
    instance_claim claimed = claim();
    if (claimed == instance_claim::other_copy_running && line.wait_seconds > 0) {
        output.warning(QCoreApplication::translate(
                           "cli", "another copy of the tool is running (%1); waiting up to %2 s for it to end")
                           .arg(running_copy_text(engine.ask_running_copy(instance_question::identify)))
                           .arg(line.wait_seconds));
        if (const int number = wait_for_guard(engine, line.wait_seconds, stops, claim, claimed))
            return stopped(output, number);
    }
    // The exit code when this copy may not work on the mouse.
    const auto refused = [&](instance_claim result) -> std::optional<int> {
        switch (result) {
        case instance_claim::claimed:
            break;
        case instance_claim::other_copy_running:
            return another_copy_runs(engine, line, output);
        case instance_claim::failed:
            return fail(output, exit_code::cannot_work,
                        QCoreApplication::translate("cli", "cannot make sure only one copy runs: %1").arg(why));
        }
        return std::nullopt;
    };
    if (const std::optional<int> code = refused(claimed))
        return *code;

    if (!engine.read_settings())
        return fail(output, exit_code::cannot_work,
                    QCoreApplication::translate("cli", "the built-in settings %1 are missing")
                        .arg(QLatin1String(identity_settings_path)));

    engine.set_image_path(line.image_path);
    handler = std::make_unique<devices_handler>(nullptr, engine.library_path());
    engine.set_handler(handler.get());
    // The library that was loaded, not the file read before the claim, says
    // whether this copy may keep apart by VYRN_INSTANCE_NAME.
    if (const std::optional<int> code = refused(engine.confirm_claim(&why)))
        return *code;
    const library_check library = engine.check_library();

    // Loading a real library can take a moment; a stop asked for meanwhile
    // is taken up here, before any device call.
    if (const int number = stops.asked())
        return stopped(output, number);
    return command->run({engine, line, streams, output, stops, library});
}
} // namespace

int run_command(const QStringList &arguments, const cli_streams &streams, const cli_hooks &hooks)
{
    bool flashing = false;
    int code = run_parsed(arguments, streams, hooks, flashing);
    // The output must be out before the exit code can say it was; a stop
    // meanwhile ends the wait for a reader that does not come back.
    if (!streams.queue || !streams.queue->drain([&hooks] { return hooks.stops && hooks.stops->take_pending() != 0; }))
        return code;
    const QString lost = streams.queue->failure(output_queue::stream::out);
    // A reader that closed the pipe wanted no more, as `head` does: ending
    // quietly with the command's own code is what a filter does then.
    if (!lost.isEmpty() && !streams.queue->reader_gone(output_queue::stream::out)) {
        streams.err->write((QStringLiteral("vyrn-update: ")
                            + QCoreApplication::translate("cli", "the output could not be written: %1").arg(lost)
                            + QLatin1Char('\n'))
                               .toUtf8());
        // The program ends right after: the warning must be out first.
        streams.queue->drain([&hooks] { return hooks.stops && hooks.stops->take_pending() != 0; });
        // A written mouse keeps its outcome's code; a command that only tells
        // something failed when nobody could read it.
        if (code == exit_code::success && !flashing)
            code = exit_code::output_failed;
    }
    return code;
}
