#include "update_log.h"

#include "tool_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <filesystem>
#include <system_error>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Wide enough for runs of over a day without breaking the column.
constexpr int ms_width = 8;
// Room for a whole run's entries, so add() does not reallocate in the block rhythm.
constexpr int buffer_reserve = 256 * 1024;
// Past this many runs started within one second something loops; stop there.
constexpr int max_same_second = 999;

const QString name_prefix = QStringLiteral("update-");
const QString name_suffix = QStringLiteral(".log");
const QString stamp_format = QStringLiteral("yyyyMMdd-hhmmss");

std::filesystem::path native_path(const QString &path)
{
#if defined(Q_OS_WIN)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Keeps an entry on one line whatever the caller passes.
QString one_line(const QString &text)
{
    const auto breaks_line = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    if (std::none_of(text.begin(), text.end(), breaks_line))
        return text;
    QString line = text;
    std::replace_if(line.begin(), line.end(), breaks_line, QLatin1Char(' '));
    return line;
}

struct log_name {
    QString stamp;
    int number; // 1 for the name without a suffix
    QString name;
};

} // namespace

QString update_log::default_folder()
{
    return default_folder_with_note(nullptr);
}

QString update_log::default_folder_with_note(QString *note)
{
    return tool_folders::logs(note);
}

update_log::update_log(const QString &folder) : log_folder(folder) {}

update_log::~update_log()
{
    finish();
}

bool update_log::start(const QDateTime &now)
{
    finish();
    path.clear();
    cut.clear();
    if (log_folder.isEmpty()) {
        give_up(QStringLiteral("No update log is kept: no folder for it is known."));
        return false;
    }
    if (!now.isValid()) {
        give_up(QStringLiteral("No update log is kept: no valid start time."));
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(native_path(log_folder), error);
    if (error) {
        give_up(QStringLiteral("No update log is kept: cannot create the folder %1: %2")
                    .arg(QDir::toNativeSeparators(log_folder), QString::fromLocal8Bit(error.message().c_str())));
        return false;
    }
    const QString foreign = foreign_folder(log_folder);
    if (!foreign.isEmpty()) {
        give_up(QStringLiteral("No update log is kept: %1").arg(foreign));
        return false;
    }

    const QString stem = name_prefix + now.toString(stamp_format);
    const QDir dir(log_folder);
    for (int number = 1; number <= max_same_second; ++number) {
        const QString name =
            number == 1 ? stem + name_suffix : QStringLiteral("%1-%2%3").arg(stem).arg(number).arg(name_suffix);
        file.setFileName(dir.filePath(name));
        // NewOnly: never clobber a file, even one another instance creates at this moment.
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            // A log names the mouse's identity and the computer's folders:
            // the account's own, as its records are. Still empty here.
            if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                give_up(QStringLiteral("No update log is kept: cannot make %1 private: %2")
                            .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
                file.remove();
                return false;
            }
            path = file.fileName();
            buffer.reserve(buffer_reserve);
            prune_old_logs();
            return true;
        }
        if (!file.exists()) {
            give_up(QStringLiteral("No update log is kept: cannot create %1: %2")
                        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
            return false;
        }
    }
    give_up(QStringLiteral("No update log is kept: %1 logs were started in the same second.").arg(max_same_second));
    return false;
}

bool update_log::start_file(const QString &file_path)
{
    finish();
    path = file_path;
    cut.clear();
    file.setFileName(file_path);
#if defined(Q_OS_WIN)
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        give_up(
            QStringLiteral("No log is kept in %1: %2").arg(QDir::toNativeSeparators(file_path), file.errorString()));
        return false;
    }
#else
    // Never blocking: opening a FIFO nobody reads would wait for a reader for
    // ever. A pipe with a reader is taken and stays non-blocking, so a reader
    // that stops costs the log (one warning), never the update.
    const int fd =
        ::open(QFile::encodeName(file_path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const QString why = errno == ENXIO ? QStringLiteral("it is a pipe that nobody reads")
                                           : QString::fromLocal8Bit(std::strerror(errno));
        give_up(QStringLiteral("No log is kept in %1: %2").arg(file_path, why));
        return false;
    }
    // O_APPEND does the appending; Qt's Append would seek, which a pipe refuses.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        give_up(QStringLiteral("No log is kept in %1: %2").arg(file_path, file.errorString()));
        return false;
    }
#endif
    buffer.reserve(buffer_reserve);
    return true;
}

void update_log::add(qint64 ms_since_click, const QString &category, const QString &text)
{
    if (!file.isOpen())
        return;
    buffer += QByteArray::number(ms_since_click).rightJustified(ms_width, ' ');
    buffer += '\t';
    buffer += one_line(category).toUtf8();
    buffer += '\t';
    buffer += one_line(text).toUtf8();
    buffer += '\n';
}

void update_log::flush()
{
    if (!file.isOpen() || buffer.isEmpty())
        return;
    // A short write only says why on the next try, so go on until one fails.
    qint64 written = 0;
    while (written < buffer.size()) {
        const qint64 now_written = file.write(buffer.constData() + written, buffer.size() - written);
        if (now_written <= 0) {
            cut = file.errorString();
            give_up(QStringLiteral("The update log stops here: cannot write to %1: %2")
                        .arg(QDir::toNativeSeparators(path), cut));
            return;
        }
        written += now_written;
    }
    buffer.resize(0); // keeps the reserved room
}

void update_log::finish()
{
    flush();
    file.close();
    buffer.clear();
}

void update_log::give_up(const QString &why)
{
    qWarning("%s", qUtf8Printable(why));
    file.close();
    buffer.clear();
}

QString update_log::foreign_folder(const QString &folder)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(folder)
    return QString();
#else
    const uid_t me = geteuid();
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    struct stat entry {};
    struct stat target {};
    struct stat above {};
    const QByteArray name = QFile::encodeName(folder);
    if (::lstat(name.constData(), &entry) != 0 || ::stat(name.constData(), &target) != 0
        || ::stat(QFile::encodeName(parent).constData(), &above) != 0)
        return QStringLiteral("cannot look at the folder %1: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (entry.st_uid != me || target.st_uid != me)
        return QStringLiteral("the folder %1 belongs to another account").arg(folder);
    if (above.st_uid != me)
        return QStringLiteral("the folder %1 lies in %2, which belongs to another account").arg(folder, parent);
    return QString();
#endif
}

void update_log::prune_old_logs()
{
    // Only names this class makes; a user's update-notes.log stays.
    static const QRegularExpression own_name(QStringLiteral("^update-(\\d{8}-\\d{6})(?:-(\\d{1,9}))?\\.log$"));
    const QString current = QFileInfo(path).fileName();
    QVector<log_name> others;
    QDir dir(log_folder);
    for (const QString &name : dir.entryList({name_prefix + QLatin1Char('*') + name_suffix}, QDir::Files)) {
        const QRegularExpressionMatch match = own_name.match(name);
        if (!match.hasMatch() || name == current)
            continue;
        const QString number = match.captured(2);
        others.push_back({match.captured(1), number.isEmpty() ? 1 : number.toInt(), name});
    }
    // The current file always stays, even when a clock set back makes it look older.
    const int keep_others = kept_logs - 1;
    if (others.size() <= keep_others)
        return;
    std::sort(others.begin(), others.end(), [](const log_name &a, const log_name &b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.number > b.number;
    });
    // A log that cannot go is no reason to bother the user; the next run tries again.
    for (int i = keep_others; i < others.size(); ++i)
        dir.remove(others[i].name);
}
