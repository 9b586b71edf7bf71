/*
 * Gives a test a scratch directory of its own under the system's temporary folder, and moves raw
 * bytes in and out of it by UTF-8 name. Write, Read and Files all start from the one path that the
 * constructor settles.
 */
#include <Support/TemporaryFolder.hpp>

#include <algorithm>
#include <fstream>
#include <random>

namespace orvek::test {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    std::random_device random;
    // create_directory returns false for a folder that already exists, so a number in use leads to
    // another draw; other failures throw.
    do
        myPath = fs::temp_directory_path() / ("orvek-" + std::to_string(random()));
    while (!fs::create_directory(myPath));
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(myPath, ignored);
}

fs::path TemporaryFolder::operator/(std::string_view name) const
{
    // Going through char8_t makes the path decode the name as UTF-8, not in the platform's narrow
    // encoding.
    return myPath / std::u8string(name.begin(), name.end());
}

fs::path TemporaryFolder::Write(std::string_view name, std::string_view contents) const
{
    const fs::path path = *this / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

std::string TemporaryFolder::Read(std::string_view name) const
{
    std::ifstream file(*this / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> TemporaryFolder::Files() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(myPath)) {
        const std::u8string name = entry.path().lexically_relative(myPath).generic_u8string();
        if (entry.is_regular_file())
            names.emplace_back(name.begin(), name.end());
    }
    // Directory iteration has no specified order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace orvek::test
