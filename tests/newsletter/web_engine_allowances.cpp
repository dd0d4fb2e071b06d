#include "common/export.h"

// What the address sanitizer has to overlook in the one test program that starts the web engine,
// which deletes an object of its own through the wrong type and does not free its start-up state.

extern "C" TOLVAR_EXPORT const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

extern "C" TOLVAR_EXPORT const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
