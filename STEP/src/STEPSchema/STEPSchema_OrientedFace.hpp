#pragma once

#include <STEPSchema/STEPSchema_Face.hpp>

namespace orvek::internal {

//! A face used as it is or turned over.
struct STEPSchema_OrientedFace : STEPSchema_Face
{
    boost::intrusive_ptr<STEPSchema_Face> face_element;
    bool orientation = false;

    using DerivedAttributesOf = STEPSchema_Face;

    STEPSCHEMA_ENTITY(OrientedFace, "ORIENTED_FACE", "ORNFC", (Face), (face_element, orientation))
};

} // namespace orvek::internal
