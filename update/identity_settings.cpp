/*
 * Fills the caller's settings from an INI resource, or leaves them untouched when it is absent.
 */
#include "identity_settings.h"

#include <QFileInfo>
#include <QSettings>

const char *const identity_settings_path = ":/conf/conf.ini";

bool read_identity_settings(identity_settings &settings)
{
    const QString path = QLatin1String(identity_settings_path);
    if (!QFileInfo::exists(path))
        return false;
    QSettings file(path, QSettings::IniFormat);
    // Set before the first read, since Qt 5 otherwise takes INI bytes as Latin-1.
    file.setIniCodec("UTF-8");
    file.beginGroup(QStringLiteral("info"));
    settings.deviceid = file.value(QStringLiteral("deviceid")).toString();
    settings.fversion = file.value(QStringLiteral("fversion")).toString();
    return true;
}
