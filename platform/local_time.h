#pragma once

#include <ctime>

namespace platform {

std::tm localTime();

} // namespace platform
