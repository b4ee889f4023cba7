#include "resume_watch.h"

#include <QMetaObject>

// No wake-ups are heard here: nothing runs in the background.
void resume_watch::start_listening()
{
    QMetaObject::invokeMethod(this, "on_failed", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("not watched on this system")));
}

void resume_watch::stop_listening() {}

void resume_watch::give_up_on_connect() {}

void resume_watch::join_listener() {}
