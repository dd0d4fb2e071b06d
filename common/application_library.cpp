#include "common/application_library.h"

namespace kiv_module {

bool ApplicationLibrary::bind(platform::LibraryHandle library)
{
    Exports found;
    const bool complete = resolve(library, "AppSetupLog", found.setupLog) &&
                          resolve(library, "AppAcquireTID", found.acquireTid) &&
                          resolve(library, "AppStartup", found.startup) &&
                          resolve(library, "AppRegisterView", found.registerView) &&
                          resolve(library, "AppDoAction", found.doAction);
    exports_ = complete ? found : Exports{};
    return complete;
}

void ApplicationLibrary::AppSetupLog(kiv_log::Log* log) const
{
    if (exports_.setupLog)
        exports_.setupLog(log);
}

int ApplicationLibrary::AppAcquireTID() const
{
    return exports_.acquireTid ? exports_.acquireTid() : -1;
}

int ApplicationLibrary::AppStartup() const
{
    return exports_.startup ? exports_.startup() : -1;
}

int ApplicationLibrary::AppRegisterView(Value id, Value view) const
{
    return exports_.registerView ? exports_.registerView(id, view) : -1;
}

void ApplicationLibrary::AppDoAction(Value action, Value wparam, Value lparam) const
{
    if (exports_.doAction)
        exports_.doAction(action, wparam, lparam);
}

} // namespace kiv_module
