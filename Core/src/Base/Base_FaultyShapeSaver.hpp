#pragma once

#include <Base/Base_Export.hpp>
#include <Base/Base_UTF16String.hpp>

#include <optional>

namespace orvek::internal {

//! Gives the dumps of shapes that failed to convert a place on disk.
class ORVEK_CORE_EXPORT Base_FaultyShapeSaver
{
public:
    //! Creates a folder below `root`, and `root` itself if need be. Its name is `name`, which must be safe as that of a
    //! file, and a number. No other call gets the same folder, on any thread or in any process. None when it cannot be
    //! created.
    static std::optional<Base_UTF16String> MakeSaverDirectory(const Base_UTF16String& root,
                                                              const Base_UTF16String& name);
};

} // namespace orvek::internal
