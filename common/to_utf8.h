#pragma once

#include <string>
#include <string_view>

// Independent of the locale. Ends before the first character that would exceed `maxBytes`.
std::string toUtf8(std::wstring_view text, std::size_t maxBytes = std::string::npos);
