// A log file per update run, kept so a failed update can be looked into
// afterwards. Logging never holds up an update: add() only fills a buffer in
// memory, and whatever goes wrong with the file costs one warning on stderr
// and turns the log off, never the update.
//
// File format: UTF-8 text, one entry per line ending in LF,
//   <ms>\t<category>\t<text>
// where <ms> is the time since the click, right-aligned in 8 characters.
// Line breaks, tabs and other control characters inside category and text
// become spaces, so an entry is always exactly one line.
//
// Use from one thread.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

class update_log {
public:
    // How many update-*.log files a folder keeps: the newest ones.
    static constexpr int kept_logs = 20;

    // Linux: $XDG_STATE_HOME/vyrn-updater, by default ~/.local/state/vyrn-updater
    // (the account's home when HOME is unset; empty when none is known).
    // Windows: vyrn-updater/logs in the local application-data folder.
    static QString default_folder();
    // The same; `note` says why the environment's folder was not used, if so.
    static QString default_folder_with_note(QString *note);

    explicit update_log(const QString &folder = default_folder());
    update_log(const update_log &) = delete;
    update_log &operator=(const update_log &) = delete;
    ~update_log(); // finishes

    // Creates the folder if needed and the file update-YYYYMMDD-hhmmss.log
    // named after `now` (update-YYYYMMDD-hhmmss-N.log when that second is
    // taken), then deletes the oldest update logs beyond kept_logs. A folder
    // that is, or lies in, another account's (which could swap it for a link
    // while we write and prune) is not used. False,
    // after one warning on stderr, when no log can be kept: add(), flush()
    // and finish() then do nothing. Starting again finishes the earlier file.
    bool start(const QDateTime &now);
    // Logs into the given file instead, appending and pruning nothing: a
    // log the user asked for by name. Never waits for a reader of a pipe.
    bool start_file(const QString &file_path);
    // The file this run logs into, also after a failed write; empty when
    // start() failed or never ran.
    QString file_path() const { return path; }
    // True from a successful start() until finish() or a failed write.
    bool active() const { return file.isOpen(); }
    // Why the file stops short of the run's end (a write failed, e.g. on a
    // full disk); empty while it holds all that was flushed.
    QString cut_reason() const { return cut; }

    // Buffers one entry; touches no file.
    void add(qint64 ms_since_click, const QString &category, const QString &text);
    // Appends the buffer to the file and hands it to the operating system.
    void flush();
    void finish();

    // Why `folder` is not the running account's own (it, or the folder it
    // lies in, belongs to another account, or cannot be looked at); empty
    // when it is. Always empty on Windows.
    static QString foreign_folder(const QString &folder);

private:
    void give_up(const QString &why);
    void prune_old_logs();

    QString log_folder;
    QString path;
    QFile file;
    QByteArray buffer;
    QString cut;
};
