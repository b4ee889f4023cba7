#include "single_instance.h"

#include <QSharedMemory>

bool claim_single_instance(QSharedMemory &guard)
{
    guard.setKey(QStringLiteral("tarnwick_tools"));
    if (guard.attach(QSharedMemory::ReadWrite)) {
        // On Linux the segment outlives a copy that was killed. Detaching
        // removes it when no live copy holds it any more; a live copy keeps
        // it, and the create below then fails.
        guard.detach();
    }
    return guard.create(1, QSharedMemory::ReadWrite);
}
