#include "file_version.h"

QStringList file_version_record(const QString &path)
{
    Q_UNUSED(path)
    return {}; // ELF libraries carry no version resource
}
