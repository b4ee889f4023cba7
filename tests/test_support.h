// Small helpers more than one test needs.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <zlib.h>

#include <ctime>

// A named child of a window (or any object), found the way the form names it.
template <typename T> T *child(const QObject &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

// CPU time the whole process has used, in seconds: compared with the wall
// clock it tells a sleeping wait from a spinning one.
inline double cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// zlib's CRC-32, the check value of update.bin and of dcCheckRom, worked out
// here rather than by the code under test.
inline quint32 crc_of(const QByteArray &bytes)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()),
                         uInt(bytes.size())));
}
