#include "cli_output.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QJsonDocument>
#include <QThread>

#include <cmath>

namespace {
// The version of the JSON events' form; scripts check it.
constexpr int json_schema = 1;
constexpr int bar_width = 20;
constexpr int percent = 100;
// Enough for a machine to follow, short enough to read: steps of 1/10000
// and of a tenth of a second.
constexpr double fraction_steps = 10000.0;
constexpr double seconds_steps = 10.0;

const QString program_prefix = QStringLiteral("vyrn-update: ");
#if !defined(Q_OS_WIN)
// The VT100 sequence every Unix terminal knows; older Windows consoles print it.
const char *const erase_to_line_end = "\x1b[K";
#endif

double rounded(double value, double steps_per_unit)
{
    // Dividing last gives the double nearest the short decimal, which JSON then prints short.
    return std::round(value * steps_per_unit) / steps_per_unit;
}

// Trace lines of the logging categories are written by Qt's message
// handler; on a terminal the progress line must make way for them first.
cli_output *line_owner = nullptr;
QtMessageHandler previous_handler = nullptr;

void make_way_for_message(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The device library's own thread may log too; the line belongs to the
    // main thread, so only its messages move it.
    const QCoreApplication *application = QCoreApplication::instance();
    if (line_owner && application && QThread::currentThread() == application->thread())
        line_owner->clear_line();
    previous_handler(type, context, message);
}
} // namespace

QString progress_line(const update_progress &progress, bool ended)
{
    const double fraction = qBound(0.0, progress.fraction, 1.0);
    const int filled = int(fraction * bar_width);
    QString line = QStringLiteral("%1  [%2%3] %4%")
                       .arg(ended ? ended_progress_text(progress) : shown_phase_text(progress),
                            QString(filled, QLatin1Char('#')), QString(bar_width - filled, QLatin1Char('-')))
                       .arg(int(fraction * percent), 3);
    if (!ended && progress.phase != update_phase::finished)
        line += QStringLiteral("  ") + QCoreApplication::translate("cli", "%1 s left").arg(std::ceil(progress.seconds_left));
    return line;
}

cli_output::cli_output(QIODevice &out_device, QIODevice &err_device, bool json_lines, bool out_is_terminal)
    : out(out_device),
      err(err_device),
      json(json_lines),
      redraw(out_is_terminal && !json_lines)
{
    if (redraw && !line_owner) {
        line_owner = this;
        previous_handler = qInstallMessageHandler(make_way_for_message);
    }
}

cli_output::~cli_output()
{
    if (line_owner == this) {
        qInstallMessageHandler(previous_handler);
        line_owner = nullptr;
    }
    end_line();
}

void cli_output::text(const QString &line)
{
    out.write(line.toUtf8() + '\n');
}

void cli_output::status(const QString &status_text)
{
    if (status_text == last_status)
        return;
    last_status = status_text;
    if (json) {
        json_line({{QStringLiteral("event"), QStringLiteral("status")}, {QStringLiteral("text"), status_text}});
        return;
    }
    clear_line();
    text(shown_status(status_text));
    if (!drawn_line.isEmpty())
        draw(drawn_line);
}

void cli_output::progress(const update_progress &progress)
{
    if (json) {
        json_line({{QStringLiteral("event"), QStringLiteral("progress")},
                   {QStringLiteral("phase"), QLatin1String(phase_name(progress.phase))},
                   {QStringLiteral("phase_text"), phase_text(progress)},
                   {QStringLiteral("block"), progress.block},
                   {QStringLiteral("block_count"), progress.block_count},
                   {QStringLiteral("fraction"), rounded(progress.fraction, fraction_steps)},
                   {QStringLiteral("seconds_left"), rounded(progress.seconds_left, seconds_steps)}});
        return;
    }
    last_progress = progress;
    if (redraw)
        draw(progress_line(progress));
}

void cli_output::outcome(const update_outcome &result, int code, const QString &log_file, bool changed)
{
    if (json) {
        json_line({{QStringLiteral("event"), QStringLiteral("outcome")},
                   {QStringLiteral("outcome"), QLatin1String(outcome_name(result.kind))},
                   {QStringLiteral("status"), result.status_text},
                   {QStringLiteral("reason"), result.reason},
                   {QStringLiteral("next_step"), result.next_step},
                   {QStringLiteral("exit_code"), code},
                   {QStringLiteral("log_file"), log_file},
                   {QStringLiteral("changed"), changed}});
        return;
    }
    // The line stays on screen: it must not go on promising seconds left.
    if (redraw && !drawn_line.isEmpty() && !result.succeeded())
        draw(progress_line(last_progress, true));
    end_line();
    if (!result.succeeded() && !log_file.isEmpty())
        err.write((program_prefix + QCoreApplication::translate("cli", "the log of this run is %1").arg(log_file) + QLatin1Char('\n')).toUtf8());
    text(shown_status(result.status_text));
    if (!result.succeeded() && !result.reason.isEmpty())
        text(QCoreApplication::translate("cli", "Reason: %1").arg(result.reason));
    if (!result.next_step.isEmpty())
        text(QCoreApplication::translate("cli", "Next step: %1").arg(result.next_step));
}

void cli_output::error(int code, const QString &message)
{
    end_line();
    err.write((program_prefix + message + QLatin1Char('\n')).toUtf8());
    if (json)
        json_line({{QStringLiteral("event"), QStringLiteral("error")},
                   {QStringLiteral("exit_code"), code},
                   {QStringLiteral("message"), message}});
}

void cli_output::warning(const QString &message)
{
    clear_line();
    err.write((program_prefix + message + QLatin1Char('\n')).toUtf8());
    if (!drawn_line.isEmpty())
        draw(drawn_line);
}

void cli_output::info(const QJsonObject &facts, const QString &human_text)
{
    report("info", facts, human_text);
}

void cli_output::report(const char *event, const QJsonObject &facts, const QString &human_text)
{
    if (!json) {
        out.write(human_text.toUtf8());
        return;
    }
    QJsonObject object = facts;
    object.insert(QStringLiteral("event"), QLatin1String(event));
    json_line(object);
}

void cli_output::json_line(const QJsonObject &object)
{
    QJsonObject versioned = object;
    versioned.insert(QStringLiteral("schema"), json_schema);
    out.write(QJsonDocument(versioned).toJson(QJsonDocument::Compact) + '\n');
}

void cli_output::draw(const QString &line)
{
    QString shown = QLatin1Char('\r') + line;
#if defined(Q_OS_WIN)
    // Spaces cover what a longer earlier line left behind.
    const int covered = line_cleared ? 0 : drawn_line.size();
    if (line.size() < covered)
        shown += QString(covered - line.size(), QLatin1Char(' '));
#else
    // Erasing to the end of the line also takes a "^C" the terminal echoed there.
    shown += erase_to_line_end;
#endif
    out.write(shown.toUtf8());
    drawn_line = line;
    line_cleared = false;
}

void cli_output::clear_line()
{
    if (!redraw || drawn_line.isEmpty() || line_cleared)
        return;
#if defined(Q_OS_WIN)
    out.write((QLatin1Char('\r') + QString(drawn_line.size(), QLatin1Char(' ')) + QLatin1Char('\r')).toUtf8());
#else
    out.write(QByteArray("\r") + erase_to_line_end);
#endif
    line_cleared = true;
}

void cli_output::end_line()
{
    if (!redraw || drawn_line.isEmpty())
        return;
    // The last progress stays on screen above what follows.
    if (line_cleared)
        draw(drawn_line);
    out.write("\n");
    drawn_line.clear();
}
