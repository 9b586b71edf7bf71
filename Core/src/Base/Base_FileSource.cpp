#include <Base/Base_FileSource.hpp>

#include <Base/Base_Helper.hpp>

#include <fstream>

namespace orvek::internal {
namespace {

std::optional<Base_String> ReadAll(std::istream& stream, std::size_t expectedSize)
{
    if (!stream)
        return std::nullopt;

    Base_String bytes;
    bytes.reserve(expectedSize);
    Base_String block(1 << 16, '\0');
    // Through the buffer, because reaching the end throws on a stream whose owner has asked for exceptions.
    while (const auto count = stream.rdbuf()->sgetn(block.data(), static_cast<std::streamsize>(block.size())))
        bytes.append(block.data(), static_cast<std::size_t>(count));
    return bytes;
}

} // namespace

std::optional<Base_String> Base_FileSource::Load(const Base_UTF16String& path) const
try {
    if (myProvider) {
        const auto stream = myProvider(path);
        return stream ? ReadAll(*stream, 0) : std::nullopt;
    }

    // Only a regular file has a size; a device or a pipe might never end.
    std::error_code error;
    const auto size = std::filesystem::file_size(path.ToPath(), error);
    if (error || !Base_Helper::FileExists(path))
        return std::nullopt;
    std::ifstream file(path.ToPath(), std::ios::binary);
    return ReadAll(file, size);
} catch (const std::ios_base::failure&) {
    return std::nullopt;
}

} // namespace orvek::internal
