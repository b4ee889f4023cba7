#include "firmware_records.h"

#include "tool_folders.h"
#include "update_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <chrono>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#if defined(Q_OS_WIN)
#include <QLockFile>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
const QString file_name = QStringLiteral("firmware-records.jsonl");
// Marks our lines, so that anything else in the file is passed over.
const QString record_kind = QStringLiteral("vyrn-firmware-record");
constexpr int record_format = 1;
// Another writer holds the lock only while it rewrites a small file.
constexpr int lock_wait_ms = 3000;
constexpr int lock_retry_ms = 20;
constexpr int read_chunk_bytes = 64 * 1024;
constexpr int sha256_hex_digits = 64;
constexpr double max_check_value = 4294967295.0;

bool is_root()
{
    return tool_folders::is_machine_account();
}

QString system_file()
{
    const QString folder = tool_folders::machine_records();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file_name;
}

QString user_file()
{
    const QString folder = tool_folders::records();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file_name;
}

bool is_hex_digest(const QString &text)
{
    if (text.size() != sha256_hex_digits)
        return false;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

QByteArray to_line(const firmware_record &record)
{
    QJsonObject object{
        {QStringLiteral("kind"), record_kind},
        {QStringLiteral("format"), record_format},
        {QStringLiteral("identity"), record.identity},
        {QStringLiteral("written_at"), record.written_at.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("tool_version"), record.tool_version},
    };
    if (record.unfinished) {
        // Without a ROM length: tools that know no mark pass the line over.
        object.insert(QStringLiteral("being_written"), true);
    } else {
        object.insert(QStringLiteral("version"), record.version);
        object.insert(QStringLiteral("rom_length"), double(record.rom_length));
        object.insert(QStringLiteral("check_value"), double(record.check_value));
        object.insert(QStringLiteral("sha256"), record.sha256);
        object.insert(QStringLiteral("rom_sha256"), record.rom_sha256);
    }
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
    firmware_record record;
    record.identity = object.value(QStringLiteral("identity")).toString();
    record.written_at = QDateTime::fromString(object.value(QStringLiteral("written_at")).toString(), Qt::ISODate);
    record.tool_version = object.value(QStringLiteral("tool_version")).toString();
    if (record.identity.isEmpty() || !record.written_at.isValid())
        return std::nullopt;
    if (object.value(QStringLiteral("being_written")).toBool()) {
        record.unfinished = true;
        return record;
    }
    const QJsonValue rom_length = object.value(QStringLiteral("rom_length"));
    const QJsonValue check_value = object.value(QStringLiteral("check_value"));
    record.version = object.value(QStringLiteral("version")).toString();
    record.sha256 = object.value(QStringLiteral("sha256")).toString();
    record.rom_sha256 = object.value(QStringLiteral("rom_sha256")).toString();
    if (!rom_length.isDouble() || !check_value.isDouble() || rom_length.toDouble() <= 0 || check_value.toDouble() < 0
        || check_value.toDouble() > max_check_value
        || (!record.sha256.isEmpty() && record.sha256.size() != sha256_hex_digits)
        || (!record.rom_sha256.isEmpty() && !is_hex_digest(record.rom_sha256)))
        return std::nullopt;
    record.rom_length = qint64(rom_length.toDouble());
    record.check_value = quint32(check_value.toDouble());
    return record;
}

// The lines of one file, oldest first, as many as a store keeps. A line
// longer than max_line_bytes is passed over without being held, so the
// lines after it still count.
class line_reader {
public:
    void feed(const char *bytes, qint64 length)
    {
        while (length > 0) {
            const char *end = static_cast<const char *>(std::memchr(bytes, '\n', std::size_t(length)));
            const qint64 part = end ? end - bytes : length;
            if (!skipping) {
                if (line.size() + part > firmware_records::max_line_bytes) {
                    line.clear();
                    skipping = true;
                } else {
                    line.append(bytes, int(part));
                }
            }
            if (!end)
                return;
            take();
            bytes = end + 1;
            length -= part + 1;
        }
    }
    // Until the first line break: a read that began inside a line.
    void skip_first_line() { skipping = true; }
    std::deque<firmware_record> finish()
    {
        take();
        return std::move(records);
    }

private:
    void take()
    {
        if (!skipping && !line.isEmpty()) {
            if (auto record = from_line(line)) {
                records.push_back(std::move(*record));
                if (records.size() > std::size_t(firmware_records::kept_records))
                    records.pop_front();
            }
        }
        line.clear();
        skipping = false;
    }

    QByteArray line;
    bool skipping = false;
    std::deque<firmware_record> records;
};

#if !defined(Q_OS_WIN)
// Why the folder's files are not to be believed: neither the running
// account's own folder nor one only root can write. Empty when they are.
QString folder_problem(const QString &folder)
{
    struct stat entry {};
    if (::stat(QFile::encodeName(folder).constData(), &entry) != 0)
        return QStringLiteral("cannot look at the folder %1: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (entry.st_uid == geteuid())
        return update_log::foreign_folder(folder);
    if (entry.st_uid == 0 && (entry.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return QString();
    return QStringLiteral("the folder %1 belongs to another account").arg(folder);
}

// Why an open file is not one of ours to read: not a regular file (a FIFO
// must never hold up a look at the mouse), or another account's.
QString file_problem(int fd, const QString &path)
{
    struct stat entry {};
    if (::fstat(fd, &entry) != 0)
        return QStringLiteral("cannot look at %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(entry.st_mode))
        return QStringLiteral("%1 is not a regular file").arg(path);
    const bool own = entry.st_uid == geteuid();
    if (!own && !(entry.st_uid == 0 && (entry.st_mode & (S_IWGRP | S_IWOTH)) == 0))
        return QStringLiteral("%1 belongs to another account").arg(path);
    return QString();
}

// The end of a file as the last look parsed it, kept while the file is the
// same one, unchanged: a window looks at the mouse every few seconds, and a
// file of a thousand records need not be read and parsed again each time.
// The checks of who owns the file and its folder are made at every look.
struct parsed_file {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    std::deque<firmware_record> records;

    bool same(const struct stat &entry) const
    {
        return device == entry.st_dev && inode == entry.st_ino && size == entry.st_size
               && modified.tv_sec == entry.st_mtim.tv_sec && modified.tv_nsec == entry.st_mtim.tv_nsec
               && changed.tv_sec == entry.st_ctim.tv_sec && changed.tv_nsec == entry.st_ctim.tv_nsec;
    }
};

std::mutex parsed_mutex;

std::map<QString, parsed_file> &parsed_files()
{
    static std::map<QString, parsed_file> files;
    return files;
}
#endif

// How much of a file a read takes: a look at the mouse reads only the end
// of a large file; a rewrite reads it all, so that no damage before the
// newest records, however long, costs them.
enum class read_span { end, whole };

// The records of one file, oldest first. `problem` says why a file that is
// there was not read.
std::deque<firmware_record> read_records(const QString &path, QString *problem, read_span span = read_span::end)
{
    line_reader reader;
    if (path.isEmpty())
        return reader.finish();
    qint64 left = span == read_span::whole ? std::numeric_limits<qint64>::max() : firmware_records::max_read_bytes;
#if defined(Q_OS_WIN)
    Q_UNUSED(problem)
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return reader.finish();
    if (file.size() > left) {
        file.seek(file.size() - left);
        reader.skip_first_line();
    }
    while (left > 0) {
        const QByteArray bytes = file.read(qMin<qint64>(left, read_chunk_bytes));
        if (bytes.isEmpty())
            break;
        reader.feed(bytes.constData(), bytes.size());
        left -= bytes.size();
    }
    return reader.finish();
#else
    const QString folder = QFileInfo(path).absolutePath();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && problem)
            *problem = QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return reader.finish();
    }
    QString why = folder_problem(folder);
    if (why.isEmpty())
        why = file_problem(fd, path);
    // Without a usable lock no run can set a record aside before it changes
    // a mouse, so a look believes none of them (a rewrite judges the lock itself).
    struct stat lock_entry {};
    if (why.isEmpty() && span == read_span::end
        && ::lstat(QFile::encodeName(path + QStringLiteral(".lock")).constData(), &lock_entry) == 0
        && !S_ISREG(lock_entry.st_mode))
        why = QStringLiteral("%1.lock is not a regular file").arg(path);
    if (!why.isEmpty()) {
        ::close(fd);
        if (problem)
            *problem = why;
        return reader.finish();
    }
    struct stat entry {};
    ::fstat(fd, &entry);
    const bool keep = span == read_span::end;
    if (keep) {
        const std::lock_guard<std::mutex> guard(parsed_mutex);
        const auto known = parsed_files().find(path);
        if (known != parsed_files().end() && known->second.same(entry)) {
            ::close(fd);
            return known->second.records;
        }
    }
    if (entry.st_size > left) {
        ::lseek(fd, entry.st_size - left, SEEK_SET);
        reader.skip_first_line();
    }
    QByteArray chunk(read_chunk_bytes, Qt::Uninitialized);
    while (left > 0) {
        const ssize_t got = ::read(fd, chunk.data(), std::size_t(qMin<qint64>(left, chunk.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        reader.feed(chunk.constData(), got);
        left -= got;
    }
    ::close(fd);
    std::deque<firmware_record> records = reader.finish();
    if (keep) {
        const std::lock_guard<std::mutex> guard(parsed_mutex);
        parsed_files()[path] = {entry.st_dev, entry.st_ino, entry.st_size, entry.st_mtim, entry.st_ctim, records};
    }
    return records;
#endif
}

// Held while the file is rewritten. On Linux a lock of our own: an open
// that never blocks (a FIFO put there cannot hang the tool) and flock,
// which a killed writer gives back.
class records_lock {
public:
    explicit records_lock(const QString &path)
#if defined(Q_OS_WIN)
        : lock(path)
#endif
    {
#if !defined(Q_OS_WIN)
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            problem =
                errno == ELOOP
                    ? QStringLiteral("%1 is not a regular file").arg(path)
                    : QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        struct stat entry {};
        if (::fstat(fd, &entry) != 0 || !S_ISREG(entry.st_mode))
            problem = QStringLiteral("%1 is not a regular file").arg(path);
        else if (entry.st_uid != geteuid())
            problem = QStringLiteral("%1 belongs to another account").arg(path);
#endif
    }
    ~records_lock()
    {
#if !defined(Q_OS_WIN)
        if (fd >= 0)
            ::close(fd);
#endif
    }
    records_lock(const records_lock &) = delete;
    records_lock &operator=(const records_lock &) = delete;

    // Not a regular file of this account: no writer can take it.
    bool unusable() const
    {
#if defined(Q_OS_WIN)
        return false;
#else
        return !problem.isEmpty();
#endif
    }

    // Empty once held; else why not.
    QString take(const QString &records_path)
    {
#if defined(Q_OS_WIN)
        if (!lock.tryLock(lock_wait_ms))
            return QStringLiteral("%1 stays locked by another writer").arg(records_path);
        return QString();
#else
        if (!problem.isEmpty())
            return problem;
        for (int waited = 0;; waited += lock_retry_ms) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                return QString();
            if (errno != EWOULDBLOCK && errno != EINTR)
                return QStringLiteral("cannot lock %1: %2")
                    .arg(records_path, QString::fromLocal8Bit(std::strerror(errno)));
            if (waited >= lock_wait_ms)
                return QStringLiteral("%1 stays locked by another writer").arg(records_path);
            std::this_thread::sleep_for(std::chrono::milliseconds(lock_retry_ms));
        }
#endif
    }

private:
#if defined(Q_OS_WIN)
    QLockFile lock;
#else
    int fd = -1;
    QString problem;
#endif
};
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

record_lookup firmware_records::find(const QString &identity) const
{
    record_lookup found;
    if (identity.isEmpty())
        return found;
    for (const QString &path : read) {
        QString problem;
        for (const firmware_record &record : read_records(path, &problem)) {
            if (record.identity != identity)
                continue;
            // A stamp never gives an identity twice: any record of a marked
            // identity is older than the run that marked it, whatever the clocks say.
            std::optional<firmware_record> &newest = found.record;
            if (!newest || (record.unfinished && !newest->unfinished)
                || (record.unfinished == newest->unfinished && record.written_at >= newest->written_at))
                newest = record;
        }
        if (!problem.isEmpty() && found.problem.isEmpty())
            found.problem = problem;
    }
    return found;
}

bool firmware_records::add(const firmware_record &record, QString *why)
{
    firmware_record added = record;
    added.unfinished = false;
    return rewrite(added, why);
}

bool firmware_records::mark_unfinished(const QString &identity, QString *why)
{
    firmware_record mark;
    mark.identity = identity;
    mark.unfinished = true;
    mark.written_at = QDateTime::currentDateTimeUtc();
    mark.tool_version = QStringLiteral(VYRN_VERSION);
    QString problem;
    if (rewrite(mark, &problem))
        return true;
    // No room for a fresh copy with the mark (a full disk): the file can still
    // lose the identity's records where it stands, and a mouse with no record
    // is not known either. Enough only when no other file vouches for it.
    if (drop_in_place(identity)) {
        const record_lookup left = find(identity);
        if (!left.record || left.record->unfinished)
            return true;
    }
    if (why)
        *why = problem;
    return false;
}

bool firmware_records::drop_in_place(const QString &identity) const
{
    if (own.isEmpty())
        return false;
#if !defined(Q_OS_WIN)
    if (!update_log::foreign_folder(QFileInfo(own).absolutePath()).isEmpty())
        return false;
#endif
    records_lock lock(own + QStringLiteral(".lock"));
    // A lock nobody can use keeps every writer out: the file is this run's alone.
    if (!lock.take(own).isEmpty() && !lock.unusable())
        return false;
    QString unreadable;
    std::deque<firmware_record> records = read_records(own, &unreadable, read_span::whole);
    if (!unreadable.isEmpty())
        return false;
    const std::size_t before = records.size();
    for (auto it = records.begin(); it != records.end();)
        it = it->identity == identity ? records.erase(it) : it + 1;
    if (records.size() == before)
        return true;
    QByteArray bytes;
    for (const firmware_record &kept : records)
        bytes += to_line(kept);
#if defined(Q_OS_WIN)
    QFile file(own);
    if (!file.open(QIODevice::ReadWrite) || bytes.size() > file.size())
        return false;
    return file.write(bytes) == bytes.size() && file.flush() && file.resize(bytes.size());
#else
    const int fd =
        ::open(QFile::encodeName(own).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto done = qScopeGuard([fd] { ::close(fd); });
    struct stat entry {};
    // Only shorter than what stands there: the bytes overwritten need no new space.
    if (::fstat(fd, &entry) != 0 || !S_ISREG(entry.st_mode) || entry.st_uid != geteuid()
        || off_t(bytes.size()) > entry.st_size)
        return false;
    for (qint64 at = 0; at < bytes.size();) {
        const ssize_t put = ::pwrite(fd, bytes.constData() + at, std::size_t(bytes.size() - at), off_t(at));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += put;
    }
    return ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
#endif
}

bool firmware_records::rewrite(const firmware_record &added, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (own.isEmpty())
        return fail(QStringLiteral("no folder for it is known"));
    const QFileInfo info(own);
    const QString folder = info.absolutePath();
    const bool shared = is_root() && own == system_file();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make the folder %1").arg(folder));
#if !defined(Q_OS_WIN)
    // Written only in a folder of this account: another could swap the file
    // for a link between our look and our write, or forge what we read back.
    if (const QString foreign = update_log::foreign_folder(folder); !foreign.isEmpty())
        return fail(foreign);
#endif

    records_lock lock(own + QStringLiteral(".lock"));
    if (const QString locked = lock.take(own); !locked.isEmpty())
        return fail(locked);

    QString unreadable;
    std::deque<firmware_record> records = read_records(own, &unreadable, read_span::whole);
    // A FIFO, a link to another account's file: replacing it would hide what it is.
    if (!unreadable.isEmpty())
        return fail(unreadable);
    if (added.unfinished) {
        for (auto it = records.begin(); it != records.end();)
            it = it->identity == added.identity ? records.erase(it) : it + 1;
    }
    records.push_back(added);
    while (records.size() > std::size_t(kept_records))
        records.pop_front();

    QSaveFile file(own);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(own, file.errorString()));
    // The system's records are for every account to read; an account's own are its own.
    file.setPermissions(shared ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                     | QFileDevice::ReadOther
                               : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray bytes;
    for (const firmware_record &kept : records)
        bytes += to_line(kept);
    // QSaveFile's commit misses a flush that fails (a full disk) and would
    // put an empty file in place of the records: flush and check first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return fail(QStringLiteral("cannot write %1: %2").arg(own, error));
    }
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(own, file.errorString()));
    return true;
}
