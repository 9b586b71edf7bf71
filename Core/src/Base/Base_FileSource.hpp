#pragma once

#include <Base/Base_UTF16String.hpp>

#include <functional>
#include <optional>

namespace orvek {

//! Opens a file by its path in some store other than the disk, such as an archive. Null means that there is none.
using Base_StreamProvider = std::function<std::shared_ptr<std::istream>(const Base_UTF16String& path)>;

namespace internal {

//! Where a read gets its files: the disk, or the caller's streams.
class ORVEK_CORE_EXPORT Base_FileSource
{
public:
    Base_FileSource() = default;
    explicit Base_FileSource(Base_StreamProvider provider) : myProvider(std::move(provider)) {}

    //! The whole file; nothing when it cannot be read.
    std::optional<Base_String> Load(const Base_UTF16String& path) const;

private:
    Base_StreamProvider myProvider;
};

} // namespace internal
} // namespace orvek
