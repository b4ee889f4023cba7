/*
 * Keeps the records in a folder below the user's local data location and the logs in a subfolder
 * of it. There is no machine folder here, so no account counts as its owner.
 */
#include "tool_folders.h"

#include <QStandardPaths>

namespace {
QString local_folder()
{
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty location stays empty; appending to it would name a folder at the drive's root.
    return local.isEmpty() ? QString() : local + QStringLiteral("/vyrn-updater");
}
} // namespace

QString tool_folders::logs(QString *note)
{
    if (note)
        note->clear();
    const QString folder = local_folder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/logs");
}

QString tool_folders::records()
{
    return local_folder();
}

QString tool_folders::machine_records()
{
    return QString();
}

bool tool_folders::is_machine_account()
{
    return false;
}
