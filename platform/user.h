#pragma once

namespace platform {

bool runsAsRoot();

} // namespace platform
