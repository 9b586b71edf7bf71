#pragma once

#include <Base/Base_Export.hpp>

#include <TopoDS_Shape.hxx>

namespace orvek::internal {

//! Whether every edge of the shell, seams and edges at poles aside, bounds two of its faces, and runs the opposite way
//! in each; the cheap test for the shell of a solid.
ORVEK_CORE_EXPORT bool AlgoFix_IsClosedShell(const TopoDS_Shape& shell);

//! Whether the faces of the shell are connected over shared edges, and no edge is used twice the same way; the cheap
//! test for a shell that lies in no solid.
ORVEK_CORE_EXPORT bool AlgoFix_IsSoundSheet(const TopoDS_Shape& shell);

} // namespace orvek::internal
