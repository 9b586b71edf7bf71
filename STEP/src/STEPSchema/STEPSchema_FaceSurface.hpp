#pragma once

#include <STEPSchema/STEPSchema_Face.hpp>
#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! A face that lies on a surface.
struct STEPSchema_FaceSurface : STEPSchema_Face, STEPSchema_GeometricRepresentationItem
{
    boost::intrusive_ptr<STEPSchema_Surface> face_geometry;
    bool same_sense = false;

    STEPSCHEMA_ENTITY(FaceSurface, "FACE_SURFACE", "FCSRF", (Face, GeometricRepresentationItem),
                      (face_geometry, same_sense))
};

} // namespace orvek::internal
