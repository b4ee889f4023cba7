#pragma once

class QSharedMemory;

// Claims the one-per-user run of the tool. False means another copy is
// running and this one must give way.
bool claim_single_instance(QSharedMemory &guard);
