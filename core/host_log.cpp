#include "core/host_log.h"

#include <atomic>

namespace kiv_core {
namespace {

std::atomic<const kiv_log::Log*> currentLog = nullptr;

} // namespace

void setHostLog(const kiv_log::Log* log)
{
    currentLog = log;
}

const kiv_log::Log* hostLog()
{
    return currentLog;
}

void logText(kiv_log::Level level, const std::wstring& text)
{
    if (const kiv_log::Log* log = hostLog())
        log->print(level, kiv_log::Log::timestamp(), kLogPrefix + text);
}

bool logOutcome(bool succeeded, const wchar_t* success, const wchar_t* failure)
{
    logFormat(succeeded ? kProgress : kFailure, L"%ls", succeeded ? success : failure);
    return succeeded;
}

} // namespace kiv_core
