#pragma once

#include <string>

namespace platform {

// A lock that one process per user can hold. It ends with its process, however that ends.
class NamedLock {
public:
    NamedLock() = default;
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;
    ~NamedLock();

    // False only when another holder has the name.
    bool take(const std::string& name);

private:
    int file_ = -1;
};

} // namespace platform
