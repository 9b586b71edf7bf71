#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvek::test {

//! A new empty folder that is removed with all its contents at the end of the scope. Names are UTF-8.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return myPath; }
    std::filesystem::path operator/(std::string_view name) const;

    //! Makes the file, and the folders on its way; returns its path.
    std::filesystem::path Write(std::string_view name, std::string_view contents) const;
    std::string Read(std::string_view name) const;

    //! The relative paths of all files at any depth, sorted.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path myPath;
};

} // namespace orvek::test
