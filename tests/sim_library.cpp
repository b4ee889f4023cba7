/*
 * Loads the simulated device library and turns the answers of its control entry points into Qt
 * values. The accessors go through load() first, so the library comes in on first use, and
 * control_fn doubles as the loaded flag that is_loaded() reads.
 */
#include "sim_library.h"

#include <QCoreApplication>
#include <QDir>

QString sim_library::default_path()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(dc::library_file_name));
}

QString sim_library::no_callback_path()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("nocb/") + QString::fromLatin1(dc::library_file_name));
}

sim_library::sim_library(const QString &path) : library(path) {}

bool sim_library::load()
{
    if (is_loaded())
        return true;
    if (!library.load()) {
        last_error = library.errorString();
        return false;
    }
    control_fn = reinterpret_cast<dc_sim::fn_control>(library.resolve("dcSimControl"));
    log_fn = reinterpret_cast<dc_sim::fn_log>(library.resolve("dcSimLog"));
    peek_fn = reinterpret_cast<dc_sim::fn_peek>(library.resolve("dcSimPeek"));
    event_fn = reinterpret_cast<dc_sim::fn_event>(library.resolve("dcSimEvent"));
    if (!control_fn || !log_fn || !peek_fn || !event_fn) {
        last_error = QStringLiteral("%1 lacks the control entry points").arg(library.fileName());
        // Clearing control_fn is enough, since is_loaded() looks at nothing else; the next load()
        // resolves all four again.
        control_fn = nullptr;
        return false;
    }
    return true;
}

bool sim_library::unload()
{
    // Pointers into the library must not outlive it, and the null control_fn makes a later load()
    // resolve afresh.
    control_fn = nullptr;
    log_fn = nullptr;
    peek_fn = nullptr;
    event_fn = nullptr;
    return library.unload();
}

QFunctionPointer sim_library::resolve(const char *name)
{
    return load() ? library.resolve(name) : nullptr;
}

bool sim_library::configure(const QString &config)
{
    if (!load())
        return false;
    if (control_fn(config.toUtf8().constData()) != 0) {
        last_error = QStringLiteral("the simulated library rejected \"%1\"").arg(config);
        return false;
    }
    return true;
}

QStringList sim_library::log()
{
    if (!load())
        return {};
    return QString::fromUtf8(log_fn()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList sim_library::calls()
{
    QStringList names;
    // A line without a parenthesis gives -1, and left(-1) returns the whole line.
    for (const QString &line : log())
        names << line.left(line.indexOf(QLatin1Char('(')));
    return names;
}

QByteArray sim_library::peek(const char *what)
{
    if (!load())
        return {};
    // A null buffer asks for the size alone; the second call must then report exactly that size,
    // or the result is empty.
    const int size = peek_fn(what, nullptr, 0);
    if (size < 0)
        return {};
    QByteArray bytes(size, '\0');
    if (peek_fn(what, bytes.data(), size) != size)
        return {};
    return bytes;
}

QByteArray sim_library::rom()
{
    return peek("rom");
}

QByteArray sim_library::identity()
{
    return peek("identity");
}

int sim_library::mode()
{
    // Without a buffer, the return value itself is the answer.
    return load() ? peek_fn("mode", nullptr, 0) : -1;
}

int sim_library::mice()
{
    return load() ? peek_fn("mice", nullptr, 0) : -1;
}

bool sim_library::event(quint32 code)
{
    return load() && event_fn(code) == 0;
}
