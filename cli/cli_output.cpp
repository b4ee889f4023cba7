#include "cli_output.h"

#include "help_text.h"
#include "output_queue.h"
#include "terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <cmath>

namespace {
constexpr int bar_width = 20;
// Narrower than this a bar says too little; the line goes on without it.
constexpr int min_bar_width = 8;
// Writing into the last column would wrap the line on some terminals.
constexpr int last_column_unused = 1;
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

// Halves of surrogate pairs make invalid JSON; U+FFFD is what a decoder
// would put there.
QString valid_text(const QString &text)
{
    QString valid = text;
    for (int i = 0; i < valid.size(); ++i) {
        const QChar c = valid.at(i);
        if (c.isHighSurrogate() && i + 1 < valid.size() && valid.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            valid[i] = QChar::ReplacementCharacter;
    }
    return valid;
}

QJsonValue valid_json(const QJsonValue &value);

QJsonObject valid_json(const QJsonObject &object)
{
    QJsonObject valid;
    for (auto it = object.begin(); it != object.end(); ++it)
        valid.insert(valid_text(it.key()), valid_json(it.value()));
    return valid;
}

QJsonValue valid_json(const QJsonValue &value)
{
    if (value.isString())
        return valid_text(value.toString());
    if (value.isObject())
        return valid_json(value.toObject());
    if (value.isArray()) {
        QJsonArray valid;
        for (const QJsonValue &element : value.toArray())
            valid.append(valid_json(element));
        return valid;
    }
    return value;
}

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

QString progress_line(const update_progress &progress, bool ended, int columns)
{
    const double fraction = qBound(0.0, progress.fraction, 1.0);
    const QString phase = ended ? ended_progress_text(progress) : shown_phase_text(progress);
    const QString percent_text = QStringLiteral("%1%").arg(int(fraction * percent), 3);
    const QString left =
        ended || progress.phase == update_phase::finished
            ? QString()
            : QStringLiteral("  ")
                  + QCoreApplication::translate("cli", "%1 s left").arg(std::ceil(progress.seconds_left));
    const auto with_bar = [&](int width) {
        const int filled = int(fraction * width);
        return QStringLiteral("%1  [%2%3] %4%5")
            .arg(phase, QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('-')), percent_text,
                 left);
    };
    const QString full = with_bar(bar_width);
    if (columns <= 0 || help_text::columns(full) <= columns)
        return full;
    const int narrower_bar = bar_width - (help_text::columns(full) - columns);
    if (narrower_bar >= min_bar_width)
        return with_bar(narrower_bar);
    const QString bare = QStringLiteral("%1  %2%3").arg(phase, percent_text, left);
    if (help_text::columns(bare) <= columns)
        return bare;
    const QString tail = QStringLiteral("  ") + percent_text;
    if (help_text::columns(tail) < columns)
        return elided(phase, columns - help_text::columns(tail)) + tail;
    return elided(percent_text.trimmed(), columns);
}

cli_output::cli_output(QIODevice &out_device, QIODevice &err_device, bool json_lines, bool out_is_terminal,
                       std::function<int()> terminal_width)
    : out(out_device), err(err_device), json(json_lines), redraw(out_is_terminal && !json_lines),
      columns(std::move(terminal_width))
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

void cli_output::human(QIODevice &device, const QString &text)
{
    // Each line escaped on its own: the line breaks are the only ones meant,
    // and whoever built the text escaped the parts it put into each line.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = printable(line);
    device.write(lines.join(QLatin1Char('\n')).toUtf8());
}

void cli_output::human_line(QIODevice &device, const QString &line)
{
    // One line, whatever its parts hold: a line break in a file name is
    // shown escaped and cannot start a line of its own.
    device.write((printable(line) + QLatin1Char('\n')).toUtf8());
}

void cli_output::text(const QString &line)
{
    human_line(out, line);
}

void cli_output::status(const user_text &status_text, const QString &log_file)
{
    if (status_text.written() == last_status)
        return;
    last_status = status_text.written();
    if (json) {
        QJsonObject event{{QStringLiteral("event"), QStringLiteral("status")},
                          {QStringLiteral("text"), status_text.written()}};
        if (!log_file.isEmpty())
            event.insert(QStringLiteral("log_file"), log_file);
        json_line(event);
        return;
    }
    clear_line();
    text(status_text.shown());
    if (!drawn_line.isEmpty())
        draw(drawn_line, false);
}

void cli_output::aside(const QString &line)
{
    if (json)
        return;
    clear_line();
    human(err, line + QLatin1Char('\n'));
    if (!drawn_line.isEmpty())
        draw(drawn_line, false);
}

void cli_output::progress(const update_progress &progress)
{
    last_progress = progress;
    has_progress = true;
    if (json) {
        const QJsonObject event{{QStringLiteral("event"), QStringLiteral("progress")},
                                {QStringLiteral("phase"), QLatin1String(phase_name(progress.phase))},
                                {QStringLiteral("phase_text"), phase_text(progress)},
                                {QStringLiteral("block"), progress.block},
                                {QStringLiteral("block_count"), progress.block_count},
                                {QStringLiteral("fraction"), rounded(progress.fraction, fraction_steps)},
                                {QStringLiteral("seconds_left"), rounded(progress.seconds_left, seconds_steps)}};
        write_latest(out, json_bytes(event));
        return;
    }
    if (!redraw)
        return;
    const QString line = printable(progress_line(progress, false, line_columns()));
    // Only a change is drawn: a stopped terminal is not fed the same line again.
    if (line != drawn_line || line_cleared)
        draw(line, false);
}

void cli_output::refit()
{
    if (redraw && has_progress && !drawn_line.isEmpty())
        progress(last_progress);
}

int cli_output::line_columns() const
{
    const int width = columns ? columns() : 0;
    return width > last_column_unused ? width - last_column_unused : 0;
}

void cli_output::outcome(const update_outcome &result, int code, const QString &log_path)
{
    const QString log_file = QDir::toNativeSeparators(log_path);
    if (json) {
        QJsonObject line{{QStringLiteral("event"), QStringLiteral("outcome")},
                         {QStringLiteral("outcome"), QLatin1String(outcome_name(result.kind))},
                         {QStringLiteral("status"), result.status.written()},
                         {QStringLiteral("reason"), result.reason.written()},
                         {QStringLiteral("next_step"), result.next_step.written()},
                         {QStringLiteral("exit_code"), code},
                         {QStringLiteral("log_file"), log_file},
                         {QStringLiteral("log_complete"), !log_file.isEmpty() && result.log_cut.isEmpty()},
                         {QStringLiteral("changed"), result.mouse_changed},
                         {QStringLiteral("recorded"), result.recorded}};
        if (!result.record_problem.isEmpty())
            line.insert(QStringLiteral("record_problem"), result.record_problem);
        json_line(line);
        return;
    }
    // The line stays on screen: it must not go on promising seconds left.
    if (redraw && !drawn_line.isEmpty() && !result.succeeded())
        draw(printable(progress_line(last_progress, true, line_columns())), true);
    end_line();
    if (!log_file.isEmpty() && !result.log_cut.isEmpty())
        human_line(err, program_prefix
                            + QCoreApplication::translate("cli", "the log of this run, %1, is incomplete: %2")
                                  .arg(log_file, result.log_cut));
    else if (!result.succeeded() && !log_file.isEmpty())
        human_line(err, program_prefix + QCoreApplication::translate("cli", "the log of this run is %1").arg(log_file));
    // Unsaid, the next --if-needed would write the mouse again without a word why.
    if (!result.record_problem.isEmpty())
        human_line(err, program_prefix
                            + QCoreApplication::translate("cli", "what this run wrote is not recorded: %1")
                                  .arg(result.record_problem));
    text(result.status.shown());
    if (!result.succeeded() && !result.reason.isEmpty())
        text(QCoreApplication::translate("cli", "Reason: %1").arg(result.reason.shown()));
    if (!result.next_step.isEmpty())
        text(QCoreApplication::translate("cli", "Next step: %1").arg(result.next_step.shown()));
}

void cli_output::error(int code, const QString &message)
{
    end_line();
    human_line(err, program_prefix + message);
    if (json)
        json_line({{QStringLiteral("event"), QStringLiteral("error")},
                   {QStringLiteral("exit_code"), code},
                   {QStringLiteral("message"), message}});
}

void cli_output::warning(const QString &message)
{
    clear_line();
    human_line(err, program_prefix + message);
    if (!drawn_line.isEmpty())
        draw(drawn_line, false);
}

void cli_output::info(const QJsonObject &facts, const QString &human_text)
{
    report("info", facts, human_text);
}

void cli_output::report(const char *event, const QJsonObject &facts, const QString &human_text)
{
    if (!json) {
        human(out, human_text);
        return;
    }
    QJsonObject object = facts;
    object.insert(QStringLiteral("event"), QLatin1String(event));
    json_line(object);
}

void cli_output::about(const QJsonObject &facts, const QString &human_text)
{
    if (json)
        json_line(facts);
    else
        out.write(human_text.toUtf8());
}

QByteArray cli_output::json_bytes(const QJsonObject &object)
{
    QJsonObject versioned = valid_json(object);
    versioned.insert(QStringLiteral("schema"), json_schema);
    return QJsonDocument(versioned).toJson(QJsonDocument::Compact) + '\n';
}

void cli_output::json_line(const QJsonObject &object)
{
    out.write(json_bytes(object));
}

void cli_output::draw(const QString &line, bool keep)
{
    QString shown = QLatin1Char('\r') + line;
    const int width = help_text::columns(line);
#if defined(Q_OS_WIN)
    // Spaces cover what a longer earlier line left behind; with redraws
    // replaced before they were written, that may be any line since the last clear.
    if (width < drawn_width)
        shown += QString(drawn_width - width, QLatin1Char(' '));
#else
    // Erasing to the end of the line also takes a "^C" the terminal echoed there.
    shown += erase_to_line_end;
#endif
    if (keep)
        out.write(shown.toUtf8());
    else
        write_latest(out, shown.toUtf8());
    drawn_width = qMax(drawn_width, width);
    drawn_line = line;
    line_cleared = false;
}

void cli_output::clear_line()
{
    if (!redraw || drawn_line.isEmpty() || line_cleared)
        return;
#if defined(Q_OS_WIN)
    out.write((QLatin1Char('\r') + QString(drawn_width, QLatin1Char(' ')) + QLatin1Char('\r')).toUtf8());
#else
    out.write(QByteArray("\r") + erase_to_line_end);
#endif
    drawn_width = 0;
    line_cleared = true;
}

void cli_output::end_line()
{
    if (!redraw || drawn_line.isEmpty())
        return;
    // The last progress stays on screen above what follows.
    if (line_cleared)
        draw(drawn_line, true);
    out.write("\n");
    drawn_line.clear();
    drawn_width = 0;
}
