#include "single_instance.h"

#include <QSharedMemory>

instance_claim claim_single_instance(QSharedMemory &guard, QString *why)
{
    guard.setKey(QStringLiteral("tarnwick_tools"));
    if (guard.attach(QSharedMemory::ReadWrite)) {
        // On Linux the segment outlives a copy that was killed. Detaching
        // removes it when no live copy holds it any more; a live copy keeps
        // it, and the create below then fails.
        guard.detach();
    }
    if (guard.create(1, QSharedMemory::ReadWrite))
        return instance_claim::claimed;
    if (guard.error() == QSharedMemory::AlreadyExists)
        return instance_claim::other_copy_running;
    if (why)
        *why = guard.errorString();
    return instance_claim::failed;
}
