/*
 * Describes an edge as one strip of integers that refers to a coordinates list held by pointer.
 */
#pragma once

#include <STEPSchema/STEPSchema_EdgeOrCurve.hpp>
#include <STEPSchema/STEPSchema_TessellatedStructuredItem.hpp>

namespace orvek::internal {

//! A polyline that stands for an edge.
struct STEPSchema_TessellatedEdge : STEPSchema_TessellatedStructuredItem
{
    boost::intrusive_ptr<STEPSchema_CoordinatesList> coordinates;
    // Empty when no edge or curve is linked, so test it before reading.
    std::optional<STEPSchema_EdgeOrCurve> geometric_link;
    Base_Vector<int> line_strip;

    STEPSCHEMA_ENTITY(TessellatedEdge, "TESSELLATED_EDGE", "TSSEDG", (TessellatedStructuredItem),
                      (coordinates, geometric_link, line_strip))
};

} // namespace orvek::internal
