#include "common/to_utf8.h"

#include <array>

namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "A wide character must hold any code point");

constexpr char32_t kReplacement = 0xFFFD;

std::string encode(char32_t code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = kReplacement;
    constexpr std::array<char32_t, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    std::string bytes(1, static_cast<char>(kLeadMarks[following] | code >> 6 * following));
    for (int rest = following - 1; rest >= 0; --rest)
        bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    return bytes;
}

} // namespace

std::string toUtf8(std::wstring_view text, std::size_t maxBytes)
{
    std::string utf8;
    for (const wchar_t character : text) {
        const std::string bytes = encode(static_cast<char32_t>(character));
        if (utf8.size() + bytes.size() > maxBytes)
            break;
        utf8 += bytes;
    }
    return utf8;
}
