#include "platform/shared_library.h"

#include <dlfcn.h>
#include <link.h>

namespace platform {

LibraryHandle loadLibrary(const std::filesystem::path& file)
{
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

bool freeLibrary(LibraryHandle library)
{
    return library && dlclose(library) == 0;
}

void* findExport(LibraryHandle library, const char* name)
{
    return library ? dlsym(library, name) : nullptr;
}

std::filesystem::path moduleFile(LibraryHandle library)
{
    if (!library) {
        std::error_code ignored;
        return std::filesystem::read_symlink("/proc/self/exe", ignored);
    }
    const link_map* map = nullptr;
    return dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 ? map->l_name : "";
}

} // namespace platform
