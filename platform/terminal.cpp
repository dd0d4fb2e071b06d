#include "platform/terminal.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {
namespace {

const std::string kPlainColour = "\033[0m";
const std::string kSaveCursor = "\0337";
const std::string kRestoreCursor = "\0338";

std::string switchTo(Terminal::Colour colour)
{
    return "\033[" + std::to_string(static_cast<int>(colour)) + 'm';
}

// Text from the controller must not be able to give the terminal orders.
std::string withoutControls(std::string_view utf8)
{
    std::string text;
    for (const unsigned char byte : utf8) {
        const bool upperControl = byte >= 0x80 && byte < 0xA0 && text.ends_with('\xC2');
        const bool lowerControl = byte < ' ' && byte != '\n' && byte != '\r' && byte != '\t';
        if (upperControl)
            text.pop_back();
        text += upperControl || lowerControl ? '?' : static_cast<char>(byte);
    }
    return text;
}

void writeAll(int output, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(output, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
}

} // namespace

Terminal::Terminal(bool own)
    : owned_(own ? open("/dev/tty", O_WRONLY | O_CLOEXEC) : -1),
      output_(owned_ >= 0 ? owned_ : STDOUT_FILENO)
{}

Terminal::~Terminal()
{
    if (owned_ >= 0)
        close(owned_);
}

void Terminal::widen(int columns) const
{
    winsize size{};
    if (ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        writeAll(output_, "\033[8;" + std::to_string(size.ws_row) + ';' +
                              std::to_string(size.ws_col + columns) + 't');
}

void Terminal::write(Colour colour, std::string_view utf8) const
{
    send(switchTo(colour), utf8, kPlainColour);
}

void Terminal::writeAt(int column, int row, Colour colour, std::string_view utf8) const
{
    const std::string move =
        "\033[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
    send(kSaveCursor + move + switchTo(colour), utf8, kPlainColour + kRestoreCursor);
}

void Terminal::send(const std::string& before, std::string_view text,
                    const std::string& after) const
{
    const std::string shown = withoutControls(text);
    writeAll(output_, isatty(output_) ? before + shown + after : shown);
}

} // namespace platform
