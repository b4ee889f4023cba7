/*
 * Turns the platform listener's queued reports into signals, with connect_limit bounding the wait
 * for its connection. Once halted is set, reports still in the event queue are dropped.
 */
#include "resume_watch.h"

resume_watch::resume_watch(QObject *parent) : QObject(parent)
{
    connect_limit.setSingleShot(true);
    connect(&connect_limit, &QTimer::timeout, this, &resume_watch::give_up_on_connect);
}

resume_watch::~resume_watch()
{
    stop();
}

void resume_watch::start()
{
    if (started)
        return;
    started = true;
    start_listening();
}

void resume_watch::stop()
{
    if (halted)
        return;
    halted = true;
    connect_limit.stop();
    stop_listening();
}

void resume_watch::on_ready()
{
    if (halted)
        return;
    connect_limit.stop();
    heard_ready = true;
    emit listening();
}

void resume_watch::on_failed(const QString &why)
{
    if (halted)
        return;
    connect_limit.stop();
    heard_ready = false;
    reason = why;
    // Comes before the signal, so a slot called directly by unavailable() finds the listener
    // already gone.
    join_listener();
    emit unavailable(reason);
}

void resume_watch::on_woke()
{
    if (!halted)
        emit resumed();
}
