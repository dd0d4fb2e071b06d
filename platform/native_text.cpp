#include "platform/native_text.h"

#include <cerrno>
#include <cwchar>
#include <system_error>

namespace platform {

std::wstring widen(std::string_view text)
{
    std::wstring wide;
    while (!text.empty() && text.front() != '\0') {
        std::mbstate_t state{};
        wchar_t character = 0;
        const std::size_t used = std::mbrtowc(&character, text.data(), text.size(), &state);
        const bool valid = used <= text.size();
        wide += valid ? character : static_cast<unsigned char>(text.front());
        text.remove_prefix(valid ? used : 1);
    }
    return wide;
}

int lastError()
{
    return errno;
}

std::wstring errorText(int error)
{
    return widen(std::system_category().message(error));
}

} // namespace platform
