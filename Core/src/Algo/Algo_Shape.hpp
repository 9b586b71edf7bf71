#pragma once

#include <Base/Base_Export.hpp>

#include <TopoDS_Shape.hxx>

namespace orvek::internal {

class ORVEK_CORE_EXPORT Algo_Shape
{
public:
    //! Adds `child` to `parent`. Adding changes the child's flags, so this locks it: other threads may use the child
    //! meanwhile, but not the parent.
    static void Add(TopoDS_Shape& parent, const TopoDS_Shape& child);

    //! The content of a compound that holds just one shape; any other shape as it is.
    static TopoDS_Shape TrySimplify(const TopoDS_Shape& shape);
};

} // namespace orvek::internal
