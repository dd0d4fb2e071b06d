#pragma once

#include <string>
#include <string_view>

namespace platform {

// Coloured text on a terminal. Output that goes to a file or a pipe stays plain.
class Terminal {
public:
    // The bright colours, numbered as terminals know them.
    enum class Colour { Red = 91, Green = 92, Yellow = 93, Magenta = 95 };

    // With `own`, opens the process's terminal even when standard output leads elsewhere.
    explicit Terminal(bool own);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    // A request, which the terminal may ignore.
    void widen(int columns) const;
    void write(Colour colour, std::string_view utf8) const;
    // Counts from 0, and leaves the cursor where it was.
    void writeAt(int column, int row, Colour colour, std::string_view utf8) const;

private:
    void send(const std::string& before, std::string_view text, const std::string& after) const;

    int owned_;
    int output_;
};

} // namespace platform
