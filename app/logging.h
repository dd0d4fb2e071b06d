#pragma once

#include "common/log.h"

// Lines for the program's own log. They cost nothing while no log exists.

template <typename... Arguments>
void logProgress(const wchar_t* format, Arguments... arguments)
{
    kiv_log::logLevel1(kiv_log::Log::instance(), format, arguments...);
}

template <typename... Arguments>
void logFailure(const wchar_t* format, Arguments... arguments)
{
    kiv_log::logLevel2(kiv_log::Log::instance(), format, arguments...);
}

template <typename... Arguments>
void logDevice(const wchar_t* format, Arguments... arguments)
{
    kiv_log::logLevel3(kiv_log::Log::instance(), format, arguments...);
}
