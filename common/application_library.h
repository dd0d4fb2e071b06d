#pragma once

#include "common/module.h"

#include <cstdint>

namespace kiv_log {
class Log;
}

namespace kiv_module {

// A library that holds an application module. Until it is bound, calls do nothing and give -1.
class ApplicationLibrary : public Module {
public:
    // A number or a pointer; its meaning is the library's.
    using Value = std::intptr_t;

    void AppSetupLog(kiv_log::Log* log) const;
    int AppAcquireTID() const;
    int AppStartup() const;
    int AppRegisterView(Value id, Value view) const;
    void AppDoAction(Value action, Value wparam, Value lparam) const;

protected:
    bool bind(platform::LibraryHandle library) override;

private:
    struct Exports {
        void (*setupLog)(kiv_log::Log*) = nullptr;
        int (*acquireTid)() = nullptr;
        int (*startup)() = nullptr;
        int (*registerView)(Value, Value) = nullptr;
        void (*doAction)(Value, Value, Value) = nullptr;
    };
    Exports exports_;
};

} // namespace kiv_module
