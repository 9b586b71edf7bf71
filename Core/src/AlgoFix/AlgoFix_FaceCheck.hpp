#pragma once

#include <Base/Base_Export.hpp>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <vector>

namespace orvek::internal {

//! A length for which the resolution of every surface still grows in proportion to the length, so that one
//! resolution per face serves every vertex; for longer ones it is underestimated, which errs on the side of doubt.
inline constexpr double AlgoFix_kResolvedLength = 1e-4;

//! Whether cheap tests find nothing for which `BRepCheck_Analyzer` could reject the face.
//!
//! The tests look for what a repair can get wrong: a curve that is missing, curve ends that miss their vertices, a
//! p-curve that strays from its edge, parameters that lie far from the origin of their curve, a loop that does not
//! close in 3D or in the parameters, passes a vertex twice or crosses itself or another loop, and loops that run the
//! wrong way. False means only that the face is in doubt; true is meant to be trusted. Reads the face and nothing else,
//! so faces may be tested on several threads at once.
ORVEK_CORE_EXPORT bool AlgoFix_LooksValid(const TopoDS_Face& face);

//! What the cheap tests leave in doubt about a face.
struct AlgoFix_FaceDoubt
{
    bool isSure = false; //!< of the face, as `AlgoFix_LooksValid`
    //! Where nothing but how two curves of a loop meet beside the vertex that they share is in doubt, the wires of
    //! those loops; empty where anything else is.
    std::vector<TopoDS_Shape> cornerWires;
};

//! The doubt that the tests of `AlgoFix_LooksValid` leave.
ORVEK_CORE_EXPORT AlgoFix_FaceDoubt AlgoFix_DoubtOf(const TopoDS_Face& face);

//! Whether the edge has a p-curve on the face that agrees with its curve and its vertices within their tolerances.
ORVEK_CORE_EXPORT bool AlgoFix_FitsFace(const TopoDS_Edge& edge, const TopoDS_Face& face);

} // namespace orvek::internal
