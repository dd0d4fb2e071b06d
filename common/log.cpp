#include "common/log.h"

#include "platform/local_time.h"

#include <array>
#include <cstdarg>
#include <cwchar>

namespace kiv_log {
namespace {

void printFormatted(const Log* log, Level level, const wchar_t* format, va_list arguments)
{
    if (!log)
        return;
    // A text that does not fit counts as an error, but leaves its beginning in the buffer.
    std::array<wchar_t, 1024> text{};
    std::vswprintf(text.data(), text.size(), format, arguments);
    text.back() = L'\0';
    log->print(level, level == kStatusLine ? L"" : Log::timestamp(), text.data());
}

} // namespace

void Log::addPrinter(Printer* printer)
{
    printers_.push_back(printer);
}

void Log::print(int level, const std::wstring& prefix, const std::wstring& text) const
{
    for (Printer* printer : printers_)
        printer->print(level, prefix, text);
}

std::wstring Log::timestamp()
{
    const std::tm now = platform::localTime();
    std::array<wchar_t, 32> text{};
    std::wcsftime(text.data(), text.size(), L"%Y-%m-%d %H:%M:%S ", &now);
    return text.data();
}

// A function cannot pass its "..." on, so each level has to open the list itself.
#define DEFINE_LOG_LEVEL(name, level)                                                              \
    void name(const Log* log, const wchar_t* format, ...)                                          \
    {                                                                                              \
        va_list arguments;                                                                         \
        va_start(arguments, format);                                                               \
        printFormatted(log, level, format, arguments);                                             \
        va_end(arguments);                                                                         \
    }

DEFINE_LOG_LEVEL(logLevel1, kProgress)
DEFINE_LOG_LEVEL(logLevel2, kFailure)
DEFINE_LOG_LEVEL(logLevel3, kDeviceText)
DEFINE_LOG_LEVEL(logLevel4, kStep)
DEFINE_LOG_LEVEL(logLevel5, kStatusLine)

} // namespace kiv_log
