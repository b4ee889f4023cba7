// What this computer wrote into which mouse. Every stamp gives the mouse a
// fresh identity, so the identity read back later names one write exactly:
// after a successful update the identity and the image's facts are kept here,
// and an inspection looks the mouse's identity up to say what it holds.
//
// One JSON object per line. A record that cannot be kept costs its caller a
// log line, never an update; a damaged or foreign line is passed over.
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
    QString sha256; // of the image file, lower-case hex
    QDateTime written_at;
    QString tool_version;
};

class firmware_records {
public:
    // The newest ones are kept; older ones go when a record is added.
    static constexpr int kept_records = 1000;
    // More than kept_records lines ever take: only the end of a longer file is read.
    static constexpr qint64 max_read_bytes = 1024 * 1024;

    // Where this account keeps its records: root in the system's folder,
    // everyone else in the state folder beside the update logs.
    static QString own_file();
    // The files looked in: the account's own first, then the system's.
    static QStringList default_read_files();

    explicit firmware_records(const QString &write_file = own_file(),
                              const QStringList &read_files = default_read_files());

    // The newest record of this identity in any of the read files.
    std::optional<firmware_record> find(const QString &identity) const;
    // Adds the record under a lock, so that two writers lose nothing. False,
    // with why, when it could not be kept.
    bool add(const firmware_record &record, QString *why);

    QString write_file() const { return own; }

private:
    QString own;
    QStringList read;
};
