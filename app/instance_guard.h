#pragma once

#include "platform/named_lock.h"

// Keeps a second copy of the program from competing for the controller.
class InstanceGuard {
public:
    // False when another copy runs.
    bool take(const char* name) { return lock_.take(name); }

private:
    platform::NamedLock lock_;
};
