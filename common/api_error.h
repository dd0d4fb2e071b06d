#pragma once

#include <string>

// Words the failure of the system call that this thread has just made.
std::wstring FormatApiError(const wchar_t* apiName);
