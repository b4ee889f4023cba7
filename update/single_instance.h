#pragma once

#include <QString>

class QSharedMemory;

// The one-per-user run of the tool, shared by the window and the command
// line so that two flashers never write the mouse at once.
enum class instance_claim {
    claimed,
    other_copy_running, // the guard exists: give way
    failed,             // the guard could not be made; `why` says why
};

instance_claim claim_single_instance(QSharedMemory &guard, QString *why = nullptr);
