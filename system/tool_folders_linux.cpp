#include "tool_folders.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#if !defined(VYRN_SYSTEM_STATE_FOLDER)
#define VYRN_SYSTEM_STATE_FOLDER "/var/lib/vyrn-updater"
#endif

namespace {

// A path from the environment, or empty with `note` saying why it is not
// used. Only bytes that come back unchanged from text are taken: any other
// path would name another folder than the one meant.
QString path_from_environment(const char *variable, QString &note)
{
    const QByteArray bytes = qgetenv(variable);
    if (bytes.isEmpty())
        return QString();
    const QString path = QFile::decodeName(bytes);
    if (QFile::encodeName(path) != bytes) {
        note = QStringLiteral("%1 is not valid in this system's file name encoding").arg(QLatin1String(variable));
        return QString();
    }
    // The XDG rules ignore a relative value; so does the rest of the system.
    if (!QDir::isAbsolutePath(path)) {
        note = QStringLiteral("%1 is not an absolute path").arg(QLatin1String(variable));
        return QString();
    }
    return path;
}

// HOME, else the account's own home folder; never the root of the file
// system, where Qt's home path falls back to.
QString home_folder(QString &note)
{
    QString home = path_from_environment("HOME", note);
    if (!home.isEmpty())
        return home;
    passwd entry{};
    passwd *found = nullptr;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(int(size > 0 ? size : 16384), '\0');
    if (getpwuid_r(getuid(), &entry, buffer.data(), std::size_t(buffer.size()), &found) == 0 && found
        && found->pw_dir) {
        const QByteArray bytes(found->pw_dir);
        home = QFile::decodeName(bytes);
        if (QFile::encodeName(home) == bytes && QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QDir::rootPath())
            return home;
    }
    return QString();
}

} // namespace

QString tool_folders::logs(QString *note)
{
    // Qt 5 knows no location for state files.
    QString state_note;
    QString base = path_from_environment("XDG_STATE_HOME", state_note);
    QString home_note;
    if (base.isEmpty()) {
        const QString home = home_folder(home_note);
        if (!home.isEmpty())
            base = home + QStringLiteral("/.local/state");
    }
    if (note) {
        *note = state_note.isEmpty() ? QString() : state_note + QStringLiteral(": the default folder is used");
        if (base.isEmpty())
            *note = QStringLiteral("no home folder is known (HOME is unset or unusable)");
    }
    return base.isEmpty() ? QString() : QDir::cleanPath(base + QStringLiteral("/vyrn-updater"));
}

QString tool_folders::records()
{
    return logs();
}

QString tool_folders::machine_records()
{
    return QStringLiteral(VYRN_SYSTEM_STATE_FOLDER);
}

bool tool_folders::is_machine_account()
{
    return geteuid() == 0;
}
