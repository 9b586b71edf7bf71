#pragma once

#include <Base/Base_Export.hpp>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <string>

namespace orvek::internal {

//! The fault of a shape that has a shell with free edges.
inline constexpr const char* AlgoFix_kOpenShell = "a shell is not closed";

//! The fault of a solid with a void that its outer shell does not enclose.
inline constexpr const char* AlgoFix_kStrayVoid = "a void does not lie inside its outer shell";

//! The fault of a solid with a void whose faces point into the material, as an outer shell's point out of it.
inline constexpr const char* AlgoFix_kTurnedVoid = "a void faces outwards";

//! What `BRepCheck_Analyzer` finds wrong with the shape, as a phrase that completes "is invalid: "; empty when the
//! shape is valid.
ORVEK_CORE_EXPORT std::string AlgoFix_Fault(const TopoDS_Shape& shape);

//! The fault of a face: the cheap tests first, and `BRepCheck_Analyzer` for a face that they doubt. Where they doubt
//! only how curves meet at corners, the analyzer's test of self-intersection of those loops settles it first.
ORVEK_CORE_EXPORT std::string AlgoFix_FaceFault(const TopoDS_Face& face);

} // namespace orvek::internal
