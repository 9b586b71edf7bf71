#include <Base/Base_FaultyShapeSaver.hpp>

#include <atomic>
#include <filesystem>
#include <string>

namespace orvek::internal {

std::optional<Base_UTF16String> Base_FaultyShapeSaver::MakeSaverDirectory(const Base_UTF16String& root,
                                                                          const Base_UTF16String& name)
{
    // Counting on from call to call spares many parts of one name the search through each other's folders.
    static std::atomic<std::size_t> counter = 0;

    std::error_code error;
    std::filesystem::create_directories(root.ToPath(), error);
    do {
        const auto folder = root.ToPath() / (name + "_" + std::to_string(++counter)).ToPath();
        if (std::filesystem::create_directory(folder, error))
            return Base_UTF16String(folder);
    } while (!error || error == std::errc::file_exists);
    return std::nullopt;
}

} // namespace orvek::internal
