#pragma once

#include <filesystem>

// Loading of shared libraries at run time.
namespace platform {

using LibraryHandle = void*;

inline constexpr const char* kLibrarySuffix = ".so";

// Null when the file is no loadable library.
LibraryHandle loadLibrary(const std::filesystem::path& file);
bool freeLibrary(LibraryHandle library);
void* findExport(LibraryHandle library, const char* name);

// The file of a loaded library, or of the running program for null.
std::filesystem::path moduleFile(LibraryHandle library);

} // namespace platform
