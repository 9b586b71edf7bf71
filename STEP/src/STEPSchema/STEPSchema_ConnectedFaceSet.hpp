#pragma once

#include <STEPSchema/STEPSchema_TopologicalRepresentationItem.hpp>

namespace orvek::internal {

//! Faces that hang together.
struct STEPSchema_ConnectedFaceSet : STEPSchema_TopologicalRepresentationItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_Face>> cfs_faces;

    STEPSCHEMA_ENTITY(ConnectedFaceSet, "CONNECTED_FACE_SET", "CNFCST", (TopologicalRepresentationItem), (cfs_faces))
};

} // namespace orvek::internal
