#pragma once

#include <Base/Base_Export.hpp>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

namespace orvek::internal {

//! A length for which the resolution of every surface still grows in proportion to the length, so that one
//! resolution per face serves every vertex; for longer ones it is underestimated, which errs on the side of doubt.
inline constexpr double AlgoFix_kResolvedLength = 1e-4;

//! Whether cheap tests find nothing for which `BRepCheck_Analyzer` could reject the face.
//!
//! The tests look for what a repair can get wrong: a curve that is missing, curve ends that miss their vertices, a
//! p-curve that strays from its edge, a loop that does not close in 3D or in the parameters, passes a vertex twice or
//! crosses itself or another loop, and loops that run the wrong way. False means only that the face is in doubt; true
//! is meant to be trusted. Reads the face and nothing else, so faces may be tested on several threads at once.
ORVEK_CORE_EXPORT bool AlgoFix_LooksValid(const TopoDS_Face& face);

//! Whether the edge has a p-curve on the face that agrees with its curve and its vertices within their tolerances.
ORVEK_CORE_EXPORT bool AlgoFix_FitsFace(const TopoDS_Edge& edge, const TopoDS_Face& face);

} // namespace orvek::internal
