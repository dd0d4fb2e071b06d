#include "common/api_error.h"

#include "platform/native_text.h"

std::wstring FormatApiError(const wchar_t* apiName)
{
    const int error = platform::lastError();
    return std::wstring(L"[") + apiName + L"] API执行失败!\r\n错误码[" + std::to_wstring(error) +
           L"]: " + platform::errorText(error) + L"\r\n";
}
