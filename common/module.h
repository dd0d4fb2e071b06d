#pragma once

#include "platform/shared_library.h"

#include <filesystem>
#include <list>

namespace kiv_module {

using PathList = std::list<std::filesystem::path>;

// The folder of a loaded library, or of the program for null. It ends with a separator.
std::filesystem::path moduleDirectory(platform::LibraryHandle module);

// Makes the folder current and appends its shared libraries, sorted by name. When there are none,
// the list is emptied and the result is false.
bool listDllsIn(const std::filesystem::path& folder, PathList& paths);
bool scanDllFolder(PathList& paths);
bool scanDllSubFolder(const std::filesystem::path& name, PathList& paths);

// A shared library that is recognised by its exports, not by its file name.
class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    // The library stays loaded: its threads and static objects may still be in use.
    virtual ~Module() = default;

    // Binds the first library of the list that fits, and takes it off the list.
    bool load(PathList& paths);
    bool loadFile(const std::filesystem::path& file);
    bool unload();

protected:
    // Sets every function pointer, or none when an export is missing (as all are for null).
    virtual bool bind(platform::LibraryHandle library) = 0;

    template <typename Function>
    static bool resolve(platform::LibraryHandle library, const char* name, Function*& function)
    {
        function = reinterpret_cast<Function*>(platform::findExport(library, name));
        return function != nullptr;
    }

private:
    platform::LibraryHandle handle_ = nullptr;
};

} // namespace kiv_module
