#pragma once

#include <filesystem>
#include <string>

//! The only calls into the operating system.
namespace orvek::internal::Base_System {

//! Loads a shared library for good and finds one of its C functions. Null, with a reason, when either is missing.
void* LoadFunction(const std::filesystem::path& library, const char* name, std::string& reason);

} // namespace orvek::internal::Base_System
