#include "common/console_printer.h"

#include "common/to_utf8.h"

namespace kiv_log {
namespace {

using Colour = platform::Terminal::Colour;

constexpr int kStatusColumn = 100;
constexpr int kStatusRows = 40;
constexpr int kExtraColumns = 80;

Colour colourOf(int level)
{
    switch (level) {
    case kProgress:
    case kStatusLine:
        return Colour::Green;
    case kFailure:
        return Colour::Red;
    case kStep:
        return Colour::Yellow;
    default:
        return Colour::Magenta;
    }
}

} // namespace

ConsolePrinter::ConsolePrinter(bool allocate) : terminal_(allocate)
{
    terminal_.widen(kExtraColumns);
}

void ConsolePrinter::print(int level, const std::wstring& /*prefix*/, const std::wstring& text)
{
    const std::lock_guard lock(mutex_);
    if (level == kStatusLine) {
        terminal_.writeAt(kStatusColumn, statusRow_, colourOf(level), toUtf8(text));
        statusRow_ = (statusRow_ + 1) % kStatusRows;
    } else {
        terminal_.write(colourOf(level), toUtf8(text));
    }
}

} // namespace kiv_log
