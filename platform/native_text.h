#pragma once

#include <string>
#include <string_view>

namespace platform {

// Decodes text in the system's 8-bit encoding up to its first zero. A byte that makes no sense
// there is taken as Latin-1.
std::wstring widen(std::string_view text);

// The calling thread's last system error, and what the system calls an error.
int lastError();
std::wstring errorText(int error);

} // namespace platform
