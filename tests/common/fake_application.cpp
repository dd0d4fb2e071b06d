// An application library that gives back, as its thread id, the values of its last action.
#include "common/export.h"

#include <cstdint>

namespace {
int lastAction = 0;
}

extern "C" {

TOLVAR_EXPORT void AppSetupLog(void*) {}

TOLVAR_EXPORT int AppAcquireTID()
{
    return lastAction;
}

TOLVAR_EXPORT int AppStartup()
{
    return 1;
}

TOLVAR_EXPORT int AppRegisterView(std::intptr_t id, std::intptr_t view)
{
    return static_cast<int>(10 * id + view);
}

#ifndef PARTIAL
TOLVAR_EXPORT void AppDoAction(std::intptr_t action, std::intptr_t wparam, std::intptr_t lparam)
{
    lastAction = static_cast<int>(100 * action + 10 * wparam + lparam);
}
#endif
}
