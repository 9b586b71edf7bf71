#pragma once

#include <Base/Base_Export.hpp>

#include <BRepTools_ReShape.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

namespace orvek {
class Base_ProgressScope;
}

namespace orvek::internal {

//! What FixShape made of a shape.
struct AlgoFix_Result
{
    //! The repaired shape. Null when nothing of the shape could be kept.
    TopoDS_Shape shape;

    //! Never null. For a sub-shape s of the input, one call of `history->Value(s)` gives what stands for it in the
    //! result: s itself (the usual case), another shape, a compound of the pieces that s was cut into, or a null
    //! shape when s was dropped. Compare with `IsSame`: the orientation may have changed.
    Handle(BRepTools_ReShape) history;

    //! The defects that could not be mended, as English sentences, each once. Routine repairs are not listed.
    std::vector<std::string> findings;
};

//! Turns a shape that was put together from a file into a valid Open CASCADE shape.
//!
//! It computes missing p-curves and checks given ones, orders and connects wires, takes the other arc of a closed
//! curve where the ends of an edge were given the wrong way round, adds seams and pole edges, raises tolerances as far
//! as the geometry needs, and orients faces, shells and voids. Sub-shapes are changed in place wherever that is
//! possible, so the shape must not be in use by another thread or belong to another body.
//!
//! \param tolerance the precision that the file claims, in millimetres; it guides the repair and caps nothing.
//! \param parallel whether faces may be repaired on several threads. The result is the same either way.
//! \param progress tested for cancellation between faces; a cancelled repair gives a null shape and no findings.
ORVEK_CORE_EXPORT AlgoFix_Result FixShape(const TopoDS_Shape& shape, double tolerance, bool parallel,
                                          Base_ProgressScope& progress);

} // namespace orvek::internal
