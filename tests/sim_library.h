// Test access to the simulated device library in bin/: loads it the way the
// tool does and drives its control entry points.
#pragma once

#include "sim_control_api.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <QStringList>

class sim_library {
public:
    // <applicationDirPath>/libdc.so (libdc.dll on Windows).
    static QString default_path();
    // The build without the callback registrations.
    static QString no_callback_path();

    // Like QLibrary, leaves the library loaded when destroyed: the code under
    // test may still be using it.
    explicit sim_library(const QString &path = default_path());
    sim_library(const sim_library &) = delete;
    sim_library &operator=(const sim_library &) = delete;

    bool load();
    bool unload();
    bool is_loaded() const { return control_fn != nullptr; }
    QString error_string() const { return last_error; }

    // Any exported name; null when missing. Loads on first use.
    QFunctionPointer resolve(const char *name);
    template <typename F> F entry(const char *name) { return reinterpret_cast<F>(resolve(name)); }

    // Resets the simulated world and applies `config`; false (with
    // error_string()) when the library is missing or rejects it.
    bool configure(const QString &config = QString());

    QStringList log();   // one call per entry, "name(args) = rc"
    QStringList calls(); // just the names, in order
    QByteArray rom();
    QByteArray identity();
    int mode(); // dc_sim::mode_normal / mode_boot / mode_restarting, -1 when not loaded
    int mice(); // plugged in (as a state file last set them), -1 when not loaded
    // Delivers `code` through the registered event callback; false when none.
    bool event(quint32 code);

private:
    QByteArray peek(const char *what);

    QLibrary library;
    QString last_error;
    dc_sim::fn_control control_fn = nullptr;
    dc_sim::fn_log log_fn = nullptr;
    dc_sim::fn_peek peek_fn = nullptr;
    dc_sim::fn_event event_fn = nullptr;
};
