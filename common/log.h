#pragma once

#include "common/singleton.h"

#include <string>
#include <vector>

namespace kiv_log {

enum Level : int { kProgress = 1, kFailure = 2, kDeviceText = 3, kStep = 4, kStatusLine = 5 };

// One destination of the log. It is called from several threads at once.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void print(int level, const std::wstring& prefix, const std::wstring& text) = 0;
};

// Hands every line to its printers. The libraries get the program's log by pointer.
class Log : public singleton<Log> {
public:
    // The printer must outlive the log, and be added before other threads know the log.
    void addPrinter(Printer* printer);
    void print(int level, const std::wstring& prefix, const std::wstring& text) const;
    static std::wstring timestamp();

private:
    std::vector<Printer*> printers_;
};

// printf-style, with %ls for wide text. A line is cut at 1023 characters; a null log takes nothing.
void logLevel1(const Log* log, const wchar_t* format, ...);
void logLevel2(const Log* log, const wchar_t* format, ...);
void logLevel3(const Log* log, const wchar_t* format, ...);
void logLevel4(const Log* log, const wchar_t* format, ...);
// Status lines carry no time stamp.
void logLevel5(const Log* log, const wchar_t* format, ...);

} // namespace kiv_log
