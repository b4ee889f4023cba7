/*
 * Keeps a file of JSON lines that ties a mouse identity to the firmware written under it. add
 * rewrites the whole file under a lock: it reads the records, appends one, trims the oldest and
 * replaces the file in one move. find scans the read files for the newest match. Both go through
 * read_records and from_line, so a line that from_line rejects is invisible to find and is gone
 * after the next add.
 */
#include "firmware_records.h"

#include "update_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#if !defined(Q_OS_WIN)
#include <unistd.h>
#endif

#if !defined(VYRN_SYSTEM_STATE_FOLDER)
// A build may define another folder, but it must be a string literal, because system_file joins it
// to "/" at compile time.
#define VYRN_SYSTEM_STATE_FOLDER "/var/lib/vyrn-updater"
#endif

namespace {
const QString file_name = QStringLiteral("firmware-records.jsonl");
// Marks our lines, so that anything else in the file is passed over.
const QString record_kind = QStringLiteral("vyrn-firmware-record");
// Raising this makes from_line pass over the records already kept, and the next add then drops
// them from the file.
constexpr int record_format = 1;
// Another writer holds the lock only while it rewrites a small file.
constexpr int lock_wait_ms = 3000;
constexpr int sha256_hex_digits = 64;
constexpr double max_check_value = 4294967295.0;

bool is_root()
{
#if defined(Q_OS_WIN)
    return false;
#else
    // The effective user counts, so a run through sudo keeps its records in the system's folder.
    return geteuid() == 0;
#endif
}

QString system_file()
{
#if defined(Q_OS_WIN)
    // There is no shared file on Windows; the callers treat an empty path as nothing to read.
    return QString();
#else
    return QStringLiteral(VYRN_SYSTEM_STATE_FOLDER "/") + file_name;
#endif
}

QString user_file()
{
#if defined(Q_OS_WIN)
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return local.isEmpty() ? QString() : local + QStringLiteral("/vyrn-updater/") + file_name;
#else
    const QString folder = update_log::default_folder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file_name;
#endif
}

QByteArray to_line(const firmware_record &record)
{
    const QJsonObject object{
        {QStringLiteral("kind"), record_kind},
        {QStringLiteral("format"), record_format},
        {QStringLiteral("identity"), record.identity},
        {QStringLiteral("version"), record.version},
        {QStringLiteral("rom_length"), double(record.rom_length)},
        {QStringLiteral("check_value"), double(record.check_value)},
        {QStringLiteral("sha256"), record.sha256},
        {QStringLiteral("written_at"), record.written_at.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("tool_version"), record.tool_version},
    };
    // Compact output escapes line breaks inside strings, so one record stays one line, which
    // read_records depends on when it splits.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<firmware_record> from_line(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("kind")).toString() != record_kind
        || object.value(QStringLiteral("format")).toInt() != record_format)
        return std::nullopt;
    const QJsonValue rom_length = object.value(QStringLiteral("rom_length"));
    const QJsonValue check_value = object.value(QStringLiteral("check_value"));
    firmware_record record;
    record.identity = object.value(QStringLiteral("identity")).toString();
    record.version = object.value(QStringLiteral("version")).toString();
    record.sha256 = object.value(QStringLiteral("sha256")).toString();
    record.written_at = QDateTime::fromString(object.value(QStringLiteral("written_at")).toString(), Qt::ISODate);
    record.tool_version = object.value(QStringLiteral("tool_version")).toString();
    if (record.identity.isEmpty() || !rom_length.isDouble() || !check_value.isDouble() || !record.written_at.isValid()
        || rom_length.toDouble() <= 0 || check_value.toDouble() < 0 || check_value.toDouble() > max_check_value
        || (!record.sha256.isEmpty() && record.sha256.size() != sha256_hex_digits))
        return std::nullopt;
    record.rom_length = qint64(rom_length.toDouble());
    record.check_value = quint32(check_value.toDouble());
    return record;
}

// The records of one file, oldest first; only its end when it is large.
QList<firmware_record> read_records(const QString &path)
{
    QList<firmware_record> records;
    QFile file(path);
    // Only a regular file: a FIFO would block the open.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return records;
    const qint64 size = file.size();
    // A file of 1500000 bytes is read from offset 451424, which leaves the last 1048576 bytes.
    const bool cut = size > firmware_records::max_read_bytes;
    if (cut)
        file.seek(size - firmware_records::max_read_bytes);
    QList<QByteArray> lines = file.read(firmware_records::max_read_bytes).split('\n');
    if (cut && !lines.isEmpty())
        lines.removeFirst(); // begins inside a line
    // The newline at the end of the file leaves an empty last piece, which from_line rejects like
    // any other line that is not an object.
    for (const QByteArray &line : qAsConst(lines)) {
        if (const auto record = from_line(line))
            records << *record;
    }
    return records;
}
} // namespace

QString firmware_records::own_file()
{
    return is_root() ? system_file() : user_file();
}

QStringList firmware_records::default_read_files()
{
    QStringList files;
    // For root both paths are the same, and the contains test keeps the file from being read
    // twice.
    for (const QString &file : {own_file(), system_file()}) {
        if (!file.isEmpty() && !files.contains(file))
            files << file;
    }
    return files;
}

firmware_records::firmware_records(const QString &write_file, const QStringList &read_files)
    : own(write_file), read(read_files)
{
}

std::optional<firmware_record> firmware_records::find(const QString &identity) const
{
    if (identity.isEmpty())
        return std::nullopt;
    std::optional<firmware_record> newest;
    for (const QString &path : read) {
        for (const firmware_record &record : read_records(path)) {
            // With >= a tie goes to the record met later. Dates are stored in whole seconds, so
            // two writes within one second do tie, and the line further down the file wins.
            if (record.identity == identity && (!newest || record.written_at >= newest->written_at))
                newest = record;
        }
    }
    return newest;
}

bool firmware_records::add(const firmware_record &record, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (own.isEmpty())
        return fail(QStringLiteral("no folder for it is known"));
    const QFileInfo info(own);
    const bool shared = is_root() && own == system_file();
    // Comes before the lock, because the lock file lives in the same folder.
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("cannot make the folder %1").arg(info.absolutePath()));

    // A file of its own, since commit puts a new file in the place of the records. The lock is let
    // go when this object is destroyed, on the failing returns too.
    QLockFile lock(own + QStringLiteral(".lock"));
    if (!lock.tryLock(lock_wait_ms))
        return fail(QStringLiteral("%1 stays locked by another writer").arg(own));

    // Read only once the lock is held; a list read earlier could miss a record that another writer
    // added meanwhile, and the rewrite would erase it.
    QList<firmware_record> records = read_records(own);
    records << record;
    while (records.size() > kept_records)
        records.removeFirst();

    // Writes go to a temporary file that commit renames over the old one, so a failure on the way
    // leaves the earlier records whole.
    QSaveFile file(own);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(own, file.errorString()));
    // The system's records are for every account to read; an account's own are its own.
    file.setPermissions(shared ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                     | QFileDevice::ReadOther
                               : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The single writes are not tested, because QSaveFile remembers a write error and commit then
    // returns false.
    for (const firmware_record &kept : qAsConst(records))
        file.write(to_line(kept));
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(own, file.errorString()));
    return true;
}
