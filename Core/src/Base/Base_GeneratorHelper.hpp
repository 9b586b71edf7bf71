#pragma once

#include <Base/Base_GeneratorV2.hpp>

namespace orvek::internal {

struct ORVEK_CORE_EXPORT Base_GeneratorHelper
{
    //! Converts the surfaces and curves of the shape's faces and edges on all cores, so that pasting the shape finds
    //! them done. The topology is left to the caller's thread: which use of an edge comes first shows in the result,
    //! and must not depend on timing.
    static void ApplyConcurrentConversion(Base_GeneratorV2& generator, const TopoDS_Shape& shape);
};

} // namespace orvek::internal
