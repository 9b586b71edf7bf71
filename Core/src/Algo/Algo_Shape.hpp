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

    //! Whether the shape has shells and none of them has a free edge. Degenerated and internal edges don't count, and
    //! neither does the shape's own flag.
    static bool IsClosed(const TopoDS_Shape& shape);

    //! The shell of a solid that encloses the others, wherever it stands among them; null when there is no shell.
    static TopoDS_Shape OuterShell(const TopoDS_Shape& solid);
};

} // namespace orvek::internal
