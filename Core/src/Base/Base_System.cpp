#include <Base/Base_System.hpp>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <sys/mman.h>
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

void* MapHugePages(std::size_t size)
{
#ifdef _WIN32
    // Large pages need a privilege there.
    return VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#else
    // Only aligned stretches get huge pages, so map more than needed and trim both ends.
    const std::size_t padded = size + kHugePageSize;
    void* mapped =
        padded < size ? MAP_FAILED : mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;

    const std::size_t lead = -reinterpret_cast<std::uintptr_t>(mapped) % kHugePageSize;
    char* memory = static_cast<char*>(mapped) + lead;
    if (lead > 0)
        munmap(mapped, lead);
    munmap(memory + size, kHugePageSize - lead);
#ifdef MADV_HUGEPAGE
    madvise(memory, size, MADV_HUGEPAGE);
#endif
    return memory;
#endif
}

void UnmapPages(void* memory, [[maybe_unused]] std::size_t size)
{
#ifdef _WIN32
    VirtualFree(memory, 0, MEM_RELEASE);
#else
    munmap(memory, size);
#endif
}

} // namespace orvek::internal::Base_System
