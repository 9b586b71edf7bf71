#pragma once

#include <STEPSchema/STEPSchema_Logical.hpp>
#include <STEPSchema/STEPSchema_TessellatedEdge.hpp>

namespace orvek::internal {

//! A tessellated edge with its points in the two faces that it joins.
struct STEPSchema_TessellatedConnectingEdge : STEPSchema_TessellatedEdge
{
    STEPSchema_Logical smooth{};
    boost::intrusive_ptr<STEPSchema_TessellatedFace> face1;
    boost::intrusive_ptr<STEPSchema_TessellatedFace> face2;
    Base_Vector<int> line_strip_face1;
    Base_Vector<int> line_strip_face2;

    STEPSCHEMA_ENTITY(TessellatedConnectingEdge, "TESSELLATED_CONNECTING_EDGE", "TSCNED", (TessellatedEdge),
                      (smooth, face1, face2, line_strip_face1, line_strip_face2))
};

} // namespace orvek::internal
