#pragma once

#include <filesystem>
#include <string>

//! The only calls into the operating system.
namespace orvek::internal::Base_System {

//! Loads a shared library for good and finds one of its C functions. Null, with a reason, when either is missing.
void* LoadFunction(const std::filesystem::path& library, const char* name, std::string& reason);

constexpr std::size_t kHugePageSize = 2 << 20;

//! Fresh memory, in huge pages where the system offers them; null when there is none. The size is a multiple of
//! kHugePageSize.
void* MapHugePages(std::size_t size);
void UnmapPages(void* memory, std::size_t size);

} // namespace orvek::internal::Base_System
