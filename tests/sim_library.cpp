#include "sim_library.h"

#include <QCoreApplication>
#include <QDir>

QString SimLibrary::defaultPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(dc::library_file_name));
}

QString SimLibrary::noCallbackPath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("nocb/") + QString::fromLatin1(dc::library_file_name));
}

SimLibrary::SimLibrary(const QString &path) : m_library(path) {}

bool SimLibrary::load()
{
    if (isLoaded())
        return true;
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return false;
    }
    m_control = reinterpret_cast<dc_sim::fn_control>(m_library.resolve("dcSimControl"));
    m_log = reinterpret_cast<dc_sim::fn_log>(m_library.resolve("dcSimLog"));
    m_peek = reinterpret_cast<dc_sim::fn_peek>(m_library.resolve("dcSimPeek"));
    m_event = reinterpret_cast<dc_sim::fn_event>(m_library.resolve("dcSimEvent"));
    if (!m_control || !m_log || !m_peek || !m_event) {
        m_error = QStringLiteral("%1 lacks the control entry points").arg(m_library.fileName());
        m_control = nullptr;
        return false;
    }
    return true;
}

bool SimLibrary::unload()
{
    m_control = nullptr;
    m_log = nullptr;
    m_peek = nullptr;
    m_event = nullptr;
    return m_library.unload();
}

QFunctionPointer SimLibrary::resolve(const char *name)
{
    return load() ? m_library.resolve(name) : nullptr;
}

bool SimLibrary::configure(const QString &config)
{
    if (!load())
        return false;
    if (m_control(config.toUtf8().constData()) != 0) {
        m_error = QStringLiteral("the simulated library rejected \"%1\"").arg(config);
        return false;
    }
    return true;
}

QStringList SimLibrary::log()
{
    if (!load())
        return {};
    return QString::fromUtf8(m_log()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList SimLibrary::calls()
{
    QStringList names;
    for (const QString &line : log())
        names << line.left(line.indexOf(QLatin1Char('(')));
    return names;
}

QByteArray SimLibrary::peek(const char *what)
{
    if (!load())
        return {};
    const int size = m_peek(what, nullptr, 0);
    if (size < 0)
        return {};
    QByteArray bytes(size, '\0');
    if (m_peek(what, bytes.data(), size) != size)
        return {};
    return bytes;
}

QByteArray SimLibrary::rom()
{
    return peek("rom");
}

QByteArray SimLibrary::identity()
{
    return peek("identity");
}

int SimLibrary::mode()
{
    return load() ? m_peek("mode", nullptr, 0) : -1;
}

bool SimLibrary::event(quint32 code)
{
    return load() && m_event(code) == 0;
}
