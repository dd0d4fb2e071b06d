#include "platform/local_time.h"

namespace platform {

std::tm localTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

} // namespace platform
