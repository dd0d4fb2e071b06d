#pragma once

#include "common/log.h"
#include "platform/terminal.h"

#include <mutex>

namespace kiv_log {

// Shows the log on the terminal, one colour per level and without time stamps. Status lines go to
// a column of their own, right of the running text.
class ConsolePrinter : public Printer {
public:
    // With `allocate`, uses the process's terminal even when standard output leads elsewhere.
    explicit ConsolePrinter(bool allocate);

    void print(int level, const std::wstring& prefix, const std::wstring& text) override;

private:
    std::mutex mutex_;
    platform::Terminal terminal_;
    int statusRow_ = 0;
};

} // namespace kiv_log
