#include "common/module.h"

#include <algorithm>
#include <utility>

namespace kiv_module {

std::filesystem::path moduleDirectory(platform::LibraryHandle module)
{
    return platform::moduleFile(module).remove_filename();
}

bool listDllsIn(const std::filesystem::path& folder, PathList& paths)
{
    PathList found;
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (!error) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() == platform::kLibrarySuffix)
                found.push_back(entry.path());
        }
    }
    if (found.empty()) {
        paths.clear();
        return false;
    }
    found.sort();
    paths.splice(paths.end(), found);
    return true;
}

bool scanDllFolder(PathList& paths)
{
    return listDllsIn(moduleDirectory(nullptr), paths);
}

bool scanDllSubFolder(const std::filesystem::path& name, PathList& paths)
{
    return listDllsIn(moduleDirectory(nullptr) / name, paths);
}

bool Module::load(PathList& paths)
{
    const auto bound =
        std::find_if(paths.begin(), paths.end(), [this](auto& file) { return loadFile(file); });
    if (bound == paths.end())
        return false;
    paths.erase(bound);
    return true;
}

bool Module::loadFile(const std::filesystem::path& file)
{
    handle_ = platform::loadLibrary(file);
    return bind(handle_);
}

bool Module::unload()
{
    bind(nullptr);
    return platform::freeLibrary(std::exchange(handle_, nullptr));
}

} // namespace kiv_module
