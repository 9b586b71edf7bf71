#pragma once

#include <Base/Base_UTF16String.hpp>
#include <Base/Base_Units.hpp>

#include <optional>

namespace orvek::internal {

struct ORVEK_CORE_EXPORT Base_Helper
{
    struct PathParts
    {
        Base_UTF16String directory; //!< up to and including the last separator
        Base_UTF16String fileName;
    };

    //! Makes the core's process-wide objects, so that they outlive those of the plug-in that calls this.
    static void InitStatic();

    //! True for regular files only.
    static bool FileExists(const Base_UTF16String& path);

    //! Splits after the last separator of the system: "/", and on Windows also "\\", which elsewhere may be part of a
    //! file's name.
    static PathParts SplitPath(const Base_UTF16String& path);

    //! The size of the unit in millimetres.
    static double UnitCoef(Base_LengthUnit unit);

    //! The size of the unit in radians.
    static double UnitCoef(Base_AngleUnit unit);

    //! The unit whose size is this many millimetres, if there is one.
    static std::optional<Base_LengthUnit> UnitType(double coefficient);
};

} // namespace orvek::internal
