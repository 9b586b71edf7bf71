#pragma once

#include <Base/Base_Export.hpp>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <string>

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

//! The fault of a shape that has a shell with free edges.
inline constexpr const char* AlgoFix_kOpenShell = "a shell is not closed";

//! The fault of a solid with a void that its outer shell does not enclose.
inline constexpr const char* AlgoFix_kStrayVoid = "a void does not lie inside its outer shell";

//! What `BRepCheck_Analyzer` finds wrong with the shape, as a phrase that completes "is invalid: "; empty when the
//! shape is valid.
ORVEK_CORE_EXPORT std::string AlgoFix_Fault(const TopoDS_Shape& shape);

//! The fault of a face: the cheap tests first, and `BRepCheck_Analyzer` for a face that they doubt.
ORVEK_CORE_EXPORT std::string AlgoFix_FaceFault(const TopoDS_Face& face);

//! Whether every edge of the shell, seams and edges at poles aside, bounds two of its faces, and runs the opposite way
//! in each; the cheap test for the shell of a solid.
ORVEK_CORE_EXPORT bool AlgoFix_IsClosedShell(const TopoDS_Shape& shell);

//! Whether the faces of the shell are connected over shared edges, and no edge is used twice the same way; the cheap
//! test for a shell that lies in no solid.
ORVEK_CORE_EXPORT bool AlgoFix_IsSoundSheet(const TopoDS_Shape& shell);

} // namespace orvek::internal
