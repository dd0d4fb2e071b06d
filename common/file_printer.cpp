#include "common/file_printer.h"

#include "common/to_utf8.h"

namespace kiv_log {
namespace {

constexpr std::size_t kMaxLineBytes = 1023;

} // namespace

FilePrinter::FilePrinter(const std::filesystem::path& file, int levelFilter)
    : levelFilter_(levelFilter), file_(file, std::ios::binary)
{}

void FilePrinter::print(int level, const std::wstring& prefix, const std::wstring& text)
{
    if (levelFilter_ != kEveryLevel && levelFilter_ != level)
        return;
    const std::string line = toUtf8(prefix + text, kMaxLineBytes);
    const std::lock_guard lock(mutex_);
    // A write that failed, on a full disk say, must not silence the log for good.
    file_.clear();
    file_ << line.c_str() << std::flush;
}

} // namespace kiv_log
