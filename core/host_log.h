#pragma once

#include "common/log.h"

#include <array>

// core has no log of its own: it writes to the host's, if it was given one.
namespace kiv_core {

using enum kiv_log::Level;

inline constexpr const wchar_t* kLogPrefix = L"core.dll: ";

void setHostLog(const kiv_log::Log* log);
const kiv_log::Log* hostLog();

// Writes the text behind the library's prefix.
void logText(kiv_log::Level level, const std::wstring& text);

template <typename... Arguments>
void logFormat(kiv_log::Level level, const wchar_t* format, Arguments... arguments)
{
    constexpr std::array kWriters{kiv_log::logLevel1, kiv_log::logLevel2, kiv_log::logLevel3,
                                  kiv_log::logLevel4};
    kWriters.at(level - kProgress)(hostLog(), format, arguments...);
}

// Ends the line that announced a step, and passes the step's result on.
bool logOutcome(bool succeeded, const wchar_t* success = L" SUCCEEDED\n",
                const wchar_t* failure = L" FAILED\n");

} // namespace kiv_core
