#pragma once

#include "common/log.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace kiv_log {

// Writes the log to a file as UTF-8, each line at once. It is silent if the file cannot be made.
class FilePrinter : public Printer {
public:
    static constexpr int kEveryLevel = 0;

    // Empties the file. A filter other than kEveryLevel lets only that level through.
    FilePrinter(const std::filesystem::path& file, int levelFilter);

    void print(int level, const std::wstring& prefix, const std::wstring& text) override;

private:
    int levelFilter_;
    std::mutex mutex_;
    std::ofstream file_;
};

} // namespace kiv_log
