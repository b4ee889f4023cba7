// The recordings of tests/recordings/ and what each run came to: one row per
// recording, the one place a new one (a real mouse's log, say) is added.
#pragma once

#include <QString>
#include <QtTest>

namespace recording_cases {

struct recording_case {
    const char *name; // tests/recordings/<name>.log
    const char *outcome;
    int exit_code; // vyrn-update flash's
};

inline constexpr recording_case all[] = {
    {"success", "success", 0},
    {"found-in-bootloader", "success", 0},
    {"bootloader-late", "success", 0},
    {"no-mouse", "no_device", 69},
    {"two-mice", "several_devices", 69},
    {"bootloader-never", "device_failed", 74},
    {"switch-refused", "device_failed", 74},
    {"erase-failed", "device_failed", 74},
    {"write-failed", "device_failed", 74},
    {"check-failed", "device_failed", 74},
    {"restart-failed", "device_failed", 74},
    {"restart-never-ends", "device_failed", 74},
    {"identity-refused", "device_failed", 74},
    {"read-back-failed", "device_failed", 74},
    {"read-back-wrong", "device_failed", 74},
};

inline QString path(const QString &name)
{
    return QStringLiteral(VYRN_RECORDINGS_DIR "/%1.log").arg(name);
}

// Columns name, outcome, exit_code: a row per recording.
inline void add_rows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("exit_code");
    for (const recording_case &c : all)
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << QString::fromLatin1(c.outcome) << c.exit_code;
}

} // namespace recording_cases
