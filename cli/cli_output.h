// Everything the command line tells its user, in one of two forms:
// - human: status lines on stdout, and on a terminal a progress line
//   redrawn in place under them, cut to the terminal's width; warnings and
//   errors on stderr; control characters in any of it shown escaped;
// - JSON (--json): one compact object per line on stdout and nothing else
//   there; human warnings and errors still go to stderr.
//
// JSON events, told apart by "event", each also carrying "schema":2
// (the table in docs/command-line.md is the contract; a change that breaks it raises the number):
//   {"event":"status","text":…}
//   {"event":"progress","phase":…,"phase_text":…,"block":…,"block_count":…,"fraction":…,"seconds_left":…}
//   {"event":"outcome","outcome":…,"status":…,"reason":…,"next_step":…,"exit_code":…,"log_file":…,"changed":…}
//   {"event":"error","exit_code":…,"message":…}   a run that ended before the engine's outcome
//   {"event":"info","image":{…},"mouse":{…},"tool":{…},"exit_code":…}
//   {"event":"status","mouse":{"state":…,…},"image":{…}}   what `status` reports
//   {"event":"version","program":…,"version":…}
//   {"event":"help","text":…}
// Every line is valid JSON whatever the texts hold: halves of UTF-16
// surrogate pairs without their other half become U+FFFD.
//
// A progress redraw or progress event only stands for the moment: on a
// queued stream (output_queue.h) a newer one replaces an unwritten one.
#pragma once

#include "update_report.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// The version of the JSON events' form; scripts check it, and --help names it.
// 2: "up_to_date" and --if-needed speak of the firmware the mouse holds, no
// longer of this tool's stamp.
constexpr int json_schema = 2;

class QIODevice;

// "Writing block 7 of 33  [####----------------]  21%  12 s left"; once the
// run has ended: "Stopped at writing block 7 of 33  [####---…]  21%". In at
// most `columns` columns (0: no limit): the bar shrinks, then goes, then the
// text is cut.
QString progress_line(const update_progress &progress, bool ended = false, int columns = 0);

class cli_output {
public:
    // out and err must outlive the object. `columns` gives the terminal's
    // width at the moment (0: unknown); empty: no limit.
    cli_output(QIODevice &out, QIODevice &err, bool json, bool out_is_terminal, std::function<int()> columns = {});
    ~cli_output();
    cli_output(const cli_output &) = delete;
    cli_output &operator=(const cli_output &) = delete;

    bool is_json() const { return json; }

    // A line for people on stdout (help, version, info); nothing under --json.
    void text(const QString &line);
    // log_file: the run's log once it is open, so that a run killed before
    // its outcome still says where its partial log is (JSON only).
    void status(const user_text &status_text, const QString &log_file = QString());
    // Advice for people on stderr, beside the status lines (stdout keeps
    // only those); nothing under --json.
    void aside(const QString &line);
    void progress(const update_progress &progress);
    // Draws the progress line again for a terminal whose width changed.
    void refit();
    // changed: the mouse was written, or failed while being worked on.
    void outcome(const update_outcome &outcome, int code, const QString &log_file);
    // The run ends here with `code`, before or instead of an engine outcome.
    void error(int code, const QString &message);
    void warning(const QString &message);
    void info(const QJsonObject &facts, const QString &human_text);
    // One report: the object with "event" added, or the human text as it is
    // (its lines built from parts the caller made printable).
    void report(const char *event, const QJsonObject &facts, const QString &human_text);
    // --version and --help: the text, or under --json an event holding it.
    void about(const QJsonObject &facts, const QString &human_text);
    // Takes the progress line off the terminal before someone else writes
    // there; the next progress draws it again.
    void clear_line();

private:
    static QByteArray json_bytes(const QJsonObject &object);
    void json_line(const QJsonObject &object);
    void human(QIODevice &device, const QString &text);
    void human_line(QIODevice &device, const QString &line);
    void draw(const QString &line, bool keep);
    void end_line();
    int line_columns() const;

    QIODevice &out;
    QIODevice &err;
    const bool json;
    const bool redraw;
    const std::function<int()> columns;
    QString last_status;
    QString drawn_line; // the progress line on the terminal, empty when none
    bool line_cleared = false;
    // The widest line drawn since the line was last cleared (Windows covers it with spaces).
    int drawn_width = 0;
    update_progress last_progress;
    bool has_progress = false;
};
