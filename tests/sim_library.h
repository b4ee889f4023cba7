// Test access to the simulated device library in bin/: loads it the way the
// tool does and drives its control entry points.
#pragma once

#include "sim_control_api.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <QStringList>

class SimLibrary {
public:
    // <applicationDirPath>/libdc.so (libdc.dll on Windows).
    static QString defaultPath();
    // The build without the callback registrations.
    static QString noCallbackPath();

    // Like QLibrary, leaves the library loaded when destroyed: the code under
    // test may still be using it.
    explicit SimLibrary(const QString &path = defaultPath());
    SimLibrary(const SimLibrary &) = delete;
    SimLibrary &operator=(const SimLibrary &) = delete;

    bool load();
    bool unload();
    bool isLoaded() const { return m_control != nullptr; }
    QString errorString() const { return m_error; }

    // Any exported name; null when missing. Loads on first use.
    QFunctionPointer resolve(const char *name);
    template <typename Fn>
    Fn entry(const char *name)
    {
        return reinterpret_cast<Fn>(resolve(name));
    }

    // Resets the simulated world and applies `config`; false (with
    // errorString()) when the library is missing or rejects it.
    bool configure(const QString &config = QString());

    QStringList log();   // one call per entry, "name(args) = rc"
    QStringList calls(); // just the names, in order
    QByteArray rom();
    QByteArray identity();
    int mode(); // dc_sim::mode_normal / mode_boot / mode_restarting, -1 when not loaded
    // Delivers `code` through the registered event callback; false when none.
    bool event(quint32 code);

private:
    QByteArray peek(const char *what);

    QLibrary m_library;
    QString m_error;
    dc_sim::fn_control m_control = nullptr;
    dc_sim::fn_log m_log = nullptr;
    dc_sim::fn_peek m_peek = nullptr;
    dc_sim::fn_event m_event = nullptr;
};
