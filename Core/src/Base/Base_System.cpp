#include <Base/Base_System.hpp>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace orvek::internal::Base_System {

void* LoadFunction(const std::filesystem::path& library, const char* name, std::string& reason)
{
    // A bare name would be looked for along the system's search path.
    std::error_code ignored;
    const std::filesystem::path path = std::filesystem::absolute(library, ignored);
    if (path.empty()) {
        reason = "no such file";
        return nullptr;
    }

#ifdef _WIN32
    const HMODULE handle = LoadLibraryW(path.c_str());
    void* function = handle ? reinterpret_cast<void*>(GetProcAddress(handle, name)) : nullptr;
    if (!function)
        reason = std::system_category().message(static_cast<int>(GetLastError()));
#else
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* function = handle ? dlsym(handle, name) : nullptr;
    if (const char* error = function ? nullptr : dlerror())
        reason = error;
#endif
    return function;
}

} // namespace orvek::internal::Base_System
