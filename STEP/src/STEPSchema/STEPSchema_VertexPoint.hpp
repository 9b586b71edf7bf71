/*
 * Joins topology to geometry: the entity is a vertex and a geometric item at once, and holds its
 * point by counted pointer.
 */
#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>
#include <STEPSchema/STEPSchema_Vertex.hpp>

namespace orvek::internal {

//! A vertex at a point.
struct STEPSchema_VertexPoint : STEPSchema_Vertex, STEPSchema_GeometricRepresentationItem
{
    boost::intrusive_ptr<STEPSchema_Point> vertex_geometry;

    STEPSCHEMA_ENTITY(VertexPoint, "VERTEX_POINT", "VRTPNT", (Vertex, GeometricRepresentationItem), (vertex_geometry))
};

} // namespace orvek::internal
