/*
 * Collects the edges of a wire as selects rather than plain pointers.
 */
#pragma once

#include <STEPSchema/STEPSchema_PathOrCompositeCurve.hpp>
#include <STEPSchema/STEPSchema_TessellatedEdgeOrVertex.hpp>
#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! The tessellated edges of a wire.
struct STEPSchema_TessellatedWire : STEPSchema_TessellatedItem
{
    Base_Vector<STEPSchema_TessellatedEdgeOrVertex> items;
    // Has no value when the wire is not linked to a path or composite curve.
    std::optional<STEPSchema_PathOrCompositeCurve> geometric_model_link;

    STEPSCHEMA_ENTITY(TessellatedWire, "TESSELLATED_WIRE", "TSSWR", (TessellatedItem), (items, geometric_model_link))
};

} // namespace orvek::internal
