// What this computer wrote into which mouse. Every stamp gives the mouse a
// fresh identity, so the identity read back later names one write exactly:
// after a whole update (ROM written, identity stamped, both read back) the
// identity and the image's facts are kept here, and an inspection looks the
// mouse's identity up to say what it holds.
//
// Before a run first changes a mouse, the identity it carries is marked
// "being written": from then on no record of that identity is believed, so a
// run that dies between the ROM and the stamp leaves a mouse that is not
// known here rather than one that seems to hold its old image.
//
// One JSON object per line. A record that cannot be kept costs its caller a
// line in its outcome, never an update; a damaged, over-long or foreign line
// is passed over. Only files of the running account (or root's, in a folder
// only root can write) are read or written, and only regular ones.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

struct firmware_record {
    QString identity;
    QString version; // the image's version text
    qint64 rom_length = 0;
    quint32 check_value = 0;
    QString sha256;     // of the image file, lower-case hex
    QString rom_sha256; // of the ROM bytes the image writes; empty in older records
    QDateTime written_at;
    QString tool_version;
    // A run began to change the mouse that carried this identity and has
    // not recorded its end: what the mouse holds is not known.
    bool unfinished = false;
};

// What a look-up found, and which files it could not believe.
struct record_lookup {
    std::optional<firmware_record> record;
    // "the folder … belongs to another account", "… is not a regular file";
    // empty when every file was used or simply absent.
    QString problem;
};

class firmware_records {
public:
    // The newest ones are kept; older ones go when a record is added.
    static constexpr int kept_records = 1000;
    // More than kept_records lines ever take: a look reads only the end of a
    // larger file (a rewrite reads it all, and keeps the newest records).
    static constexpr qint64 max_read_bytes = 8 * 1024 * 1024;
    // Far more than any record line; a longer line is passed over unread.
    static constexpr int max_line_bytes = 64 * 1024;

    // Where this account keeps its records: root in the system's folder,
    // everyone else in the state folder beside the update logs.
    static QString own_file();
    // The files looked in: the account's own first, then the system's.
    static QStringList default_read_files();

    explicit firmware_records(const QString &write_file = own_file(),
                              const QStringList &read_files = default_read_files());

    // The newest line of this identity in any of the read files: a record,
    // or the mark of an unfinished run (which wins over any record of it).
    record_lookup find(const QString &identity) const;
    // Adds the record under a lock, so that two writers lose nothing. False,
    // with why, when it could not be kept.
    bool add(const firmware_record &record, QString *why);
    // Marks the identity "being written" and drops this file's records of it;
    // where the mark cannot be written, true still when its records are gone.
    bool mark_unfinished(const QString &identity, QString *why);

    QString write_file() const { return own; }

private:
    bool rewrite(const firmware_record &added, QString *why);
    // This file's records of the identity removed without a fresh copy.
    bool drop_in_place(const QString &identity) const;

    QString own;
    QStringList read;
};
